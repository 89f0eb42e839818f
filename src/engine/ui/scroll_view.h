#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

class RectTransform;

/// A list that the finger drags, coasting after a flick and held inside its ends. Its element is the viewport (give
/// it a `Mask`); `content`, a direct child, is what moves. It runs on unscaled time, so it scrolls while the game is
/// paused.
class ScrollView : public Component, public DragHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// The part of the speed left after a second of coasting.
    float decelerationRate = 0.135f;

    /// In the viewport's units a second.
    Vec2 Velocity() const { return _velocity; }
    /// 0 shows the start (the top, or the left end), 1 the end.
    void ScrollTo(float normalized);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnFrame() override;

private:
    /// The content's local position clamped to the ends; `hit` tells which axes were stopped.
    Vec2 Clamp(Vec2 position, glm::bvec2* hit = nullptr) const;
    void MoveContent(Vec2 position);

    Vec2 _velocity{0};
    Vec2 _dragged{0};
    bool _dragging = false;
};
