/*
 * Plays one clip or stream through an OpenAL source borrowed from AudioSystem. Play and PlayStream
 * set the state and then call Begin, which fills and starts the source; Update follows it from
 * there, refilling streams and noticing the end of clips. The state is kept apart from the source,
 * so a voice without one still runs on in silence. Detach and Attach use this to carry a voice
 * over to another device. Being held is separate from being paused, so lifting the hold leaves a
 * paused voice paused.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"

namespace {

/// A stream keeps this many blocks queued: about 85 ms at 48 kHz, enough to ride out a slow frame.
constexpr int StreamBlocks = 4;
constexpr int StreamBlockFrames = 1024;

ALint StateOf(unsigned source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

Voice::Voice(SoundEmitter& emitter, float scale) : _system(&AudioSystem::Current()), _emitter(emitter), _scale(scale) {
    _system->Add(*this);
    // A sound started while the game is in the background waits for it to come back.
    _held = _system->IsPaused();
}

Voice::~Voice() {
    if (!_system) return;
    Release(IsSounding());
    _system->Remove(*this);
}

void Voice::Play(std::shared_ptr<const AudioClip> clip, bool loop, float fromSeconds) {
    // Must come before _clip changes, because Release hands the old clip to Retire along with its
    // source. A null clip therefore just stops the voice.
    Stop();
    if (!clip) return;
    _clip = std::move(clip);
    _stream = {};
    _loop = loop;
    _time = std::clamp(double(fromSeconds), 0.0, double(_clip->Length()));
    _state = State::Playing;
    Begin();
}

void Voice::PlayStream(Stream stream) {
    Stop();
    _clip = nullptr;
    _stream = std::move(stream);
    _loop = false;
    _time = 0;
    _state = State::Playing;
    Begin();
}

void Voice::Begin() {
    if (!_system) return;
    _source = _system->AcquireSource();
    if (!_source) return;
    if (_clip) {
        alSourcei(_source, AL_BUFFER, ALint(_system->BufferOf(_clip)));
        alSourcei(_source, AL_LOOPING, _loop ? AL_TRUE : AL_FALSE);
        alSourcef(_source, AL_SEC_OFFSET, float(_time));
    } else {
        // The source may have looped a clip before, and a looping source never reports its queued
        // buffers as processed, so Refill would get none back.
        alSourcei(_source, AL_LOOPING, AL_FALSE);
        _buffers.resize(StreamBlocks);
        alGenBuffers(StreamBlocks, _buffers.data());
        _scratch.resize(StreamBlockFrames);
        int rate = _system->StreamRate();
        for (unsigned buffer : _buffers) {
            _stream(_scratch);
            alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, _scratch.data(), ALsizei(_scratch.size() * sizeof(float)),
                         rate);
        }
        alSourceQueueBuffers(_source, ALsizei(_buffers.size()), _buffers.data());
    }
    _system->Refresh(*this);
    if (!_held && _state == State::Playing) alSourcePlay(_source);
}

void Voice::Detach() {
    if (!_source) return;
    // A clip that has just run out must not start again on the next device.
    if (_clip && _state == State::Playing && !_held && StateOf(_source) == AL_STOPPED) _state = State::Idle;
    // Read while the source still exists, since Release clears it; Begin starts again from here.
    if (_clip) _time = _state == State::Idle ? 0 : Time();
    _pauseFade = -1;
    Release(false);
}

void Voice::Attach() {
    if (_state != State::Idle) Begin();
}

void Voice::Stop() {
    if (_state == State::Idle && !_source) return;
    Release(IsSounding());
    _state = State::Idle;
    _time = 0;
    _pauseFade = -1;
}

bool Voice::IsSounding() const {
    return _source && !_held && (_state == State::Playing || _pauseFade >= 0);
}

void Voice::Release(bool fade) {
    if (_source && _system) _system->Retire(_source, std::move(_buffers), _clip, fade);
    _source = 0;
    _buffers.clear();
}

void Voice::Pause() {
    if (_state != State::Playing) return;
    _time = Time();
    _state = State::Paused;
    if (!_source || _held) return;
    // The gain falls to nothing first; the source pauses once the device has mixed that.
    alSourcef(_source, AL_GAIN, 0);
    // Both the time and two updates must pass. A single slow frame can use up the whole fade, but
    // the source still waits for the next Update.
    _pauseFade = AudioSystem::FadeSeconds;
    _pauseFrames = 2;
}

void Voice::Resume() {
    if (_state != State::Paused) return;
    _state = State::Playing;
    if (!_source) return;
    // While the fade runs the source has not paused yet, and alSourcePlay on a playing source
    // would start it over. Restoring the gain is enough then, and the state is already Playing so
    // that Apply does not mute it.
    bool stillFading = _pauseFade >= 0;
    _pauseFade = -1;
    if (_system) _system->Refresh(*this);
    if (!stillFading && !_held) alSourcePlay(_source);
}

void Voice::SetLoop(bool loop) {
    _loop = loop;
    if (_source && _clip) alSourcei(_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void Voice::SetTime(float seconds) {
    if (!_clip) return;
    _time = std::clamp(double(seconds), 0.0, double(_clip->Length()));
    if (_source) alSourcef(_source, AL_SEC_OFFSET, float(_time));
}

void Voice::Refresh() {
    if (_system) _system->Refresh(*this);
}

bool Voice::IsPlaying() const {
    if (_state != State::Playing) return false;
    // A clip whose source has stopped counts as over even before Update makes the voice idle. A
    // stopped stream does not: it has only run dry.
    return !_source || !_clip || _held || StateOf(_source) != AL_STOPPED;
}

float Voice::Time() const {
    if (_source && _clip && _state != State::Idle) {
        float seconds = 0;
        alGetSourcef(_source, AL_SEC_OFFSET, &seconds);
        return seconds;
    }
    return float(_time);
}

void Voice::Apply(float gain, float pitch, Vec3 direction) {
    // Kept even without a source, because Update moves silent clips on at this pitch.
    _pitch = pitch;
    if (!_source) return;
    alSourcef(_source, AL_GAIN, _state == State::Playing ? gain : 0);
    alSourcef(_source, AL_PITCH, _stream ? 1 : std::clamp(pitch, 0.05f, 4.f));
    // OpenAL looks down -z.
    alSource3f(_source, AL_POSITION, direction.x, direction.y, -direction.z);
}

void Voice::Update(float realSeconds) {
    if (_held) return;
    if (_pauseFade >= 0) {
        _pauseFade -= realSeconds;
        if (--_pauseFrames <= 0 && _pauseFade <= 0) {
            alSourcePause(_source);
            _pauseFade = -1;
        }
    }
    if (_state != State::Playing) return;
    if (_stream) {
        _time += realSeconds;
        if (_source) Refill();
        return;
    }
    if (_source) {
        // A looping source does not stop by itself, so this is a clip that reached its end.
        if (StateOf(_source) == AL_STOPPED) {
            _state = State::Idle;
            _time = 0;
            Release(false);
        }
        return;
    }
    // In silence the voice keeps the clip's time itself.
    _time += realSeconds * std::max(_pitch, 0.f);
    double length = _clip ? _clip->Length() : 0;
    if (_time < length) return;
    if (_loop && length > 0) {
        // Keeps the overshoot: 4.5 s into a 2 s clip becomes 0.5 s. The length test above avoids a
        // division by zero.
        _time = std::fmod(_time, length);
    } else {
        _state = State::Idle;
        _time = 0;
    }
}

void Voice::Refill() {
    ALint processed = 0;
    alGetSourcei(_source, AL_BUFFERS_PROCESSED, &processed);
    int rate = _system->StreamRate();
    for (; processed > 0; processed--) {
        ALuint buffer = 0;
        // Buffers come back oldest first and rejoin at the end, so the blocks stay in order.
        alSourceUnqueueBuffers(_source, 1, &buffer);
        _stream(_scratch);
        alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, _scratch.data(), ALsizei(_scratch.size() * sizeof(float)), rate);
        alSourceQueueBuffers(_source, 1, &buffer);
    }
    // After a stall the queue may have run dry, which stops the source.
    if (StateOf(_source) != AL_PLAYING) alSourcePlay(_source);
}

void Voice::SetHeld(bool held) {
    _held = held;
    if (!_source) return;
    if (held) {
        if (_state == State::Playing || _pauseFade >= 0) alSourcePause(_source);
        // The source is already paused, so a fade under way has nothing left to do.
        _pauseFade = -1;
    } else if (_state == State::Playing) {
        alSourcePlay(_source);
    }
}
