#include "engine/audio/audio_clip.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : _name(std::move(name)), _sampleRate(sampleRate), _channels(channels), _samples(std::move(samples)) {
    if (sampleRate != 44100 && sampleRate != 48000)
        throw std::invalid_argument(fmt::format("Clip \"{}\": {} Hz is neither 44100 nor 48000", _name, sampleRate));
    if (channels != 1 && channels != 2)
        throw std::invalid_argument(fmt::format("Clip \"{}\": {} channels; a clip is mono or stereo", _name, channels));
    if (_samples.size() % std::size_t(channels) != 0)
        throw std::invalid_argument(
            fmt::format("Clip \"{}\": {} samples do not fill whole frames", _name, _samples.size()));
}

float AudioClip::Peak() const {
    float peak = 0;
    for (float sample : _samples) peak = std::max(peak, std::fabs(sample));
    return peak;
}
