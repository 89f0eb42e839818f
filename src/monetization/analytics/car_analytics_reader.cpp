/*
 * Answers each question by searching the scenes for the car and then asking the car for the
 * ability concerned. Nothing is kept between calls, so an answer reflects the car found at that
 * moment.
 */
#include "monetization/analytics/car_analytics_reader.h"

#include "engine/scene/scenes.h"
#include "gameplay/car/car_collision_ability.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/car/progress_counter_ability.h"
#include "gameplay/risky_moment/risky_moment_ability.h"

namespace Analytics {

namespace {

/// The player's car is the unit that follows the route.
Gameplay::Player::PathFollowerAbility* PlayerCar() {
    // Inactive objects count as well, so a car that has been switched off can still be read.
    return Scenes::FindComponent<Gameplay::Player::PathFollowerAbility>(Inactive::Include).Get();
}

}  // namespace

int CarAnalyticsReader::RiskyMomentCount() const {
    auto* car = PlayerCar();
    // Either the car or the ability may be missing, and both cases end in 0.
    auto* nearMisses = car ? car->GetAbility<CorvaneGames::Rvq3d::RiskyMoment::RiskyMomentAbility>() : nullptr;
    return nearMisses ? nearMisses->GetCountRiskyMoment() : 0;
}

int CarAnalyticsReader::CollisionCount() const {
    auto* car = PlayerCar();
    auto* collision = car ? car->GetAbility<CarCollisionAbility>() : nullptr;
    return collision ? collision->CountHit() : 0;
}

int CarAnalyticsReader::RouteProgress() const {
    auto* car = PlayerCar();
    auto* progress = car ? car->GetAbility<ProgressCounterAbility>() : nullptr;
    return progress ? progress->GetProgress() : 0;
}

}  // namespace Analytics
