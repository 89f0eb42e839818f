/*
 * Drives a police car along the player's route and feeds the player's arrest gauge. A physics step
 * finds the player, measures the gap along the route, turns it into a target speed, eases the
 * car's own speed toward that and moves, then passes on whether an arrest is possible. This runs
 * only while the ability is active and the star ability reports a chase. A wreck starts a separate
 * routine that revives the car, and deactivation cuts it short.
 */
#include "gameplay/police/police_chase_car_ability.h"

#include <algorithm>

#include "common/events/observable_extensions.h"
#include "engine/async/wait.h"
#include "engine/core/frame_time.h"
#include "engine/path/vertex_path.h"
#include "engine/scene/scene_object.h"
#include "framework/lifetime/lifetime.h"
#include "framework/units/unit_filter.h"
#include "gameplay/car/car_collision_ability.h"
#include "gameplay/car/car_config.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/car/rigidbody_path_move_ability.h"
#include "gameplay/police/police_arrest_ability.h"
#include "gameplay/police/police_car_spawn_ability.h"
#include "gameplay/police/police_chase_config.h"
#include "gameplay/police/police_chase_star_ability.h"
#include "services/configs/config_provider.h"

using namespace Velmora::DisposableActions;
using Gameplay::Player::PathFollowerAbility;
using Velmora::UnitsExtensions::GameUnit;

namespace {

/// The player's car moves on to its next path only this far in before the police car follows it there, so that
/// both never stand on different paths with the police car ahead.
constexpr float PathChangeLead = 6.5f;

}  // namespace

void PoliceChaseCarAbility::Construct() {
    BaseCarAbility::Construct();
    // Before anyone else hears the wreck: the spawn ability takes the car away right after, which ends what this
    // starts.
    _death = GetAbility<DeathAbility>();
    if (_death) AddTo(AddListener(_death->DeathAction, [this] { HandleDeathAction(); }), _deathDisposable);
}

// The wreck subscription is made in Construct, so it is kept apart from _policeDisposable: Dispose
// drops the player filter but leaves this listener in place.
void PoliceChaseCarAbility::Destroy() {
    _deathDisposable.Dispose();
}

void PoliceChaseCarAbility::Initialize() {
    BaseCarAbility::Initialize();
    _config = _configProvider->TryGet<PoliceChaseConfig>();
    _pathMove = GetAbility<RigidbodyPathMoveAbility>();
    _collision = GetAbility<CarCollisionAbility>();
    _playerFilter =
        Velmora::UnitFilter::UnitFilter<>::NewFilter<GameUnit>().With<PathFollowerAbility>().Build(&_policeDisposable);
    // The chase state is read from the first unit that can spawn police cars; without a star
    // ability there, CanUpdateChase returns false.
    for (GameUnit* unit : Dunmarrow::LifetimeManagement::Lifetime::GetList<GameUnit>().ToList())
        if (unit && unit->GetAbility<PoliceCarSpawnAbility>()) {
            _starAbility = unit->GetAbility<PoliceChaseStarAbility>();
            break;
        }
}

void PoliceChaseCarAbility::Dispose() {
    _policeDisposable.Dispose();
}

const PoliceChaseConfig& PoliceChaseCarAbility::Config() const {
    static const PoliceChaseConfig defaults;
    return _config ? *_config : defaults;
}

bool PoliceChaseCarAbility::CanUpdateChase() const {
    return IsActive() && _starAbility && _starAbility->IsChaseActive();
}

// The two abilities are stored only as a pair, so a player missing one is looked up again on the
// next step.
bool PoliceChaseCarAbility::TryGetPlayerMovementAbilities() {
    if (_playerPathMove && _playerFollower) return true;
    GameUnit* player = _playerFilter ? _playerFilter->First() : nullptr;
    if (!player) return false;
    auto* mover = player->GetAbility<RigidbodyPathMoveAbility>();
    auto* follower = player->GetAbility<PathFollowerAbility>();
    if (!mover || !follower) return false;
    _playerPathMove = mover;
    _playerFollower = follower;
    return true;
}

bool PoliceChaseCarAbility::TryUpdatePathAndPlayerDistance(RigidbodyPathMoveAbility& playerMover,
                                                           float& playerDistance) {
    const VertexPath* playerPath = playerMover.CurrentPath();
    if (!playerPath || !_pathMove) return false;
    const VertexPath* own = _pathMove->CurrentPath();
    if (playerPath == own) {
        playerDistance = playerMover.DistanceTravelled();
        return true;
    }
    // The player is on the next path: count its distance from the start of this one.
    const float ownLength = own ? own->Length() : 0;
    // With 100 units of own path and the player 8 into the next, the player stands at 108, so a
    // police car at 95 sees a gap of 13.
    playerDistance = ownLength + playerMover.DistanceTravelled();
    if (_pathMove->DistanceTravelled() >= ownLength && playerMover.DistanceTravelled() >= PathChangeLead)
        _pathMove->SetVertexPath(playerPath, 0);
    return true;
}

// A negative distance means the police car is ahead of the player, which rules an arrest out; both
// thresholds are inclusive.
bool PoliceChaseCarAbility::CanArrest(float playerSpeed, float distanceToPlayer) const {
    const PoliceChaseConfig& config = Config();
    return playerSpeed <= config.ArrestSpeedThreshold && distanceToPlayer >= 0 &&
           distanceToPlayer <= config.ArrestDistanceThreshold;
}

// Beyond the follow distance the car aims to go faster than a moving player, inside it slower.
// With a follow distance of 10, a factor of 2 and a player at 5, a gap of 13 gives 3 * 2 + 5 = 11,
// and a gap of 6 gives 5 * 0.6 = 3. A player at 0.1 or less counts as standing, and the car then
// aims to stop at ChaseOffset.
float PoliceChaseCarAbility::CalculateTargetSpeed(float playerSpeed, float distanceToPlayer,
                                                  float chaseMaxSpeed) const {
    if (distanceToPlayer <= MinDistanceToPlayer) return 0;
    const PoliceChaseConfig& config = Config();
    float target = 0;
    if (playerSpeed > 0.1f) {
        const float excess = distanceToPlayer - config.FollowDistanceWhileMoving;
        if (excess > 0)
            target = excess * config.RubberBandFactor + playerSpeed;
        else if (config.FollowDistanceWhileMoving != 0)
            target = playerSpeed * std::clamp(distanceToPlayer / config.FollowDistanceWhileMoving, 0.f, 1.f);
    } else {
        const float excess = distanceToPlayer - config.ChaseOffset;
        target = excess > 0 ? excess * config.RubberBandFactor : 0;
    }
    // A negative maximum is raised to 0 because std::clamp needs a lower bound no greater than the
    // upper.
    return std::clamp(target, 0.f, std::max(chaseMaxSpeed, 0.f));
}

void PoliceChaseCarAbility::UpdateSpeedTowardsTarget(float targetSpeed, float distanceToPlayer, float chaseMaxSpeed) {
    if (distanceToPlayer <= MinDistanceToPlayer) {
        speed = 0;
        return;
    }
    const float dt = FrameTime::Delta();
    float step = _carConfig->MovementSpeed * 1.2f * dt;
    if (speed > targetSpeed) {
        // Harder on the brake when it is already closer than it wants to be.
        const float brake = _carConfig->BrakingSpeed * (distanceToPlayer < Config().ChaseOffset ? 4.f : 2.f) * dt;
        // Slowing down is never gentler than speeding up; the min and max below keep the step from
        // passing the target.
        step = std::max(step, brake);
    }
    if (speed < targetSpeed)
        speed = std::min(speed + step, targetSpeed);
    else
        speed = std::max(speed - step, targetSpeed);
    speed = std::clamp(speed, 0.f, std::max(chaseMaxSpeed, 0.f));
}

// Ticks with false too, since that is what drains the gauge. The player's arrest ability is looked
// up until found and then kept.
void PoliceChaseCarAbility::HandleArrest(bool canArrest, float deltaTime) {
    if (!_playerArrest) {
        if (GameUnit* player = _playerFilter ? _playerFilter->First() : nullptr)
            _playerArrest = player->GetAbility<PoliceArrestAbility>();
    }
    if (_playerArrest) _playerArrest->TickArrest(canArrest, deltaTime);
}

void PoliceChaseCarAbility::OnPhysicsStep() {
    if (!CanUpdateChase() || !TryGetPlayerMovementAbilities() || !_pathMove) return;
    float playerDistance = 0;
    if (!TryUpdatePathAndPlayerDistance(*_playerPathMove, playerDistance)) return;

    const float dt = FrameTime::Delta();
    const float distanceToPlayer = playerDistance - _pathMove->DistanceTravelled();
    const float playerSpeed = _playerFollower->speed;
    const bool canArrest = CanArrest(playerSpeed, distanceToPlayer);
    const float chaseMaxSpeed = _carConfig->MaxSpeed * Config().ChaseSpeedMultiplier;
    UpdateSpeedTowardsTarget(CalculateTargetSpeed(playerSpeed, distanceToPlayer, chaseMaxSpeed), distanceToPlayer,
                             chaseMaxSpeed);

    // Never closer than the minimum gap, whatever the speed says.
    if (distanceToPlayer > MinDistanceToPlayer)
        speed = std::min(speed, std::max(0.f, (distanceToPlayer - MinDistanceToPlayer) / dt));
    else
        speed = 0;
    _pathMove->Move(speed);

    HandleArrest(canArrest, dt);
}

void PoliceChaseCarAbility::HandleDeathAction() {
    if (!Owner().ActiveInHierarchy()) return;
    // A new wreck drops the pending routine, so that the earlier one cannot restore collisions
    // ahead of time.
    _resurrection.Stop();
    if (_collision) _collision->AddDeactivator(*this);
    _resurrection = StartRoutine(Resurrection());
}

// The car is revived after one delay and gets its collisions back after two, so it spends the
// second delay alive with them still held off.
Routine PoliceChaseCarAbility::Resurrection() {
    co_await Seconds(_resurrectDelay);
    if (_death) _death->Resurrect();
    co_await Seconds(_resurrectDelay);
    RestoreCollision();
}

void PoliceChaseCarAbility::RestoreCollision() {
    if (_collision) _collision->RemoveDeactivator(*this);
}

void PoliceChaseCarAbility::OnDeactivated() {
    BaseCarAbility::OnDeactivated();
    _resurrection.Stop();
    // The stopped routine can no longer lift its hold on collisions, so it is lifted here;
    // otherwise a reused car would come back with them off.
    RestoreCollision();
}
