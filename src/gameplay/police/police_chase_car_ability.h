#pragma once

#include <memory>

#include "engine/async/routine.h"
#include "gameplay/car/base_car_ability.h"

class VertexPath;
class RigidbodyPathMoveAbility;
class DeathAbility;
class CarCollisionAbility;
class PoliceChaseConfig;
class PoliceChaseStarAbility;
class PoliceArrestAbility;
namespace Gameplay::Player {
class PathFollowerAbility;
}
namespace Velmora::UnitFilter {
template <class TUnit>
class UnitFilter;
}

/// The police car's driving: it follows the player along the same route, closing in by a rubber band, never nearer
/// than five units, and fills the arrest gauge while the player stands or crawls close in front of it. A wreck takes
/// its collisions away until it is back on its wheels.
class PoliceChaseCarAbility : public BaseCarAbility {
public:
    static constexpr float MinDistanceToPlayer = 5;

    bool CanUpdateChase() const;
    bool TryGetPlayerMovementAbilities();
    /// The player's distance ahead of the start of the police car's path; moves the police car onto the player's
    /// path once it has driven its own to the end.
    bool TryUpdatePathAndPlayerDistance(RigidbodyPathMoveAbility& playerMover, float& playerDistance);
    bool CanArrest(float playerSpeed, float distanceToPlayer) const;
    float CalculateTargetSpeed(float playerSpeed, float distanceToPlayer, float chaseMaxSpeed) const;
    /// Over one physics step.
    void UpdateSpeedTowardsTarget(float targetSpeed, float distanceToPlayer, float chaseMaxSpeed);
    void HandleArrest(bool canArrest, float deltaTime);
    void HandleDeathAction();

    void OnPhysicsStep() override;

    /// In seconds: down after a wreck, and then without collisions for as long again.
    float _resurrectDelay = 1.5f;

protected:
    void Construct() override;
    void Initialize() override;
    void Dispose() override;
    void OnDeactivated() override;
    void Destroy() override;

private:
    const PoliceChaseConfig& Config() const;
    Routine Resurrection();
    void RestoreCollision();

    const PoliceChaseConfig* _config = nullptr;
    RigidbodyPathMoveAbility* _pathMove = nullptr;
    DeathAbility* _death = nullptr;
    CarCollisionAbility* _collision = nullptr;
    RigidbodyPathMoveAbility* _playerPathMove = nullptr;
    Gameplay::Player::PathFollowerAbility* _playerFollower = nullptr;
    PoliceArrestAbility* _playerArrest = nullptr;
    PoliceChaseStarAbility* _starAbility = nullptr;
    RoutineHandle _resurrection;
    std::shared_ptr<Velmora::UnitFilter::UnitFilter<Velmora::UnitsExtensions::GameUnit>> _playerFilter;
    Velmora::DisposableActions::CompositeDisposable _policeDisposable, _deathDisposable;
};
