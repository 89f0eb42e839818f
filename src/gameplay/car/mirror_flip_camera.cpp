#include "gameplay/car/mirror_flip_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

Ref<MirrorFlipCamera> MirrorFlipCamera::Instance() {
    if (_instance) return _instance;
    if (Ref<MirrorFlipCamera> found = Scenes::FindComponent<MirrorFlipCamera>()) return _instance = found;
    return _instance = Scenes::NewObject("MirrorFlipCamera").Add<MirrorFlipCamera>();
}

void MirrorFlipCamera::SetFlipHorizontal(bool flip) {
    _flipHorizontal = flip;
    OnFlipped.Invoke();
}

void MirrorFlipCamera::OnCreate() {
    camera = Owner().Get<Camera>();
    if (!_instance) {
        _instance = this;
    } else if (_instance.Get() != this) {
        // One mirror for the picture: a second camera that brings one along gives it up.
        Owner().Destroy();
    }
}

void MirrorFlipCamera::OnLateFrame() {
    // The camera mirrors its projection and flips the triangle winding itself while this is set.
    if (camera) camera->mirrored = _flipHorizontal;
}
