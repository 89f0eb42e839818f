/*
 * Moves the content's local position for drags, coasting and ScrollTo, with Clamp supplying the
 * limits. OnDrag moves the content at once and adds the distance to _dragged; OnFrame turns that
 * sum into _velocity while the finger is down, and spends the velocity after the release.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/frame_time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

Vec2 ScrollView::Clamp(Vec2 position, glm::bvec2* hit) const {
    Ref<RectTransform> viewport = Owner().Get<RectTransform>();
    if (!viewport || !content) return position;
    const UiRect& view = viewport->Rect();
    // Both rectangles have their pivot at the origin. A view from -150 to 150 and content from
    // -1000 to 0 let y run from 150, showing the top, to 850, showing the bottom.
    const UiRect& rect = content->Rect();
    Vec2 clamped = position;
    // Along each axis the content covers the viewport; shorter content rests at the start (top or left).
    float low = view.max.y - rect.max.y, high = view.min.y - rect.min.y;
    clamped.y = rect.Size().y <= view.Size().y ? low : std::clamp(position.y, low, high);
    float right = view.min.x - rect.min.x, left = view.max.x - rect.max.x;
    clamped.x = rect.Size().x <= view.Size().x ? right : std::clamp(position.x, left, right);
    if (!vertical) clamped.y = position.y;
    if (!horizontal) clamped.x = position.x;
    if (hit) *hit = glm::bvec2(clamped.x != position.x, clamped.y != position.y);
    return clamped;
}

void ScrollView::MoveContent(Vec2 position) {
    Vec3 local = content->Owner().LocalPosition();
    if (Vec2(local) != position) content->Owner().SetLocalPosition({position, local.z});
}

void ScrollView::ScrollTo(float normalized) {
    if (!content) return;
    // Clamp reads the rectangles of the last layout, so content that was just filled has to be
    // laid out first.
    UiSystem::Current().Layout();
    // Far-off positions clamp to the two ends. An axis that does not scroll keeps the huge number,
    // so the move below takes that axis from the present position.
    Vec2 start = Clamp(Vec2(-1e9f, -1e9f)), end = Clamp(Vec2(1e9f, 1e9f));
    // The start is the top (lowest y of the content's place) and the left end (highest x).
    Vec2 from{end.x, start.y}, to{start.x, end.y};
    Vec2 position = glm::mix(from, to, Clamp01(normalized));
    Vec3 local = content->Owner().LocalPosition();
    MoveContent({horizontal ? position.x : local.x, vertical ? position.y : local.y});
    _velocity = Vec2(0);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _dragging = true;
    _velocity = Vec2(0);
    _dragged = Vec2(0);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!content) return;
    UiSystem& ui = UiSystem::Current();
    std::optional<Vec2> now = ui.ScreenToLocal(Owner(), event.position);
    // Converting both points and subtracting gives the movement in the viewport's own units,
    // whatever its scale or rotation.
    std::optional<Vec2> before = ui.ScreenToLocal(Owner(), event.position - event.delta);
    if (!now || !before) return;
    Vec2 delta = *now - *before;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    // Counted before clamping, so the flick speed follows the finger even where the content has
    // stopped at an end.
    _dragged += delta;
    MoveContent(Clamp(Vec2(content->Owner().LocalPosition()) + delta));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
    if (!inertia) _velocity = Vec2(0);
}

void ScrollView::OnFrame() {
    float dt = FrameTime::UnscaledDelta();
    if (dt <= 0 || !content) return;
    // A frame of 0.02 seconds moves the speed a fifth of the way to the newest one. A finger held
    // still feeds in zeros, so a pause before the release takes the flick away.
    if (_dragging) {
        // The flick speed follows the last few frames of the drag.
        _velocity = glm::mix(_velocity, _dragged / dt, std::min(1.f, dt * 10));
        _dragged = Vec2(0);
        return;
    }
    if (_velocity == Vec2(0)) {
        // Content that shrank or grew stays inside the ends.
        MoveContent(Clamp(Vec2(content->Owner().LocalPosition())));
        return;
    }
    glm::bvec2 hit;
    Vec2 position = Clamp(Vec2(content->Owner().LocalPosition()) + _velocity * dt, &hit);
    MoveContent(position);
    // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135, a speed
    // of 1000 is 135 after one second, however many frames that took.
    _velocity *= std::pow(decelerationRate, dt);
    if (hit.x) _velocity.x = 0;
    if (hit.y) _velocity.y = 0;
    // The decay only creeps towards zero, so slow coasting is cut off here and the next frame
    // takes the resting branch.
    if (glm::length(_velocity) < 1) _velocity = Vec2(0);
}
