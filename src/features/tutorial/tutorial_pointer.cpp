/*
 * Sets a pointer against one side of a UI element and can keep it there. `Show` stores the target
 * and side, which `Place` reads to work out position, turn and mirroring, then fades the pointer
 * in. When asked to, it also starts `Follow`, a coroutine that repeats `Place` until `Hide` stops
 * it or the target is gone.
 */
#include "features/tutorial/tutorial_pointer.h"

#include "engine/async/wait.h"
#include "engine/core/exceptions.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "flow/ui/fade_group.h"

namespace {

Vec3 GetPointBetween(Vec3 a, Vec3 b) {
    return (a + b) / 2.f;
}

/// The engine's equality of positions.
bool SamePosition(Vec3 a, Vec3 b) {
    // Squared lengths are compared, so 1e-10 means that points less than 0.00001 apart count as
    // the same.
    const Vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

}  // namespace

// The corners pass through `ToWorld`, so the element's turn and scale are included. `Place` picks
// sides by index and depends on this order.
std::array<Vec3, 4> TutorialPointer::WorldCorners(const RectTransform& target) {
    const UiRect& rect = target.Rect();
    const SceneObject& object = target.Owner();
    return {object.ToWorld({rect.min.x, rect.min.y, 0}), object.ToWorld({rect.min.x, rect.max.y, 0}),
            object.ToWorld({rect.max.x, rect.max.y, 0}), object.ToWorld({rect.max.x, rect.min.y, 0})};
}

Game::UI::Components::FadeGroup& TutorialPointer::FadeGroup() {
    if (!_fadeGroup) _fadeGroup = Owner().Get<Game::UI::Components::FadeGroup>();
    if (!_fadeGroup) throw NullReferenceException("The tutorial pointer has no fade group.");
    return *_fadeGroup;
}

void TutorialPointer::Show(RectTransform& target, TutorialPointerSide side, bool moved) {
    _corners = {};
    _target = &target;
    _lastPosition = target.Owner().Position();
    _side = side;
    _shown = true;
    Place();
    FadeGroup().Show();
    if (moved) _moveRoutine = StartRoutine(Follow());
}

void TutorialPointer::Place() {
    if (!_target) return;
    _corners = WorldCorners(*_target);
    SceneObject& pointer = Owner();
    // The pointer stays in the plane of its own screen, wherever the element's screen lies.
    auto pose = [&pointer](Vec3 position, float degrees, float scaleX) {
        pointer.SetPosition({position.x, position.y, pointer.Position().z});
        pointer.SetEulerAngles({0, 0, degrees});
        pointer.SetLocalScale(Vec3(scaleX, 1, 1));
    };
    // With corners (0,0), (0,2), (4,2), (4,0), `Top` takes corners 1 and 2 and lands on (2,2),
    // turned by 180 degrees to point down at the element.
    switch (_side) {
        case TutorialPointerSide::Top: pose(GetPointBetween(_corners[1], _corners[2]), 180, 1); break;
        case TutorialPointerSide::Bottom: pose(GetPointBetween(_corners[0], _corners[3]), 0, 1); break;
        // Turned by 270 degrees the picture points right, towards the element; the negative scale
        // also mirrors it.
        case TutorialPointerSide::Left: pose(GetPointBetween(_corners[0], _corners[1]), 270, -1); break;
        case TutorialPointerSide::Right: pose(GetPointBetween(_corners[2], _corners[3]), 90, 1); break;
        // Uses the element's own position, which is the middle of the corners only when its
        // rectangle is centred on its origin.
        case TutorialPointerSide::Center: pose(_target->Owner().Position(), 0, 1); break;
        case TutorialPointerSide::None: break;
    }
}

Routine TutorialPointer::Follow() {
    while (true) {
        // Until the element first moves from where it was shown, the pointer is placed every other frame.
        if (!_target) co_return;
        if (SamePosition(_target->Owner().Position(), _lastPosition)) co_await NextFrame();
        // Placed whether or not the element moved, so a change of its size or turn is followed
        // too. `Place` checks the target itself, as it may vanish during the wait above.
        Place();
        co_await NextFrame();
    }
}

void TutorialPointer::Hide() {
    if (_moveRoutine.IsRunning()) {
        _moveRoutine.Stop();
        _moveRoutine = {};
        _target = nullptr;
        _side = TutorialPointerSide::None;
        _lastPosition = Vec3(0);
    }
    _shown = false;
    FadeGroup().Hide();
}
