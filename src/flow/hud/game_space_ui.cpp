#include "flow/hud/game_space_ui.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

void GameSpaceUI::OnCreate() {
    // Touches on a world canvas are seen through the camera that shows it.
    _camera = Camera::Main();
}

void GameSpaceUI::OnLateFrame() {
    // Whatever carries the canvas may have turned during the frame, after the last physics step.
    OnPhysicsStep();
}

void GameSpaceUI::OnPhysicsStep() {
    if (!_isFollowCamera || !_canvas) return;
    // Made before the level's camera, a canvas may first find a stand-in: it looks again until the main one is there.
    if (!_camera || _camera->Owner().Tag() != "MainCamera") _camera = Camera::Main();
    if (_camera) FaceCamera();
}

void GameSpaceUI::FaceCamera() {
    SceneObject& object = _canvas->Owner();
    const Quat camera = _camera->Owner().Rotation();
    Ref<SceneObject> parent = object.Parent();
    const glm::mat3 carrier = parent ? glm::mat3(parent->WorldMatrix()) : glm::mat3(1);
    if (glm::determinant(carrier) >= 0) {
        object.SetRotation(camera);
        return;
    }
    // Under a mirrored carrier (a card turned about for the mirrored view of a right-driving city) the canvas stays
    // mirrored: the camera's axes with x reversed, which the mirrored view turns back.
    glm::mat3 wanted = glm::mat3_cast(camera);
    wanted[0] = -wanted[0];
    glm::mat3 local = glm::inverse(carrier) * wanted;
    for (int axis = 0; axis < 3; axis++) local[axis] = glm::normalize(local[axis]);
    object.SetLocalRotation(glm::quat_cast(local));
}
