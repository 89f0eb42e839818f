/*
 * Keeps the settings that sound-making components share, and calls Refresh after each change so
 * that the derived class can pass it on.
 */
#include "engine/audio/sound_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

void SoundEmitter::SetVolume(float volume) {
    _volume = std::isnan(volume) ? 0 : Clamp01(volume);
    Refresh();
}

void SoundEmitter::SetPitch(float pitch) {
    // std::max would let NaN through as its first argument, so it is caught before; negative
    // pitches become 0.
    _pitch = std::isnan(pitch) ? 1 : std::max(pitch, 0.f);
    Refresh();
}

AudioMixerGroup& SoundEmitter::Output() const {
    return _output ? *_output : AudioSystem::Current().Mixer().Master();
}

void SoundEmitter::SetOutput(AudioMixerGroup* group) {
    // Not owned: the group must outlive its use here, and null stands for the master.
    _output = group;
    Refresh();
}

void SoundEmitter::SetOutput(std::string_view group) {
    AudioMixerGroup* found = AudioSystem::Current().Mixer().FindGroup(group);
    if (!found) Log::Warning("The mixer has no group \"{}\"; the sound goes to the master", group);
    SetOutput(found);
}

void SoundEmitter::SetSpatial(const SpatialSettings& spatial) {
    _spatial = spatial;
    Refresh();
}

void SoundEmitter::SetSpatialBlend(float blend) {
    _spatial.blend = Clamp01(blend);
    Refresh();
}
