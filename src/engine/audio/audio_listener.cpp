/*
 * Registers the listener with the current audio system while it is enabled.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

void AudioListener::OnEnable() {
    AudioSystem::Current().Add(*this);
}

void AudioListener::OnDisable() {
    if (Engine::Exists()) AudioSystem::Current().Remove(*this);
}
