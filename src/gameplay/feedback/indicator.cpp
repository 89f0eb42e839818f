/*
 * Pops an indicator in and out by scaling it, and steers its place and its arrow on the canvas.
 * `Activate` starts the pop and the emoji, while `AimOnTarget` turns pixels into canvas units and
 * leaves the arrow's limited-speed motion to `AimArrow`.
 */
#include "gameplay/feedback/indicator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_time.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "gameplay/feedback/emoji_view.h"

namespace {

constexpr float PopSeconds = 0.25f, HoldSeconds = 1;
// Canvas units.
constexpr float ArrowLift = 250, ArrowReach = 108, ArrowClamp = 75;
constexpr float BoxArrowAngle = 300;
/// Units or degrees a second.
constexpr float ArrowSpeed = 1000;

// Has to read the same coordinates that `Place` writes, because `AimArrow` steps from one to the
// other.
Vec2 PlaceOf(SceneObject& object) {
    if (auto rect = object.Get<RectTransform>()) return rect->AnchoredPosition();
    return Vec2(object.LocalPosition());
}

void Place(SceneObject& object, Vec2 position) {
    if (auto rect = object.Get<RectTransform>())
        rect->SetAnchoredPosition(position);
    else
        object.SetLocalPosition({position, object.LocalPosition().z});
}

}  // namespace

void Indicator::Activate(bool active) {
    Owner().SetActive(active);
    if (!active) return;
    // A pop still running would fight the new one over the scale, and its callback would hide the
    // new emoji.
    _sequence.Kill();
    Owner().SetLocalScale(0);
    Ref<EmojiView> view = _emojiView;
    // The sequence ends at scale 0 but leaves the object active, so a pool counts it as taken
    // until `Activate(false)`.
    _sequence = Tweens::NewSequence()
                    .Append(Tweens::Scale(Owner(), 1, PopSeconds))
                    .AppendInterval(HoldSeconds)
                    .Append(Tweens::Scale(Owner(), 0, PopSeconds))
                    .AppendCallback([view] {
                        if (view) view->Hide();
                    });
    if (_emojiView) _emojiView->ShowEmoji(_emojiType);
}

bool Indicator::Active() const {
    return Owner().ActiveInHierarchy();
}

void Indicator::AimOnTarget(Vec3 screenPosition, float angle) {
    Vec2 point = UiSystem::Current().ScreenToCanvas(Vec2(screenPosition));
    if (!_arrow) {
        Place(Owner(), point);
        return;
    }
    Place(Owner(), point + Vec2(0, ArrowLift));
    if (angle == 0) {
        Place(*_arrow, {0, -ArrowClamp});
        _arrow->SetLocalEulerAngles({0, 0, BoxArrowAngle});
        return;
    }
    AimArrow(angle, FrameTime::Delta());
}

void Indicator::AimArrow(float angle, float seconds) {
    const float step = ArrowSpeed * seconds;
    // Clamping makes the path a square with flattened corners: at 60 degrees, x is 54 and y is
    // 93.5 cut to 75.
    Vec2 goal(std::clamp(std::cos(angle) * ArrowReach, -ArrowClamp, ArrowClamp),
              std::clamp(std::sin(angle) * ArrowReach, -ArrowClamp, ArrowClamp));
    Vec2 from = PlaceOf(*_arrow);
    Vec2 to = goal - from;
    float distance = glm::length(to);
    // A distance of 0 takes the first branch, so the division never sees it.
    Place(*_arrow, distance <= step ? goal : from + to * (step / distance));
    // Turns the short way round, at most `step` degrees.
    float current = _arrow->LocalEulerAngles().z;
    float wanted = glm::degrees(angle);
    // From 350 to 10 degrees the raw difference is -340, and the remainder makes it 20, so the
    // arrow turns on through 360.
    float delta = std::remainder(wanted - current, 360.f);
    _arrow->SetLocalEulerAngles({0, 0, MoveTowards(current, current + delta, step)});
}
