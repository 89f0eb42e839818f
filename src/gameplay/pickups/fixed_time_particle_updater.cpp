/*
 * Steps a particle system by hand from the physics step. BeginRun restarts it and works out its
 * length in steps, and OnPhysicsStep advances it until that count is passed.
 */
#include "gameplay/pickups/fixed_time_particle_updater.h"

#include "engine/core/frame_time.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"

void FixedTimeParticleUpdater::OnCreate() {
    if (!_particleSystem) _particleSystem = Owner().Get<ParticleSystem>();
    if (_particleSystem) {
        // Set before OnStart begins the first run, so only Simulate moves the particles on.
        _particleSystem->manualSimulation = true;
        _particleSystem->playOnEnable = false;
    }
}

void FixedTimeParticleUpdater::OnStart() {
    BeginRun();
}

void FixedTimeParticleUpdater::BeginRun() {
    if (!_particleSystem) return;
    _particleSystem->Stop(true);
    _particleSystem->Play();
    _isPlaying = true;
    _currentStep = 0;
    _totalSteps = int(_particleSystem->duration / FrameTime::PhysicsStep);
}

void FixedTimeParticleUpdater::StopRun() {
    _isPlaying = false;
    if (_particleSystem) _particleSystem->Stop(true);
}

void FixedTimeParticleUpdater::OnPhysicsStep() {
    if (!_isPlaying || !_particleSystem) return;
    // A duration of 1 with a step of 0.25 gives 4, so counts 0 to 4 are simulated and the next
    // call stops the run.
    if (_currentStep > _totalSteps) {
        StopRun();
        return;
    }
    _particleSystem->Simulate(FrameTime::PhysicsStep);
    _currentStep++;
}
