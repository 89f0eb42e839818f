#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

/// A sound held in memory as 16-bit PCM, as the device plays it: mono or stereo, frames interleaved. Clips are made in
/// code, once, and shared: sources hold them by `std::shared_ptr<const AudioClip>`. Sixteen bits keep the noise floor
/// near -96 dB, far under the softest sound the game makes, at half the memory of floats.
class AudioClip {
public:
    /// The value of full scale in the stored samples.
    static constexpr float FullScale = 32767;

    /// `samples` holds `channels` values a frame, in -1..1; louder ones are clipped to full scale. Throws for a rate
    /// other than 44.1 or 48 kHz, a channel count other than 1 or 2, or a sample count that is not a whole number of
    /// frames.
    AudioClip(std::string name, int sampleRate, int channels, const std::vector<float>& samples);

    static std::shared_ptr<const AudioClip> Make(std::string name, int sampleRate, int channels,
                                                 const std::vector<float>& samples) {
        return std::make_shared<const AudioClip>(std::move(name), sampleRate, channels, samples);
    }

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    int Frames() const { return int(_pcm.size()) / _channels; }
    /// In seconds, at pitch 1.
    float Length() const { return float(Frames()) / float(_sampleRate); }

    /// The stored samples, for the device.
    std::span<const std::int16_t> Pcm() const { return _pcm; }
    /// Every sample as a value in -1..1, interleaved: a copy, for whoever measures the sound.
    std::vector<float> Samples() const;
    float Sample(int frame, int channel = 0) const {
        return float(_pcm[std::size_t(frame) * std::size_t(_channels) + std::size_t(channel)]) / FullScale;
    }
    /// The largest absolute sample value.
    float Peak() const;

private:
    std::string _name;
    int _sampleRate;
    int _channels;
    std::vector<std::int16_t> _pcm;
};
