/*
 * Runs one popup: a straight move to the destination over `_duration`, with the picture growing in
 * and shrinking out meanwhile. Completion hangs on the move alone, so an item without an image
 * still finishes.
 */
#include "gameplay/risky_moment/risky_moment_item_standart.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"

namespace CorvaneGames::Rvq3d::RiskyMoment::UI {

void RiskyMomentItemStandart::Show(SceneObject& root, SceneObject& destination) {
    if (_tween) return;
    RiskyMomentItem::Show(root, destination);
    const Vec3 parentPlace = Owner().Parent() ? Owner().Parent()->LocalPosition() : Vec3(0);
    // Both places are local: with the parent at x 2, the marker at 10 and the item at 1, it ends
    // at 9.
    const Vec3 to = destination.LocalPosition() - parentPlace + Owner().LocalPosition();
    Ref<RiskyMomentItemStandart> self(this);
    Tweens::MoveLocal(Owner(), to, _duration).OnComplete([self] {
        if (self) self->Complete();
    });
    if (!image) return;
    SceneObject& picture = image->Owner();
    picture.SetLocalScale(0);
    // With a `_duration` of 1 the picture grows until 0.25, holds, and shrinks from 0.75 to 1.
    Tweens::NewSequence()
        .Append(Tweens::Scale(picture, _targetScale, _duration / 4).SetEase(Ease::OutBack))
        .Insert(_duration * 3 / 4, Tweens::Scale(picture, 0.f, _duration / 4).SetEase(Ease::InBack));
}

}  // namespace CorvaneGames::Rvq3d::RiskyMoment::UI
