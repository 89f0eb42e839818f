#include "gameplay/risky_moment/risky_moment_item.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "gameplay/car/mirror_flip_camera.h"
#include "gameplay/risky_moment/risky_moment_constants.h"

namespace CorvaneGames::Rvq3d::RiskyMoment::UI {

void RiskyMomentItem::Show(SceneObject& root, SceneObject& /*destination*/) {
    if (_tween) return;
    _tween = true;
    Owner().SetActive(true);
    _originalPosition = Owner().LocalPosition();
    _duration = Config::AnimationDuration;
    const Vec3 rootPlace = root.LocalPosition();
    Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(rootPlace.x, rootPlace.y, 0));
    // The mirrored view of a right-driving city would show the picture the wrong way round, unless it is one that
    // turns to the camera: those the renderer flips back itself.
    auto mirror = MirrorFlipCamera::Instance();
    const bool flipsItself = image && image->faceCamera;
    _targetScale = mirror && mirror->FlipHorizontal() && !flipsItself ? Vec3(-1, 1, 1) : Vec3(1);
}

void RiskyMomentItem::Complete() {
    Owner().SetActive(false);
    Owner().SetLocalPosition(_originalPosition);
    if (image) image->Owner().SetLocalScale(Vec3(1));
    _tween = false;
}

}  // namespace CorvaneGames::Rvq3d::RiskyMoment::UI
