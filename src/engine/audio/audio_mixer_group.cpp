/*
 * Turns decibels into linear gain and back, and multiplies gains up the chain of parents.
 */
#include "engine/audio/audio_mixer_group.h"

#include <algorithm>
#include <cmath>

std::string AudioMixerGroup::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void AudioMixerGroup::SetVolumeDb(float decibels) {
    _volumeDb = std::isnan(decibels) ? 0 : std::clamp(decibels, SilentDb, LoudestDb);
}

float AudioMixerGroup::Gain() const {
    float gain = DbToGain(_volumeDb);
    return _parent ? gain * _parent->Gain() : gain;
}

// Each 20 dB is a factor of ten: -20 gives 0.1 and 20 gives 10, but -80 gives exactly 0, not
// 0.0001.
float AudioMixerGroup::DbToGain(float decibels) {
    return decibels <= SilentDb ? 0 : std::pow(10.f, std::min(decibels, LoudestDb) / 20);
}

float AudioMixerGroup::GainToDb(float gain) {
    return gain <= 0 ? SilentDb : std::clamp(20 * std::log10(gain), SilentDb, LoudestDb);
}
