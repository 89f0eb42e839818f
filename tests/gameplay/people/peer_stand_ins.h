#pragma once

// Stand-ins for what the people of a level call in the car, the level and the screens, whose behaviour is being
// written beside them. Each call is noted, so that tests see what a point or a passenger asked for. Include this in
// one file of a test program only; it goes once the real ones are in the library.

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "flow/level/game_canvas_control.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/level/check_point_in_game_view.h"
#include "gameplay/level/check_point_manager.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/people/man_control.h"
#include "gameplay/people/peer_calls.h"

namespace peer_calls {
std::vector<std::string> journal;
std::vector<PaidFare> fares;
}  // namespace peer_calls

using peer_calls::Note;

std::vector<Ref<ManControl>>& Gameplay::Player::PathFollowerAbility::CurrentMansRiding() {
    return _currentMansRiding;
}
void Gameplay::Player::PathFollowerAbility::PermitRunning(bool permit) {
    Note(permit ? "PermitRunning(true)" : "PermitRunning(false)");
}
void Gameplay::Player::PathFollowerAbility::GiveMoney(bool isBusinessman, Ref<SceneObject> dropOffPosition) {
    peer_calls::fares.push_back({isBusinessman, dropOffPosition});
    Note("GiveMoney");
}
void Gameplay::Player::PathFollowerAbility::PassengerBoardingComplete() {
    Note("PassengerBoardingComplete");
}
void GameCanvasControl::DetermineLevelOver() {
    NumberOfPeople++;
    Note("DetermineLevelOver");
}
void LevelManager::GenerateLaterHalfRoad() {
    Note("GenerateLaterHalfRoad");
}
void CheckPointManager::AddCheckPoint() {
    _currentCheckPoint++;
    Note("AddCheckPoint");
}
void CheckPointInGameView::Initialize(bool passed, bool isCorner) {
    Note(std::string("Checkpoint.Initialize(") + (passed ? "passed" : "ahead") + (isCorner ? ", armed)" : ")"));
}
void CheckPointInGameView::OnReached() {
    Note("Checkpoint.OnReached");
}

// The screens and the level set their `Instance` in their own creation hooks, which are not written yet; until then a
// test sets it here. Naming a private member in an explicit instantiation is allowed, which is all this uses.
namespace peer_calls {
namespace {
template <class Value, Value* Slot, class Tag>
struct Opener {
    friend Value& SlotOf(Tag) { return *Slot; }
};
struct CanvasTag {
    friend Ref<GameCanvasControl>& SlotOf(CanvasTag);
};
struct LevelTag {
    friend Ref<LevelManager>& SlotOf(LevelTag);
};
template struct Opener<Ref<GameCanvasControl>, &GameCanvasControl::_instance, CanvasTag>;
template struct Opener<Ref<LevelManager>, &LevelManager::_instance, LevelTag>;
}  // namespace

void SetCanvas(Ref<GameCanvasControl> canvas) {
    SlotOf(CanvasTag{}) = canvas;
}
void SetLevel(Ref<LevelManager> level) {
    SlotOf(LevelTag{}) = level;
}
}  // namespace peer_calls
