/*
 * Holds at most one endless tween on the owner's height, which ends only when killed, so disabling
 * the component kills it.
 */
#include "gameplay/pickups/floater.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

void Floater::Activate() {
    if (IsFloating()) return;
    // From height 1 with the default offset it swings between 1 and 1.5.
    _tweener = Tweens::MoveY(Owner(), Owner().Position().y + _offset, _duration)
                   .SetEase(Ease::InOutSine)
                   .SetLoops(-1, LoopType::Yoyo);
}

void Floater::Deactivate() {
    if (_tweener && _tweener->IsActive()) _tweener->Kill();
    _tweener.reset();
}

bool Floater::IsFloating() const {
    return _tweener && _tweener->IsActive();
}

void Floater::OnEnable() {
    if (_activateOnEnable) Activate();
}

void Floater::OnDisable() {
    Deactivate();
}
