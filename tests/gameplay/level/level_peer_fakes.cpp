// Stand-ins for what the car, the people and the screens build, so that the level's own tests can run before them.
#include "gameplay/level/level_peer_fakes.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "flow/level/game_canvas_control.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/car/mirror_flip_camera.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/car/rigidbody_path_move_ability.h"
#include "gameplay/feedback/progress_bar_control.h"
#include "gameplay/people/pick_up_point_activity.h"

using level_test::calls;

void GameCanvasControl::Initialize(int TotalPickUp) {
    calls.initialized.push_back(TotalPickUp);
}
void GameCanvasControl::DetermineLevelOver() {
    calls.levelOverSteps++;
}

void PickUpPointActivity::EnableCheckpointVisual() {
    calls.armed++;
    calls.armedPoints.push_back(this);
}
void PickUpPointActivity::AssignMan() {
    calls.assigned++;
}
void PickUpPointActivity::SetActive(bool active) {
    if (!active) calls.pointsSwitchedOff++;
}

void RigidbodyPathMoveAbility::SetVertexPath(const VertexPath* path, float distance) {
    calls.path = path;
    calls.pathDistances.push_back(distance);
}
void RigidbodyPathMoveAbility::SetPosOnCurrentPath(float distance) {
    calls.placedAt = distance;
}
float RigidbodyPathMoveAbility::GetTimeOnPath() const {
    return 0.5f;
}

void DeathAbility::Resurrect() {
    calls.resurrected++;
}

std::vector<Ref<ManControl>>& Gameplay::Player::PathFollowerAbility::CurrentMansRiding() {
    calls.seated++;
    static std::vector<Ref<ManControl>> riders;
    return riders;
}
void Gameplay::Player::PathFollowerAbility::SetPosOnCurrentPaths(float offset) {
    calls.countedFrom = offset;
}

void ProgressBarControl::ColorBar(bool) {
    calls.barsColoured++;
}

Ref<MirrorFlipCamera> MirrorFlipCamera::Instance() {
    if (_instance) return _instance;
    _instance = &Scenes::NewObject("Mirror").Add<MirrorFlipCamera>();
    return _instance;
}
