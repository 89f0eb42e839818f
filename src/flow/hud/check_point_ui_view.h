#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class UiImage;
class CanvasGroup;

/// The banner that slides across the screen for a second when the car passes a check point.
class CheckPointUIView : public Component {
public:
    static Ref<CheckPointUIView> Instance() { return _instance; }

    /// Runs the banner once; a request while it runs is dropped.
    virtual void Show();
    bool IsShowing() const { return _tween; }

    void OnCreate() override;
    void OnDestroy() override;

    /// The banner; it slides on its anchored position.
    Ref<UiImage> image;
    /// Its anchored x is how far the banner travels in each half of the slide.
    Ref<SceneObject> _destination;
    /// Fades with the banner, for what lies on it.
    Ref<CanvasGroup> group;

private:
    void Reset();
    void SetAlpha(float alpha);

    static inline Ref<CheckPointUIView> _instance;

    Vec2 _originalPosition{0};
    Color _originalColor = Colors::White;
    float _duration = 1;
    bool _tween = false;
};
