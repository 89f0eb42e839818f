#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"

class AudioClip;
class AudioSystem;
class SoundEmitter;

/// One sound as the device plays it: a clip, or a stream that is made as it plays. The emitter that owns it gives the
/// volume and the place. Without a device the voice keeps time in silence, so that whatever waits for a sound to end
/// behaves the same. Stopping and pausing fade over a few milliseconds instead of cutting the wave.
class Voice {
public:
    /// Fills the next mono samples at the device's rate.
    using Stream = std::function<void(std::span<float>)>;

    /// `scale` multiplies the emitter's volume, for one-shots.
    explicit Voice(SoundEmitter& emitter, float scale = 1);
    Voice(const Voice&) = delete;
    ~Voice();

    void Play(std::shared_ptr<const AudioClip> clip, bool loop, float fromSeconds = 0);
    void PlayStream(Stream stream);
    void Stop();
    void Pause();
    void Resume();
    void SetLoop(bool loop);
    void SetTime(float seconds);
    /// Hears the emitter's settings at once, rather than at the frame's end.
    void Refresh();

    /// False once stopped, paused or at the end of a clip that does not loop.
    bool IsPlaying() const;
    bool IsPaused() const { return _state == State::Paused; }
    /// Seconds into the clip, or since a stream began.
    float Time() const;
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    SoundEmitter& Emitter() const { return _emitter; }
    float Scale() const { return _scale; }

private:
    friend class AudioSystem;

    enum class State { Idle, Playing, Paused };

    /// From the audio system, every frame and whenever a setting changed.
    void Apply(float gain, float pitch, Vec3 direction);
    void Update(float realSeconds);
    void SetHeld(bool held);
    /// The device is mixing it, so cutting it off would click.
    bool IsSounding() const;
    /// Gives the device's source back; the voice is silent from then on.
    void Release(bool fade);
    void Refill();
    void Begin();
    /// Lets go of the device, keeping the voice's place in its sound.
    void Detach();
    /// Takes up its sound again on the system's present device.
    void Attach();

    AudioSystem* _system;
    SoundEmitter& _emitter;
    float _scale;
    State _state = State::Idle;
    std::shared_ptr<const AudioClip> _clip;
    Stream _stream;
    bool _loop = false;
    /// Kept in silence, or since a stream began.
    double _time = 0;
    float _pitch = 1;
    /// The application is in the background.
    bool _held = false;
    /// A pause waits for its fade.
    float _pauseFade = -1;
    int _pauseFrames = 0;
    unsigned _source = 0;
    std::vector<unsigned> _buffers;
    std::vector<float> _scratch;
};
