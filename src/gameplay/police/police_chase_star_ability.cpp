/*
 * Turns light hits on traffic cars into a star count from 0 to 5 and announces it through two
 * events. Set-up finds the player through a unit filter and subscribes to its collision ability.
 * From there hits run through HandleHit into OnPlayerLightCollision, where the cheat entry joins
 * as well.
 */
#include "gameplay/police/police_chase_star_ability.h"

#include <algorithm>

#include "common/events/observable_extensions.h"
#include "framework/units/unit_filter.h"
#include "gameplay/car/car_collision_ability.h"
#include "gameplay/car/hit_data.h"
#include "gameplay/car/path_follower_ability.h"

using namespace Velmora::DisposableActions;
using Velmora::UnitsExtensions::GameUnit;

void PoliceChaseStarAbility::Initialize() {
    ResetChase();
    _playerFilter =
        Velmora::UnitFilter::UnitFilter<>::NewFilter<GameUnit>().With<Gameplay::Player::PathFollowerAbility>().Build(
            &_disposable);
    if (GameUnit* player = _playerFilter->First()) {
        SubscribeToHits(*player);
        return;
    }
    // The player's car may finish its set-up after this one: listen to the first that does.
    AddTo(AddListener(_playerFilter->AddedAction(),
                      [this](GameUnit* const& unit) {
                          // The listener stays attached after its first success, so the flag turns
                          // later units away. A unit without a collision ability leaves the flag
                          // clear, and the next one still gets its chance.
                          if (unit && !_subscribed) SubscribeToHits(*unit);
                      }),
          _disposable);
}

void PoliceChaseStarAbility::SubscribeToHits(GameUnit& player) {
    auto* collision = player.GetAbility<CarCollisionAbility>();
    if (!collision) return;
    _subscribed = true;
    AddTo(AddListener(collision->HitAction, [this](const HitData& hit) { HandleHit(hit); }), _disposable);
}

void PoliceChaseStarAbility::Dispose() {
    _disposable.Dispose();
    // Left true, it would make the waiting listener of a later Initialize refuse every unit.
    _subscribed = false;
}

void PoliceChaseStarAbility::ResetChase() {
    _isChaseActive = false;
    _currentStars = 0;
    ChangeActiveChase.Invoke(false);
    ChangeChaseStar.Invoke(0);
}

void PoliceChaseStarAbility::HandleHit(const HitData& hit) {
    if (hit.Source == HitSource::EnemyCar && hit.IsLightHit) OnPlayerLightCollision();
}

void PoliceChaseStarAbility::StartChaseForCheats() {
    OnPlayerLightCollision();
}

void PoliceChaseStarAbility::OnPlayerLightCollision() {
    GameUnit* player = _playerFilter ? _playerFilter->First() : nullptr;
    if (!player) return;
    auto* follower = player->GetAbility<Gameplay::Player::PathFollowerAbility>();
    // Nobody to get away with: an empty car that scrapes a car is let go.
    if (!follower || follower->PassengersCount() == 0) return;
    if (_isChaseActive) {
        // Three touches from rest give 1, 2, 3. At the cap the count stays 5, but the star event
        // below still fires again.
        _currentStars = std::min(_currentStars + 1, MaxStars);
    } else {
        _isChaseActive = true;
        _currentStars = 1;
        // Both fields are set before the event, so a listener that reads the getters already sees
        // an active chase with one star.
        ChangeActiveChase.Invoke(true);
    }
    ChangeChaseStar.Invoke(_currentStars);
}
