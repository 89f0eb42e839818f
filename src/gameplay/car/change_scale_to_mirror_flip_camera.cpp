/*
 * Sets the sign of the object's x scale from the mirror's state, on creation and at each
 * OnFlipped, until OnDestroy ends the subscription.
 */
#include "gameplay/car/change_scale_to_mirror_flip_camera.h"

#include "common/events/observable_extensions.h"
#include "engine/scene/scene_object.h"
#include "gameplay/car/mirror_flip_camera.h"

using namespace Velmora::DisposableActions;

void ChangeScaleToMirrorFlipCamera::OnCreate() {
    _scaleOriginal = Owner().LocalScale();
    Ref<MirrorFlipCamera> mirror = MirrorFlipCamera::Instance();
    Ref<ChangeScaleToMirrorFlipCamera> self = this;
    auto apply = [self, mirror] {
        if (!self || !mirror) return;
        // Starting from the saved scale keeps repeated events with the same flip value from
        // toggling the object back.
        const Vec3 original = self->_scaleOriginal;
        self->Owner().SetLocalScale(
            mirror->FlipHorizontal() == self->isInverted ? original : Vec3(-original.x, original.y, original.z));
    };
    _disposable.Add(AddListener(mirror->OnFlipped, apply));
    apply();
}

void ChangeScaleToMirrorFlipCamera::OnDestroy() {
    _disposable.Dispose();
}
