/*
 * Drives one traffic car along its lane. The spawner calls `TryMove` to advance it, while its own
 * physics step sets `_speedModifier`, the share from 0 to 1 of the lane's speed, by braking,
 * waiting or accelerating. A ray ahead supplies the obstacle flag for that. `Running` gates both
 * sides, and a hit ends the normal drive by stopping the car or leaving it to physics.
 */
#include "gameplay/traffic/enemy_car_control.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/path/vertex_path.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "flow/level/game_over_canvas_control.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "gameplay/feedback/on_became_visible_helper.h"
#include "gameplay/traffic/car_spawner.h"

void EnemyCarControl::OnCreate() {
    // The visibility check looks from the camera at the object it sits on: the car's body, not its root.
    if (!visibleHelper) {
        // Inactive children are searched too; with no renderer at all the helper goes on the root.
        Ref<MeshRenderer> renderer = Owner().GetInChildren<MeshRenderer>(Inactive::Include);
        visibleHelper = (renderer ? renderer->Owner() : Owner()).Add<OnBecameVisibleHelper>();
    }
}

bool EnemyCarControl::TryMove(float speed, const VertexPath& path, Vec3 elevation) {
    if (!Running) return false;
    _speed = speed;
    // At speed 10, a share of 0.5 and a step of 0.02 seconds the car gains 0.1 units.
    _distanceTravelledCars += _speedModifier * speed * FrameTime::PhysicsStep;
    const Vec3 position = path.PointAtDistance(_distanceTravelledCars) + elevation;
    const Vec3 angles = ::EulerAngles(path.RotationAtDistance(_distanceTravelledCars));
    Owner().SetPosition(position);
    // The path's roll is dropped, so the car does not tilt sideways.
    Owner().SetRotation(Euler({angles.x, angles.y, 0}));
    // False means standing as well as parked; the spawner holds back new cars on either.
    return _speedModifier != 0;
}

void EnemyCarControl::OnPhysicsStep() {
    if (!Running) return;
    const float step = FrameTime::PhysicsStep;
    RotateWheels();
    if (_hasObstacleForward) {
        // Refilled on each blocked step, so the full delay runs only once the road is clear.
        _curAcceleratingDelay = acceleratingDelay;
        // A `brakingSpeed` of 2 takes a car from full speed to a stand in half a second.
        _speedModifier = std::clamp(_speedModifier - brakingSpeed * step, 0.f, 1.f);
        // The exact comparison works because the clamp yields 0 itself.
        if (_speedModifier == 0) {
            _curHornSoundDelay -= step;
            const int roll = Random().Range(0, 10);
            // The roll is 0 to 9, so 8 steps in 10 pass it. It is drawn anew each step and so only
            // shifts a due horn slightly, which keeps waiting cars from sounding in unison.
            if (roll >= 2 && _curHornSoundDelay <= 0 && IsVisible()) {
                // Two flashes running at once would switch the same lights against each other.
                _flashRoutine.Stop();
                _flashRoutine = StartRoutine(FlashLights());
                if (Ref<AudioManagerOld> audio = AudioManagerOld::Instance()) audio->PlayCarHornSound();
                _curHornSoundDelay = Random().Range(1.f, 5.f);
            }
        }
    } else if (_curAcceleratingDelay > 0) {
        _curAcceleratingDelay -= step;
    } else {
        _speedModifier = std::clamp(_speedModifier + acceleratingSpeed * step, 0.f, 1.f);
    }
    // A lane's cars look ahead in different frames.
    if ((FrameTime::Count() + _numId) % 5 == 0) _hasObstacleForward = HasObstacleForward();
}

void EnemyCarControl::RotateWheels() {
    if (hitWithCar) return;
    const float degrees = _speed * _speedModifier * 50 * FrameTime::PhysicsStep;
    for (const Ref<SceneObject>& wheel : wheels)
        if (wheel) wheel->Rotate({degrees, 0, 0});
}

bool EnemyCarControl::HasObstacleForward() {
    // While this window lasts the ray is not cast at all, so the car passes any obstacle, not just
    // the one it was waiting for.
    if (FrameTime::Now() < _ignoreObstacleUntilTime) {
        _standstillTime = 0;
        return false;
    }
    const Vec3 origin = Owner().Position() + Vec3(0, 0.5f, 0);
    std::optional<RaycastHit> hit = Physics::Raycast(origin, Owner().Forward(), checkPlayerDistance, playerLayerMask);
    if (!hit || !hit->collider) {
        _standstillTime = 0;
        return false;
    }
    Ref<EnemyCarControl> other = hit->collider->Owner().GetInParent<EnemyCarControl>(Inactive::Include);
    // Waiting counts only while two running traffic cars both stand; anything else in the way
    // blocks and starts the count afresh.
    if (!other || other.Get() == this || !other->Running || _speedModifier > 0.01f || other->_speedModifier > 0.01f) {
        _standstillTime = 0;
        return true;
    }
    // Both stand: after a while the one with the smaller priority goes first, looking past the other for a moment.
    _standstillTime += FrameTime::PhysicsStep;
    if (_standstillTime < deadlockStandstillTime) return true;
    // Of ids 2 and 5, car 5 keeps waiting and car 2 goes on to open its window.
    if (GetTrafficPriorityId() >= other->GetTrafficPriorityId()) return true;
    _ignoreObstacleUntilTime = FrameTime::Now() + deadlockIgnoreObstacleTime;
    _standstillTime = 0;
    return false;
}

int EnemyCarControl::GetTrafficPriorityId() const {
    // The spawner gives id 0 to the first car of each lane, so such cars are told apart by their
    // instance id.
    return _numId != 0 ? _numId : int(Owner().GetInstanceID());
}

bool EnemyCarControl::IsVisible() const {
    return visibleHelper && visibleHelper->IsVisible();
}

void EnemyCarControl::SetLightsActive(bool on) {
    for (const Ref<SceneObject>& light : lights)
        if (light) light->SetActive(on);
}

Routine EnemyCarControl::FlashLights() {
    for (int flash = 0; flash < 3; flash++) {
        SetLightsActive(true);
        co_await Seconds(FlashSeconds);
        SetLightsActive(false);
        co_await Seconds(FlashSeconds);
    }
}

void EnemyCarControl::OnDisable() {
    // A car parked in the middle of a flash keeps its lights dark for its next run.
    SetLightsActive(false);
}

void EnemyCarControl::OnTriggerEnter(Collider& other) {
    if (other.Owner().Tag() != "CarDestroyer") return;
    // The car stays in the spawner's ring, which sets `Running` again at its next turn.
    Running = false;
    Owner().SetActive(false);
}

void EnemyCarControl::GotHit(Vec3 forceDirection, Vec3 contactPoint, bool isLightHit) {
    if (hitEffect) {
        SceneObject& effect = Instantiate(hitEffect, {.position = contactPoint, .rotation = Quat(1, 0, 0, 0)});
        effect.Destroy(HitEffectSeconds);
    }
    // Every contact shows the effect, but the rest happens once until `ResetCar` clears the flag.
    if (hitWithCar) return;
    hitWithCar = true;
    if (isLightHit) {
        // A light hit leaves `Running` set, so the car stops yet stays on its path. A heavy one
        // clears it, and physics alone moves the car from then on.
        _speedModifier = 0;
        if (Ref<AudioManagerOld> audio = AudioManagerOld::Instance()) audio->PlayCarLightCollisionSound();
    } else {
        Running = false;
    }
    if (Ref<GameOverCanvasControl> result = GameOverCanvasControl::Instance(); result && carSpawner) {
        Ref<SceneObject> lane(&carSpawner->Owner());
        auto& listed = result->CarHitSpawners;
        // Several cars hit in one lane list that lane once.
        if (std::find(listed.begin(), listed.end(), lane) == listed.end()) listed.push_back(lane);
    }
    // Normalizing a zero vector would give invalid numbers, so a tiny force counts as no
    // direction.
    const Vec3 direction = glm::length(forceDirection) > 1e-5f ? glm::normalize(forceDirection) : Vec3(0);
    if (_rigidbody) {
        const float mass = _rigidbody->Mass();
        // Multiplying by the mass makes the push the same for any car: 5 units per second against
        // `direction`, an impulse of 500 at mass 100.
        _rigidbody->AddForce(direction * (-10 * 0.5f * mass), ForceMode::Impulse);
        _rigidbody->AddTorque(direction * (-100 * mass), ForceMode::Impulse);
        _rigidbody->SetUseGravity(true);
    }
}

void EnemyCarControl::ResetCar() {
    if (!_rigidbody) return;
    // The body goes with the speed and spin from the hit; until `SetBody` supplies another,
    // `GotHit` applies no push.
    Owner().Remove(*_rigidbody);
    _rigidbody = nullptr;
    // `RestartCarSpawner` finds the cars to park by this flag, so a car reset before that call is
    // not parked by it.
    hitWithCar = false;
}
