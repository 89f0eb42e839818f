// Stand-ins for what the car, the people and the screens build, so that the level's own tests can run before them.
// They are weak: where the real function is linked into the same program it wins, and these go unused.
#define STAND_IN __attribute__((weak))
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

STAND_IN void GameCanvasControl::Initialize(int TotalPickUp) {
    calls.initialized.push_back(TotalPickUp);
}
STAND_IN void GameCanvasControl::DetermineLevelOver() {
    calls.levelOverSteps++;
}

STAND_IN void PickUpPointActivity::EnableCheckpointVisual() {
    calls.armed++;
    calls.armedPoints.push_back(this);
}
STAND_IN void PickUpPointActivity::AssignMan() {
    calls.assigned++;
}
STAND_IN void PickUpPointActivity::SetActive(bool active) {
    if (!active) calls.pointsSwitchedOff++;
}

STAND_IN void RigidbodyPathMoveAbility::SetVertexPath(const VertexPath* path, float distance) {
    calls.path = path;
    calls.pathDistances.push_back(distance);
}
STAND_IN void RigidbodyPathMoveAbility::SetPosOnCurrentPath(float distance) {
    calls.placedAt = distance;
}
STAND_IN float RigidbodyPathMoveAbility::GetTimeOnPath() const {
    return 0.5f;
}

STAND_IN void DeathAbility::Resurrect() {
    calls.resurrected++;
}

STAND_IN std::vector<Ref<ManControl>>& Gameplay::Player::PathFollowerAbility::CurrentMansRiding() {
    calls.seated++;
    static std::vector<Ref<ManControl>> riders;
    return riders;
}
STAND_IN void Gameplay::Player::PathFollowerAbility::SetPosOnCurrentPaths(float offset) {
    calls.countedFrom = offset;
}

STAND_IN void ProgressBarControl::ColorBar(bool) {
    calls.barsColoured++;
}

STAND_IN Ref<MirrorFlipCamera> MirrorFlipCamera::Instance() {
    if (_instance) return _instance;
    _instance = &Scenes::NewObject("Mirror").Add<MirrorFlipCamera>();
    return _instance;
}
