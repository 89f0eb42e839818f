#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

class RectTransform;

/// A value picked by pressing or dragging along a bar, such as a volume. `fill` stretches from the bar's left end to
/// the value and `handle` sits at it.
class Slider : public Component, public PointerDownHandler, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    /// Each change of the value, from the finger or from `SetValue`.
    Event<float> onValueChanged;

    float Value() const { return _value; }
    /// Clamped to the range, rounded for whole numbers.
    void SetValue(float value, bool notify = true);
    /// 0 at the left end, 1 at the right.
    float NormalizedValue() const;

    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void SetFromPointer(Vec2 position);
    void ShowValue();

    float _value = 0;
};
