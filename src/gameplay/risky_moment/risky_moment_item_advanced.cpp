/*
 * Runs two sequences side by side, one moving the popup and one fading its picture. The moving one
 * ends in Complete, which frees the popup for its next use.
 */
#include "gameplay/risky_moment/risky_moment_item_advanced.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"

namespace CorvaneGames::Rvq3d::RiskyMoment::UI {

void RiskyMomentItemAdvanced::Show(SceneObject& root, SceneObject& destination) {
    // The base has the same check, but its return wouldn't stop the sequences below from starting
    // a second time.
    if (_tween) return;
    RiskyMomentItem::Show(root, destination);
    // Read after the base call, which has already shifted the popup by the root's position.
    const Vec3 start = Owner().LocalPosition();
    const float across = destination.LocalPosition().x;
    Ref<RiskyMomentItemAdvanced> self(this);
    // With the marker at x = 200, the popup slows towards +100 at half time, then speeds up to
    // +200.
    Tweens::NewSequence()
        .Append(Tweens::MoveLocal(Owner(), start + Vec3(across / 2, 0, 0), _duration / 2).SetEase(Ease::OutQuint))
        .Append(Tweens::MoveLocal(Owner(), start + Vec3(across, 0, 0), _duration / 2).SetEase(Ease::InQuint))
        .AppendCallback([self] {
            if (self) self->Complete();
        });
    if (!image) return;
    Ref<SpriteRenderer> picture = image;
    picture->Owner().SetLocalScale(_targetScale);
    picture->color.a = 0;
    auto alpha = [picture] { return picture ? picture->color.a : 0.f; };
    auto setAlpha = [picture](float a) {
        if (picture) picture->color.a = a;
    };
    // For a duration of 1 second the picture fades in until 0.125 and out from 0.875.
    Tweens::NewSequence()
        .Append(Tweens::Fade(picture, alpha, setAlpha, 1, _duration / 8))
        .Insert(_duration * 7 / 8, Tweens::Fade(picture, alpha, setAlpha, 0, _duration / 8));
}

}  // namespace CorvaneGames::Rvq3d::RiskyMoment::UI
