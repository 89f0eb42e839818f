#pragma once

#include <cmath>
#include <numbers>

#include "audio_signal.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "support/engine_test.h"

/// A steady tone with no fade, so that any click is the system's own.
inline std::shared_ptr<const AudioClip> SineClip(float seconds, float hz = 440, float amplitude = 0.25f,
                                                 int rate = 48000) {
    std::vector<float> samples(std::size_t(seconds * float(rate)));
    for (std::size_t i = 0; i < samples.size(); i++)
        samples[i] = amplitude * std::sin(2 * std::numbers::pi_v<float> * hz * float(i) / float(rate));
    return AudioClip::Make("Sine", rate, 1, samples);
}

/// A running engine whose sound goes to a loopback device, which the test listens to as frames pass.
class AudioTest : public EngineTest {
protected:
    static constexpr int Rate = 48000;
    static constexpr int FrameSamples = Rate / 60;

    AudioTest() {
        auto loopback = AudioDevice::OpenLoopback(Rate);
        device = loopback.get();
        audio.UseDevice(std::move(loopback));
    }

    /// Runs frames for that long, mixing each frame's share of samples after it as a real device would. Interleaved
    /// stereo.
    std::vector<float> Listen(float seconds) {
        std::vector<float> heard;
        for (int frame = 0; frame < int(std::lround(seconds * 60)); frame++) {
            Step();
            std::vector<float> samples = device->Render(FrameSamples);
            heard.insert(heard.end(), samples.begin(), samples.end());
        }
        return heard;
    }

    static std::vector<float> Left(std::span<const float> heard) { return Signal::Channel(heard, 0, 2); }
    static std::vector<float> Right(std::span<const float> heard) { return Signal::Channel(heard, 1, 2); }

    AudioSystem& audio = AudioSystem::Current();
    AudioDevice* device;
};
