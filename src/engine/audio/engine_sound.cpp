/*
 * Keeps a car's engine settings and, while enabled, feeds them to a note that a voice streams.
 * Setters store each value before passing it on, so changes made while disabled reach the next
 * note.
 */
#include "engine/audio/engine_sound.h"

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/voice.h"

EngineSound::EngineSound() : _rpm(shape.idleRpm) {}

EngineSound::~EngineSound() {
    // The voice streams from the note, so it goes first.
    _voice.reset();
}

void EngineSound::SetRpm(float rpm) {
    _rpm = std::max(rpm, 0.f);
    if (_note) _note->SetRpm(_rpm);
}

void EngineSound::SetThrottle(float throttle) {
    _throttle = Clamp01(throttle);
    if (_note) _note->SetThrottle(_throttle);
}

void EngineSound::SetReverseGear(bool on) {
    _reverseGear = on;
    if (_note) _note->SetReverseWhine(_reverseGear && _reversing);
}

void EngineSound::SetReversing(bool on) {
    _reversing = on;
    if (_note) _note->SetReverseWhine(_reverseGear && _reversing);
}

bool EngineSound::IsPlaying() const {
    return _voice && _voice->IsPlaying();
}

void EngineSound::OnEnable() {
    // The stream's callback holds a bare pointer to the note, so an old voice must go before the
    // note it reads is replaced.
    _voice.reset();
    AudioDevice* device = AudioSystem::Current().Device();
    _note = std::make_unique<EngineNote>(device ? device->SampleRate() : 48000, shape);
    _note->SetRpm(_rpm);
    _note->SetThrottle(_throttle);
    _note->SetPitch(Pitch());
    _note->SetReverseWhine(_reverseGear && _reversing);
    // Without this the note would glide up from idle with a closed throttle instead of starting at
    // the stored values.
    _note->Settle();
    _voice = std::make_unique<Voice>(*this);
    _voice->PlayStream([note = _note.get()](std::span<float> out) { note->Render(out); });
}

void EngineSound::OnDisable() {
    _voice.reset();
    _note.reset();
}

void EngineSound::Refresh() {
    // Pitch acts inside the note, as `DevicePitch` stays at 1.
    if (_note) _note->SetPitch(Pitch());
    if (_voice) _voice->Refresh();
}
