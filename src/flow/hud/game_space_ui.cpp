#include "flow/hud/game_space_ui.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

void GameSpaceUI::OnCreate() {
    // Touches on a world canvas are seen through the camera that shows it.
    _camera = Camera::Main();
}

void GameSpaceUI::OnPhysicsStep() {
    if (!_isFollowCamera || !_canvas) return;
    if (!_camera) _camera = Camera::Main();
    if (_camera) _canvas->Owner().SetRotation(_camera->Owner().Rotation());
}
