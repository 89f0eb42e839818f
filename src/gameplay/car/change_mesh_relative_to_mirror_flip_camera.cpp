/*
 * Picks one of two meshes by the mirror's flip state, once on creation and again each time the
 * mirror fires OnFlipped, until OnDestroy ends the subscription.
 */
#include "gameplay/car/change_mesh_relative_to_mirror_flip_camera.h"

#include "common/events/observable_extensions.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/car/mirror_flip_camera.h"

using namespace Velmora::DisposableActions;

void ChangeMeshRelativeToMirrorFlipCamera::OnCreate() {
    Ref<MirrorFlipCamera> mirror = MirrorFlipCamera::Instance();
    Ref<ChangeMeshRelativeToMirrorFlipCamera> self = this;
    auto show = [self, mirror] {
        if (!self || !mirror || !self->meshFilter) return;
        self->meshFilter->mesh = mirror->FlipHorizontal() ? self->mirrorMesh : self->defaultMesh;
    };
    _disposable.Add(AddListener(mirror->OnFlipped, show));
    // OnFlipped tells only of later changes, so the present state is applied once by hand.
    show();
}

void ChangeMeshRelativeToMirrorFlipCamera::OnDestroy() {
    _disposable.Dispose();
}
