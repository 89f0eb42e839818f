#pragma once

#include <array>

#include "engine/async/routine.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "features/tutorial/tutorial_pointer_side.h"

class RectTransform;
namespace Game::UI::Components {
class FadeGroup;
}

/// The finger that points at the element a tutorial has raised, from one of its sides. Its picture points up when it
/// is not turned, at an element above it.
class TutorialPointer final : public Component {
public:
    /// Places the pointer and fades it in; with `moved` it keeps to the element as the element moves.
    void Show(RectTransform& target, TutorialPointerSide side, bool moved);
    /// Stops following and fades out.
    void Hide();

    bool IsShown() const { return _shown; }
    /// What it points at while shown; none otherwise.
    Ref<RectTransform> Target() const { return _shown ? _target : nullptr; }
    TutorialPointerSide Side() const { return _side; }

    /// The element's four corners in the world: bottom left, top left, top right, bottom right.
    static std::array<Vec3, 4> WorldCorners(const RectTransform& target);

private:
    void Place();
    Routine Follow();
    Game::UI::Components::FadeGroup& FadeGroup();

    Ref<Game::UI::Components::FadeGroup> _fadeGroup;
    std::array<Vec3, 4> _corners{};
    RoutineHandle _moveRoutine;
    Ref<RectTransform> _target;
    TutorialPointerSide _side = TutorialPointerSide::None;
    Vec3 _lastPosition{0};
    bool _shown = false;
};
