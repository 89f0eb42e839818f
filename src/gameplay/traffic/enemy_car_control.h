#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "gameplay/car/hitable.h"

class Collider;
class OnBecameVisibleHelper;
class Rigidbody;
class VertexPath;
namespace Gameplay::Player {
class CarSpawner;
}

/// A traffic car: its lane moves it along the lane's path, and it brakes for whatever stands in front of it, honks
/// and flashes when it has to stand, and lets the other car go first when two of them wait for each other. When the
/// player's car runs into it, it stops (a light touch) or is thrown off the road (a crash).
class EnemyCarControl : public Component, public IHitable {
public:
    /// One movement step along `path` at `speed` × the speed factor; false when the car stands or is not running.
    bool TryMove(float speed, const VertexPath& path, Vec3 elevation);
    /// Casts the obstacle ray; also decides who goes first when two traffic cars wait for each other.
    bool HasObstacleForward();
    /// The id, or, for the lane's first car, its object's instance number, so that two lanes' first cars differ.
    int GetTrafficPriorityId() const;
    void RotateWheels();
    /// The fraction of the lane speed the car drives at, 0..1.
    float SpeedModifier() const { return _speedModifier; }
    void SetId(int id) { _numId = id; }
    int Id() const { return _numId; }
    /// Along the lane's path.
    void SetInitialDistance(float distance) { _distanceTravelledCars = distance; }
    float DistanceTravelled() const { return _distanceTravelledCars; }
    /// The body the lane gave it, or none.
    Ref<Rigidbody> Body() const { return _rigidbody; }
    void SetBody(Ref<Rigidbody> body) { _rigidbody = std::move(body); }
    bool HasObstacleAhead() const { return _hasObstacleForward; }

    /// `forceDirection` points from the contact towards the player's car.
    void GotHit(Vec3 forceDirection, Vec3 contactPoint, bool isLightHit) override;
    /// Takes the body away and clears the hit, so the car can be placed on its lane again.
    void ResetCar();

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    // Set in the car's template.
    std::vector<Ref<SceneObject>> wheels;
    /// Flashed three times when the car honks.
    std::vector<Ref<SceneObject>> lights;
    /// Length of the obstacle ray.
    float checkPlayerDistance = 0;
    std::uint32_t playerLayerMask = ~0u;
    /// Speed-factor change per second while blocked and when free.
    float brakingSpeed = 2;
    float acceleratingSpeed = 1;
    /// Seconds after the way clears before it speeds up again.
    float acceleratingDelay = 0.5f;
    /// Seconds two waiting cars stand before one of them goes first, and how long that one looks past the other.
    float deadlockStandstillTime = 1;
    float deadlockIgnoreObstacleTime = 0.7f;
    /// Shown where the player's car touched it, for 5 seconds.
    Template hitEffect;
    /// Put on the object of the car's first renderer when it is made.
    Ref<OnBecameVisibleHelper> visibleHelper;

    bool hitWithCar = false;
    Ref<Gameplay::Player::CarSpawner> carSpawner;
    /// On the road and moved by its lane.
    bool Running = false;

private:
    static constexpr float HitEffectSeconds = 5;
    static constexpr float FlashSeconds = 0.25f;

    bool IsVisible() const;
    void SetLightsActive(bool on);
    Routine FlashLights();

    /// Replaced by the lane's speed at every move.
    float _speed = 100;
    Ref<Rigidbody> _rigidbody;
    float _speedModifier = 0;
    int _numId = 0;
    float _distanceTravelledCars = 0;
    float _curHornSoundDelay = 2;
    float _curAcceleratingDelay = 0;
    bool _hasObstacleForward = false;
    RoutineHandle _flashRoutine;
    float _standstillTime = 0;
    /// Game time.
    double _ignoreObstacleUntilTime = -1;
};
