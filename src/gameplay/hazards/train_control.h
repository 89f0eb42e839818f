#pragma once

#include "engine/async/routine.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "gameplay/car/hitable.h"

class AudioSource;
class Path;
class TrainSpawner;

/// A train running along its track at a steady speed. The car that runs into it is wrecked; the train stops where it
/// is and its spawner sends no more.
class TrainControl : public Component, public IHitable {
public:
    /// Seconds after setting off that the horn sounds.
    static constexpr float HornDelay = 1;
    static constexpr float HornVolume = 0.75f;

    void GotHit(Vec3 forceDirection, Vec3 contactPoint, bool isLightHit) override;
    /// Sets off from `distanceTravelled`: the spawner calls it as it activates the train.
    void OnSpawn();

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Path> path;
    float distanceTravelled = 0;
    /// Units a second.
    float speed = 35;
    Vec3 EvaluatedPosition{0};
    Quat rot{1, 0, 0, 0};
    Ref<TrainSpawner> trainSpawner;
    bool hitWithCar = false;
    Vec3 elevation{0};
    /// Its own; found on the train when empty.
    Ref<AudioSource> _audioSource;

private:
    Routine Horn();
    Routine Stop();

    RoutineHandle _horn;
};
