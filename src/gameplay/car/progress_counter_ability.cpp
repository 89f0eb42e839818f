/*
 * Adds up the forward steps of the path follower's distance counter and gives the sum as a
 * percentage of the level's core distance.
 */
#include "gameplay/car/progress_counter_ability.h"

#include <cmath>

#include "gameplay/car/path_follower_ability.h"
#include "gameplay/level/level_manager.h"

void ProgressCounterAbility::Initialize() {
    if (Ref<LevelManager> level = LevelManager::Instance()) _totalDistance = level->GetTotalCoreDistance();
}

void ProgressCounterAbility::OnPhysicsStep() {
    if (!IsActive()) return;
    auto* follower = GetAbility<Gameplay::Player::PathFollowerAbility>();
    if (!follower) return;
    const float travelled = follower->DistanceTravelled();
    // A counter that goes back adds nothing: 50 to 30 adds 0, then 30 to 35 adds 5.
    _totalDistanceTravelled += std::max(0.f, travelled - _prevDistanceTravelled);
    _prevDistanceTravelled = travelled;
}

int ProgressCounterAbility::GetProgress() const {
    // With no level the total is 0 and cannot divide.
    if (_totalDistance <= 0) return 0;
    return int(std::nearbyint(_totalDistanceTravelled * 100 / _totalDistance));
}
