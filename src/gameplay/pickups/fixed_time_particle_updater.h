#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "gameplay/pickups/manual_particle_updater.h"

class ParticleSystem;

/// Plays a particle system one physics step at a time, so that an effect lasts the same whatever the frame rate.
class FixedTimeParticleUpdater : public Component, public IManualParticleUpdater {
public:
    void BeginRun() override;
    void StopRun() override;
    bool IsPlaying() const { return _isPlaying; }

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    Ref<ParticleSystem> _particleSystem;

private:
    bool _isPlaying = false;
    int _currentStep = 0;
    int _totalSteps = 0;
};
