/*
 * Converts float samples to 16-bit PCM once, in the constructor, and scales them back for whoever
 * reads them.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

AudioClip::AudioClip(std::string name, int sampleRate, int channels, const std::vector<float>& samples)
    : _name(std::move(name)), _sampleRate(sampleRate), _channels(channels) {
    if (sampleRate != 44100 && sampleRate != 48000)
        throw std::invalid_argument(fmt::format("Clip \"{}\": {} Hz is neither 44100 nor 48000", _name, sampleRate));
    if (channels != 1 && channels != 2)
        throw std::invalid_argument(fmt::format("Clip \"{}\": {} channels; a clip is mono or stereo", _name, channels));
    // Relies on the channel check above: a count of 0 would divide by zero here.
    if (samples.size() % std::size_t(channels) != 0)
        throw std::invalid_argument(
            fmt::format("Clip \"{}\": {} samples do not fill whole frames", _name, samples.size()));
    // The same 32767 scales both ways, so -1 is stored as -32767, never -32768, and reads back as
    // exactly -1. A sample of 0.5 gives 16383.5, which rounds away from zero to 16384.
    _pcm.reserve(samples.size());
    // A value that is not a number would be undefined to convert: it is silence.
    for (float sample : samples)
        _pcm.push_back(std::int16_t(std::lround(std::isnan(sample) ? 0 : std::clamp(sample, -1.f, 1.f) * FullScale)));
}

std::vector<float> AudioClip::Samples() const {
    std::vector<float> samples(_pcm.size());
    std::transform(_pcm.begin(), _pcm.end(), samples.begin(), [](std::int16_t pcm) { return float(pcm) / FullScale; });
    return samples;
}

float AudioClip::Peak() const {
    int peak = 0;
    for (std::int16_t sample : _pcm) peak = std::max(peak, std::abs(int(sample)));
    return float(peak) / FullScale;
}
