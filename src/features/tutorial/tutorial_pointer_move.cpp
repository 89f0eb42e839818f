/*
 * Glides a pointer between two points with a tween. Both points are read once at the start, so
 * elements that move later are not followed. Starting and stopping each kill the pointer's running
 * tween, so glides do not overlap.
 */
#include "features/tutorial/tutorial_pointer_move.h"

#include "engine/core/exceptions.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "flow/ui/fade_group.h"

Game::UI::Components::FadeGroup& TutorialPointerMove::FadeGroup() {
    if (!_fadeGroup) _fadeGroup = Owner().Get<Game::UI::Components::FadeGroup>();
    if (!_fadeGroup) throw NullReferenceException("The tutorial's moving pointer has no fade group.");
    return *_fadeGroup;
}

void TutorialPointerMove::StartMoveAnim(SceneObject& startPoint, SceneObject& endPoint, float duration, int loops) {
    FadeGroup().Show();
    SceneObject& pointer = Owner();
    // An earlier glide left running would pull against the new one, and its completion would hide
    // the pointer too soon.
    Tweens::Kill(pointer);
    // It glides in the plane of its own screen, wherever the elements' screens lie.
    const float z = pointer.Position().z;
    _from = {startPoint.Position().x, startPoint.Position().y, z};
    _to = {endPoint.Position().x, endPoint.Position().y, z};
    _moving = true;
    pointer.SetPosition(_from);
    // The reference goes empty with the component, which the completion callback checks before
    // touching it.
    Ref<TutorialPointerMove> self = this;
    Tweens::Move(pointer, _to, duration).SetLoops(loops, LoopType::Restart).SetEase(moveEase).OnComplete([self] {
        if (!self) return;
        self->_moving = false;
        self->FadeGroup().Hide();
    });
}

void TutorialPointerMove::StopMoveAnim() {
    FadeGroup().Hide();
    Tweens::Kill(Owner());
    _moving = false;
}
