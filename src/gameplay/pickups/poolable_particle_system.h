#pragma once

#include "engine/core/ref.h"
#include "gameplay/pickups/pool_object.h"

class ParticleSystem;
class IManualParticleUpdater;

/// A pooled effect: plays as it is handed out and goes back to its pool once its particles are gone.
class PoolableParticleSystem : public PoolObject {
public:
    void OnCreate() override;
    void OnLateFrame() override;

    /// Played by a fixed-step driver on the same object rather than by the frame.
    bool _manualUpdate = false;

protected:
    void OnSpawned() override;
    void OnDespawned() override;

private:
    bool Running() const;

    Ref<ParticleSystem> _particleSystem;
    IManualParticleUpdater* _manualParticleUpdater = nullptr;
    /// Set once the effect has been seen running, so that a copy not yet started is not sent back.
    bool _wasRunning = false;
};
