/*
 * Plays an effect on spawn, stops it on despawn and checks it late in the frame to send the object
 * back by itself. OnCreate has to run first, as it finds the particle system and the manual
 * driver. The hooks and Running() then turn to the driver if _manualUpdate is set and one was
 * found, else to the particle system.
 */
#include "gameplay/pickups/poolable_particle_system.h"

#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "gameplay/pickups/fixed_time_particle_updater.h"
#include "gameplay/pickups/manual_particle_updater.h"

void PoolableParticleSystem::OnCreate() {
    _particleSystem = Owner().Get<ParticleSystem>();
    if (Ref<IManualParticleUpdater> updater = Owner().Get<IManualParticleUpdater>())
        _manualParticleUpdater = updater.Get();
    if (_manualUpdate && !_manualParticleUpdater)
        Log::Error("Manual update is enabled but no IManualParticleUpdater component found on the object");
}

void PoolableParticleSystem::OnSpawned() {
    _wasRunning = false;
    if (_manualUpdate && _manualParticleUpdater)
        _manualParticleUpdater->BeginRun();
    else if (_particleSystem)
        _particleSystem->Play();
}

void PoolableParticleSystem::OnDespawned() {
    _wasRunning = false;
    if (_manualUpdate && _manualParticleUpdater)
        _manualParticleUpdater->StopRun();
    else if (_particleSystem)
        _particleSystem->Stop(true);
}

// Only a FixedTimeParticleUpdater is asked for its own playing state; with another driver the
// answer falls back to whether the particle system is alive.
bool PoolableParticleSystem::Running() const {
    if (_manualUpdate && _manualParticleUpdater)
        if (auto* fixed = dynamic_cast<FixedTimeParticleUpdater*>(_manualParticleUpdater)) return fixed->IsPlaying();
    return _particleSystem && _particleSystem->IsAlive();
}

void PoolableParticleSystem::OnLateFrame() {
    // The system stopping is the effect's end: it goes back for the next bill.
    if (Running()) {
        _wasRunning = true;
    } else if (_wasRunning) {
        // Cleared first, so that one run leads to one return.
        _wasRunning = false;
        ReturnToPool();
    }
}
