/*
 * Builds a sound player whose output can be measured as numbers. The constructor points the audio
 * system at a loopback device and binds the fake volumes; Start then assembles the player, and
 * Listen steps the game while collecting the samples mixed in each frame, which Peak reduces to
 * one level. A test fills setUp and loopVolume before it calls Start, because they are read while
 * the player is being built.
 */
#pragma once

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/engine_sound.h"
#include "engine/core/object.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "gameplay/feedback/car_engine_simulator.h"
#include "gameplay/feedback/sound_volume_settings.h"
#include "support/engine_test.h"

/// The two volumes as a settings service would hand them out.
struct FakeVolumes final : Object, ISoundVolumeSettings {
    float MusicVolume() override { return music; }
    float SfxVolume() override { return sfx; }
    // The defaults differ, so a source that follows the wrong volume comes out at a different
    // level.
    float music = 0.5f, sfx = 0.25f;
};

/// A steady tone with soft ends, `seconds` long.
inline std::shared_ptr<const AudioClip> Tone(float seconds, float amplitude = 0.4f, float hz = 440) {
    constexpr int Rate = 48000;
    std::vector<float> samples(std::size_t(seconds * Rate));
    const float edge = 0.005f * Rate;
    for (std::size_t i = 0; i < samples.size(); i++) {
        // The ramps keep hard edges from adding clicks to a measured peak. With edge at 240
        // samples (5 ms), sample 0 is silent, sample 120 has half strength and sample 240 has full
        // strength; the end falls away the same way.
        const float fade = std::min({1.f, float(i) / edge, float(samples.size() - i) / edge});
        samples[i] = fade * amplitude * std::sin(2 * std::numbers::pi_v<float> * hz * float(i) / Rate);
    }
    return AudioClip::Make("Tone", Rate, 1, samples);
}

/// A sound player with its four sources and an engine note, heard through a loopback device. Clips are left to each
/// test.
class SoundPlayerTest : public EngineTest {
protected:
    static constexpr int Rate = 48000;

    SoundPlayerTest() {
        auto loopback = AudioDevice::OpenLoopback(Rate);
        // The pointer is taken before the move, which leaves loopback empty. From then on the
        // audio system owns the device and the fixture only borrows it.
        device = loopback.get();
        AudioSystem::Current().UseDevice(std::move(loopback));
        Engine::Services().BindExisting(volumes);
    }

    /// Makes the player; settings and clips set before this are what it starts with.
    AudioManagerOld& Start() {
        SceneObject& root = Instantiate(Template("Sound Player", [this](SceneObject& root) {
            auto& engine = root.AddChild("Engine");
            auto& simulator = engine.Add<CarEngineSimulator>();
            simulator._accelerationValue = 1;
            auto& note = engine.Add<EngineSound>();
            note.SetEnabled(false);
            auto& player = root.Add<AudioManagerOld>();
            player._carEngineSimulator = simulator;
            player.engineSound = note;
            player._audioSource = Source(root, "Effects", "Effects", false);
            player._loopAudioSource = Source(root, "Loop", "Effects", true);
            player._loopAudioSource->SetVolume(loopVolume);
            player._musicAudioSource = Source(root, "Music", "Music", true);
            player._tiresAudioSource = Source(root, "Tyres", "Effects", false);
            // Runs after the wiring above, so a test can replace any of it as well as add clips.
            if (setUp) setUp(player);
        }));
        return *root.Get<AudioManagerOld>();
    }

    /// Mixes that much of what plays, frame by frame; left channel only.
    std::vector<float> Listen(float seconds) {
        std::vector<float> left;
        // Rounding keeps a product just under a whole number from losing a frame. Listening for
        // 0.4 seconds takes 24 frames of 800 left samples, 19200 in all.
        for (int frame = 0; frame < int(std::lround(seconds * 60)); frame++) {
            Step();
            std::vector<float> both = device->Render(Rate / 60);
            for (std::size_t i = 0; i < both.size(); i += 2) left.push_back(both[i]);
        }
        return left;
    }

    static float Peak(const std::vector<float>& samples) {
        float peak = 0;
        for (float sample : samples) peak = std::max(peak, std::fabs(sample));
        return peak;
    }

    // An unknown parameter gives NAN, which fails every near comparison, whereas 0 could pass for
    // a real level in decibels.
    float Db(std::string_view parameter) { return AudioSystem::Current().Mixer().GetFloat(parameter).value_or(NAN); }

    FakeVolumes volumes;
    float loopVolume = 0.8f;
    std::function<void(AudioManagerOld&)> setUp;
    AudioDevice* device = nullptr;

private:
    static AudioSource& Source(SceneObject& root, const char* name, const char* bus, bool loop) {
        auto& source = root.AddChild(name).Add<AudioSource>();
        source.SetOutput(bus);
        source.SetLoop(loop);
        return source;
    }
};
