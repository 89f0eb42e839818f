#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/core/math.h"
#include "engine/engine.h"

class AudioClip;
class AudioDevice;
class AudioListener;
class Voice;

/// The engine's sound: the device, the mixer, the listener, and every voice that plays. The default output is opened
/// when the first sound plays; a machine without one plays in silence, with one line in the log, and every source
/// still keeps its time. Tests hand it a loopback device and listen to what it mixes.
class AudioSystem final : public EngineModule {
public:
    /// How long a stop or pause fades, so that the wave is never cut.
    static constexpr float FadeSeconds = 0.03f;

    AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    ~AudioSystem() override;

    static AudioSystem& Current() { return Engine::Module<AudioSystem>(); }

    /// Plays through `device` from now on; null means silence. What was playing carries on there from where it was.
    /// A device that goes away, such as headphones pulled out, is replaced by silence in the same way.
    void UseDevice(std::unique_ptr<AudioDevice> device);
    /// Null in silence. Opens the default output if no device was chosen yet.
    AudioDevice* Device();

    /// Starts with "Master" and, under it, "Music" and "Effects"; nothing is exposed until the game names it.
    AudioMixer& Mixer() { return _mixer; }

    /// The listener that hears: the one enabled last. Without one, sounds are heard from the origin, facing ahead.
    AudioListener* Listener() const { return _listeners.empty() ? nullptr : _listeners.back(); }

    void PrepareDraw() override;
    void Pause(bool paused) override;
    void Quit() override;

private:
    friend class AudioListener;
    friend class Voice;

    struct Backend;

    void Add(AudioListener& listener);
    void Remove(AudioListener& listener);
    void Add(Voice& voice);
    void Remove(Voice& voice);
    /// Gives the voice its gain, pitch and direction for this moment.
    void Refresh(Voice& voice);

    /// A device source for a voice; 0 in silence or when the device has no more.
    unsigned AcquireSource();
    /// Takes a source back. A sounding one fades out first; the clip and buffers are kept until it has stopped.
    void Retire(unsigned source, std::vector<unsigned> buffers, std::shared_ptr<const AudioClip> clip, bool fade);
    /// The device's copy of the clip, made once.
    unsigned BufferOf(const std::shared_ptr<const AudioClip>& clip);
    /// The rate streams are made at.
    int StreamRate();
    bool IsPaused() const { return _paused; }
    void CloseDevice();

    AudioMixer _mixer;
    std::unique_ptr<AudioDevice> _device;
    std::unique_ptr<Backend> _backend;
    bool _deviceChosen = false;
    bool _paused = false;
    std::vector<AudioListener*> _listeners;
    std::vector<Voice*> _voices;
};
