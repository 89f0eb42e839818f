#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

/// Measures for the samples a test listens to. Frames may be interleaved: `channel` of `channels`.
namespace Signal {

inline std::vector<float> Channel(std::span<const float> samples, int channel, int channels) {
    std::vector<float> one;
    for (std::size_t i = std::size_t(channel); i < samples.size(); i += std::size_t(channels))
        one.push_back(samples[i]);
    return one;
}

inline float Peak(std::span<const float> samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::fabs(sample));
    return peak;
}

inline float Rms(std::span<const float> samples) {
    double sum = 0;
    for (float sample : samples) sum += double(sample) * sample;
    return samples.empty() ? 0 : float(std::sqrt(sum / double(samples.size())));
}

/// The largest jump from one sample to the next: a click shows as a jump far above the wave's own.
inline float LargestStep(std::span<const float> samples) {
    float step = 0;
    for (std::size_t i = 1; i < samples.size(); i++) step = std::max(step, std::fabs(samples[i] - samples[i - 1]));
    return step;
}

/// How often the wave crosses zero going up, per second: the pitch of a simple tone.
inline float CrossingsPerSecond(std::span<const float> samples, int sampleRate) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); i++) crossings += samples[i - 1] < 0 && samples[i] >= 0;
    return float(crossings) * float(sampleRate) / float(samples.size());
}

}  // namespace Signal
