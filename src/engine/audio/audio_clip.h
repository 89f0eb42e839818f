#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

/// A sound held in memory as floating-point PCM: mono or stereo, frames interleaved. Clips are made in code, once, and
/// shared: sources hold them by `std::shared_ptr<const AudioClip>`.
class AudioClip {
public:
    /// `samples` holds `channels` values a frame. Throws for a rate other than 44.1 or 48 kHz, a channel count other
    /// than 1 or 2, or a sample count that is not a whole number of frames.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    static std::shared_ptr<const AudioClip> Make(std::string name, int sampleRate, int channels,
                                                 std::vector<float> samples) {
        return std::make_shared<const AudioClip>(std::move(name), sampleRate, channels, std::move(samples));
    }

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    int Frames() const { return int(_samples.size()) / _channels; }
    /// In seconds, at pitch 1.
    float Length() const { return float(Frames()) / float(_sampleRate); }

    std::span<const float> Samples() const { return _samples; }
    float Sample(int frame, int channel = 0) const {
        return _samples[std::size_t(frame) * std::size_t(_channels) + std::size_t(channel)];
    }
    /// The largest absolute sample value.
    float Peak() const;

private:
    std::string _name;
    int _sampleRate;
    int _channels;
    std::vector<float> _samples;
};
