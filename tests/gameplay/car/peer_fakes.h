#pragma once

// Stand-ins for what the level, the people and the screens build on their own branches. They are weak: once the
// real definitions are linked in, those win and these drop out. Include this in exactly one file of a test program.

#include <string>
#include <vector>

#include "engine/async/routine.h"
#include "flow/level/cash_display.h"
#include "flow/level/game_canvas_control.h"
#include "framework/units/game_unit.h"
#include "gameplay/car/rigidbody_path_move_ability.h"
#include "gameplay/feedback/progress_bar_control.h"
#include "gameplay/level/check_point_manager.h"
#include "gameplay/level/last_monument_buildings_control.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/people/man_control.h"
#include "gameplay/people/pick_up_point_activity.h"

/// What the car asked of the other pieces, in order, and what the level answers.
struct PeerCalls {
    std::vector<std::string> calls;
    /// Handed to the car by `GetAPath`, one each call; after the last, none.
    std::vector<const VertexPath*> paths;
    float totalCoreDistance = 0, completedCoreDistance = 0;

    static PeerCalls& Get() {
        static PeerCalls calls;
        return calls;
    }
    int Count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }
};

#define PEER_FAKE __attribute__((weak))

PEER_FAKE bool LevelManager::GetAPath(GameUnit& unit) {
    auto& peer = PeerCalls::Get();
    peer.calls.push_back("GetAPath");
    if (peer.paths.empty()) return false;
    if (auto* mover = unit.GetAbility<RigidbodyPathMoveAbility>()) mover->SetVertexPath(peer.paths.front(), 0);
    peer.paths.erase(peer.paths.begin());
    return true;
}
PEER_FAKE float LevelManager::GetTotalCoreDistance() const {
    return PeerCalls::Get().totalCoreDistance;
}
PEER_FAKE float LevelManager::GetCompletedCoreDistance() const {
    return PeerCalls::Get().completedCoreDistance;
}
PEER_FAKE void LevelManager::SpawnAndDisableSegement() {
    PeerCalls::Get().calls.push_back("SpawnAndDisableSegement");
}
PEER_FAKE void LevelManager::GenerateLaterHalfRoad() {
    PeerCalls::Get().calls.push_back("GenerateLaterHalfRoad");
}
PEER_FAKE void CheckPointManager::SetCarToCheckPoint(Velmora::UnitsExtensions::GameUnit&) {
    PeerCalls::Get().calls.push_back("SetCarToCheckPoint");
}
PEER_FAKE void GameCanvasControl::ActivateInstructionText() {
    PeerCalls::Get().calls.push_back("ActivateInstructionText");
}
PEER_FAKE void GameCanvasControl::EnableCallForRidePanel() {
    PeerCalls::Get().calls.push_back("EnableCallForRidePanel");
}
PEER_FAKE void ProgressBarControl::ColorBar(bool pickUp) {
    PeerCalls::Get().calls.push_back(pickUp ? "ColorBar(true)" : "ColorBar(false)");
}
PEER_FAKE void PickUpPointActivity::IndicatorVanishAnimation() {
    PeerCalls::Get().calls.push_back("IndicatorVanishAnimation");
}
PEER_FAKE void PickUpPointActivity::OnReached() {
    PeerCalls::Get().calls.push_back("OnReached");
}
PEER_FAKE void PickUpPointActivity::activateManWeaving(bool wave) {
    PeerCalls::Get().calls.push_back(wave ? "activateManWeaving(true)" : "activateManWeaving(false)");
}
PEER_FAKE void PickUpPointActivity::EnableManWalking() {
    PeerCalls::Get().calls.push_back("EnableManWalking");
}
PEER_FAKE void ManControl::InitializeInCar(GameUnit&) {
    PeerCalls::Get().calls.push_back("InitializeInCar");
}
PEER_FAKE void CashDisplay::IncreaseCashAnimation(float) {
    PeerCalls::Get().calls.push_back("IncreaseCashAnimation");
}
PEER_FAKE Routine LastMonumentBuildingsControl::SpawnConfetti() {
    PeerCalls::Get().calls.push_back("SpawnConfetti");
    co_return;
}
