/*
 * Shares a limited pool of OpenAL sources among the voices, and works out each voice's gain, pitch
 * and direction from its emitter, the mixer and the listener. `AcquireSource` hands a source out,
 * `BufferOf` uploads a clip once for all who play it, and `Retire` takes a source back, at once or
 * after a fade. `PrepareDraw` refreshes the voices each frame, then ends fades and frees the
 * buffers of dead clips. `_device` and `_backend` are set and cleared together; without them the
 * game is silent.
 */
#include "engine/audio/audio_system.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/sound_emitter.h"
#include "engine/audio/voice.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace {

/// Enough for every sound a busy street makes, well inside what OpenAL allows.
constexpr std::size_t MostSources = 128;
/// A fade is given at least this many frames, so the device has mixed it before the source stops.
constexpr int FadeFrames = 2;

}  // namespace

/// What the system holds of the device's own objects.
struct AudioSystem::Backend {
    // A source that has been silenced but not yet stopped. Holding the clip keeps `Sweep` from
    // deleting a buffer the source still has attached.
    struct Retiring {
        ALuint source;
        std::vector<ALuint> buffers;
        std::shared_ptr<const AudioClip> clip;
        float secondsLeft;
        int framesLeft;
    };
    // Entries are keyed by the clip's address, which can be reused; the weak pointer tells whether
    // the same clip still lives there, without keeping it alive.
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint name;
    };

    std::vector<ALuint> freeSources;
    // Counts sources in use and retiring as well as free ones. It never goes down, since sources
    // return to the pool.
    std::size_t sourceCount = 0;
    bool warnedFull = false;
    std::vector<Retiring> retiring;
    std::unordered_map<const AudioClip*, Buffer> buffers;

    /// Stops the source, takes its buffers off and puts it back in the pool.
    void Recycle(ALuint source, const std::vector<ALuint>& streamBuffers) {
        alSourceStop(source);
        // OpenAL refuses to delete a buffer that a source still uses, so it is taken off first.
        alSourcei(source, AL_BUFFER, 0);
        if (!streamBuffers.empty()) alDeleteBuffers(ALsizei(streamBuffers.size()), streamBuffers.data());
        freeSources.push_back(source);
    }

    void Advance(float seconds) {
        std::erase_if(retiring, [&](Retiring& each) {
            each.secondsLeft -= seconds;
            // Both limits must run out. One long frame may use up all the seconds, but the count
            // only drops from 2 to 1, so the source stays until the next call.
            if (--each.framesLeft > 0 || each.secondsLeft > 0) return false;
            Recycle(each.source, each.buffers);
            return true;
        });
    }

    /// Forgets the copies of clips that nothing plays any more.
    void Sweep() {
        std::erase_if(buffers, [](auto& entry) {
            if (!entry.second.clip.expired()) return false;
            alDeleteBuffers(1, &entry.second.name);
            return true;
        });
    }

    ~Backend() {
        // Retiring sources join the free list first, so the next line deletes them too.
        for (Retiring& each : retiring) Recycle(each.source, each.buffers);
        if (!freeSources.empty()) alDeleteSources(ALsizei(freeSources.size()), freeSources.data());
        for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
    }
};

AudioSystem::AudioSystem() {
    _mixer.AddGroup("Music");
    _mixer.AddGroup("Effects");
}

AudioSystem::~AudioSystem() {
    CloseDevice();
    // Voices are not owned here and may outlive the system, so their pointers back to it are
    // cleared.
    for (Voice* voice : _voices) voice->_system = nullptr;
}

// Null is a choice too: it silences the game, and `_deviceChosen` keeps `Device` from opening the
// default output later.
void AudioSystem::UseDevice(std::unique_ptr<AudioDevice> device) {
    CloseDevice();
    _device = std::move(device);
    _deviceChosen = true;
    if (_device) {
        _device->MakeCurrent();
        _backend = std::make_unique<Backend>();
    }
    // Comes last, so that a voice asking for a source or buffer finds the new backend in place.
    for (Voice* voice : _voices) voice->Attach();
}

void AudioSystem::CloseDevice() {
    // The device's own objects go while its context is the one OpenAL speaks to.
    if (_device) _device->MakeCurrent();
    // Voices let go while the backend can still take their sources back. The device goes last,
    // because deleting sources and buffers needs its context.
    for (Voice* voice : _voices) voice->Detach();
    _backend.reset();
    _device.reset();
}

// Opens the default output on first need and tries only once: after a failure, later calls return
// null.
AudioDevice* AudioSystem::Device() {
    if (!_deviceChosen) {
        // Nothing has played through a device yet, so there is nothing to stop.
        _deviceChosen = true;
        _device = AudioDevice::OpenDefault();
        if (_device)
            _backend = std::make_unique<Backend>();
        else
            Log::Info("No sound device: the game plays in silence");
    }
    return _device.get();
}

void AudioSystem::Add(AudioListener& listener) {
    std::erase(_listeners, &listener);
    _listeners.push_back(&listener);
}

void AudioSystem::Remove(AudioListener& listener) {
    std::erase(_listeners, &listener);
}

void AudioSystem::Add(Voice& voice) {
    _voices.push_back(&voice);
}

void AudioSystem::Remove(Voice& voice) {
    std::erase(_voices, &voice);
}

void AudioSystem::Refresh(Voice& voice) {
    SoundEmitter& emitter = voice.Emitter();
    Placement placement;
    if (emitter.Spatial().blend > 0) {
        // Without a listener, placed sounds are heard from the origin, facing unrotated.
        Vec3 ears{0};
        Quat facing = NoRotation;
        if (AudioListener* listener = Listener()) {
            ears = listener->Owner().Position();
            facing = listener->Owner().Rotation();
        }
        placement = emitter.Spatial().Place(emitter.Owner().Position(), ears, facing);
    }
    // The factors are linear and multiply: volume 0.5, scale 0.5, an output at -20 dB (0.1) and a
    // placement gain of 1 give 0.025.
    float gain = emitter.Volume() * voice.Scale() * emitter.Output().Gain() * placement.gain;
    voice.Apply(gain, emitter.DevicePitch(), placement.direction);
}

// Returns 0 when there is no device or no source to spare. Sources are made one at a time, only
// when the pool is empty.
unsigned AudioSystem::AcquireSource() {
    if (!Device()) return 0;
    Backend& backend = *_backend;
    if (backend.freeSources.empty() && backend.sourceCount < MostSources) {
        // Clears any earlier error, so the check below speaks of `alGenSources` alone.
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() == AL_NO_ERROR) {
            backend.freeSources.push_back(source);
            backend.sourceCount++;
            alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
            // The mixer may raise a group above 0 dB; OpenAL would otherwise stop at 1.
            alSourcef(source, AL_MAX_GAIN, AudioMixerGroup::DbToGain(AudioMixerGroup::LoudestDb));
        }
    }
    if (backend.freeSources.empty()) {
        // Warns once for each backend, not at every sound that finds the pool empty.
        if (!std::exchange(backend.warnedFull, true))
            Log::Warning("All {} sound sources are busy; further sounds are silent", backend.sourceCount);
        return 0;
    }
    ALuint source = backend.freeSources.back();
    backend.freeSources.pop_back();
    return source;
}

void AudioSystem::Retire(unsigned source, std::vector<unsigned> buffers, std::shared_ptr<const AudioClip> clip,
                         bool fade) {
    if (!_backend || !source) return;
    if (!fade) {
        _backend->Recycle(source, buffers);
        return;
    }
    // The source plays on at gain 0 until `Advance` recycles it; stopping it at once could cut the
    // wave off with a click.
    alSourcef(source, AL_GAIN, 0);
    _backend->retiring.push_back({source, std::move(buffers), std::move(clip), FadeSeconds, FadeFrames});
}

unsigned AudioSystem::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    if (!_backend) return 0;
    auto found = _backend->buffers.find(clip.get());
    if (found != _backend->buffers.end()) {
        if (found->second.clip.lock() == clip) return found->second.name;
        // Another clip that lives where a dead one did.
        alDeleteBuffers(1, &found->second.name);
        _backend->buffers.erase(found);
    }
    ALuint name = 0;
    alGenBuffers(1, &name);
    ALenum format = clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(name, format, clip->Pcm().data(), ALsizei(clip->Pcm().size_bytes()), clip->SampleRate());
    _backend->buffers.emplace(clip.get(), Backend::Buffer{clip, name});
    return name;
}

int AudioSystem::StreamRate() {
    AudioDevice* device = Device();
    return device ? device->SampleRate() : 48000;
}

void AudioSystem::PrepareDraw() {
    // While paused, fades do not run on and a lost device is not noticed until the game resumes.
    if (_paused) return;
    if (_device && !_device->IsConnected()) {
        Log::Info("The sound device went away: the game plays on in silence");
        UseDevice(nullptr);
    }
    float seconds = FrameTime::UnscaledDelta();
    // Walks a copy of the list, so a voice registered during an update does not upset the loop and
    // has its first turn next frame.
    for (Voice* voice : std::vector(_voices)) {
        Log::Guarded([&] {
            Refresh(*voice);
            voice->Update(seconds);
        });
    }
    if (_backend) {
        // Fades end before the sweep, so a clip held only by a retiring source can lose its buffer
        // in the same frame.
        _backend->Advance(seconds);
        _backend->Sweep();
    }
}

void AudioSystem::Pause(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    for (Voice* voice : _voices) voice->SetHeld(paused);
}

void AudioSystem::Quit() {
    CloseDevice();
    // Keeps a late sound from opening the default output again.
    _deviceChosen = true;
}
