/*
 * Plays the listed smoke emitters on activation and stops them on deactivation, passing over empty
 * references.
 */
#include "gameplay/car/smoke_emitter_ability.h"

#include "engine/render/particle_system.h"

void SmokeEmitterAbility::OnActivated() {
    for (const Ref<ParticleSystem>& emitter : _smokeEmitters)
        if (emitter) emitter->Play();
}

void SmokeEmitterAbility::OnDeactivated() {
    for (const Ref<ParticleSystem>& emitter : _smokeEmitters)
        if (emitter) emitter->Stop();
}
