#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

class SceneObject;
namespace Game::UI::Components {
class FadeGroup;
}

/// The finger that shows a drag: it glides from one element to another, again and again.
class TutorialPointerMove final : public Component {
public:
    ::Ease moveEase = ::Ease::Linear;

    /// Fades in at `startPoint` and moves to where `endPoint` is now, `loops` times (-1 for ever, until
    /// `StopMoveAnim`); fades out after the last.
    void StartMoveAnim(SceneObject& startPoint, SceneObject& endPoint, float duration, int loops);
    void StopMoveAnim();

    bool IsMoving() const { return _moving; }
    /// Where the glide starts and ends, in the world.
    Vec3 From() const { return _from; }
    Vec3 To() const { return _to; }

private:
    Game::UI::Components::FadeGroup& FadeGroup();

    Ref<Game::UI::Components::FadeGroup> _fadeGroup;
    bool _moving = false;
    Vec3 _from{0};
    Vec3 _to{0};
};
