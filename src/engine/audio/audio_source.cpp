/*
 * Drives one lasting voice for the source's own clip and a separate voice for each one-shot. The
 * main voice is made on first use and kept; finished one-shot voices are cleared out when the next
 * one-shot starts. `_startTime` holds a position set while the main voice is at rest, until `Play`
 * uses it up or a stop or new clip resets it.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace {

// One counter serves all sources, so two sources never show the same playback number.
std::uint64_t NextPlayback() {
    static std::uint64_t counter = 0;
    return ++counter;
}

}  // namespace

AudioSource::AudioSource() : _playback(NextPlayback()) {}

AudioSource::~AudioSource() = default;

Voice& AudioSource::MainVoice() {
    if (!_voice) _voice = std::make_unique<Voice>(*this);
    return *_voice;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == _clip) return;
    if (_voice) _voice->Stop();
    _clip = std::move(clip);
    _startTime = 0;
    _playback = NextPlayback();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    if (_voice) _voice->SetLoop(loop);
}

void AudioSource::Play() {
    if (!IsLive()) {
        Log::Warning("The sound source on \"{}\" is not active and does not play", Owner().Name());
        return;
    }
    // Taken even when there is no clip, so code that waited on an earlier sound sees that it is no
    // longer current.
    _playback = NextPlayback();
    if (!_clip) return;
    // The start time serves once: after `SetTime(2)` at rest, this play begins at 2 seconds and
    // the next one at 0.
    MainVoice().Play(_clip, _loop, std::exchange(_startTime, 0.f));
}

void AudioSource::Stop() {
    _playback = NextPlayback();
    _startTime = 0;
    if (_voice) _voice->Stop();
    _oneShots.clear();
}

void AudioSource::Pause() {
    if (_voice) _voice->Pause();
    for (auto& voice : _oneShots) voice->Pause();
}

void AudioSource::UnPause() {
    if (_voice) _voice->Resume();
    for (auto& voice : _oneShots) voice->Resume();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) return;
    if (!IsLive()) {
        Log::Warning("The sound source on \"{}\" is not active and does not play", Owner().Name());
        return;
    }
    // Paused voices are not playing either, but they must stay for `UnPause` to find.
    std::erase_if(_oneShots, [](const auto& voice) { return !voice->IsPlaying() && !voice->IsPaused(); });
    // New voices go to the back, so the front one is the oldest: a seventeenth takes the place of
    // the first.
    if (int(_oneShots.size()) >= MostOneShots) _oneShots.erase(_oneShots.begin());
    auto& voice = _oneShots.emplace_back(std::make_unique<Voice>(*this, std::max(volumeScale, 0.f)));
    voice->Play(std::move(clip), false);
}

bool AudioSource::IsPlaying() const {
    return (_voice && _voice->IsPlaying()) ||
           std::ranges::any_of(_oneShots, [](const auto& voice) { return voice->IsPlaying(); });
}

bool AudioSource::IsPaused() const {
    return (_voice && _voice->IsPaused()) ||
           std::ranges::any_of(_oneShots, [](const auto& voice) { return voice->IsPaused(); });
}

float AudioSource::Time() const {
    if (_voice && (_voice->IsPlaying() || _voice->IsPaused())) return _voice->Time();
    return _startTime;
}

void AudioSource::SetTime(float seconds) {
    if (_voice && (_voice->IsPlaying() || _voice->IsPaused()))
        _voice->SetTime(seconds);
    else if (_clip)
        _startTime = std::clamp(seconds, 0.f, _clip->Length());
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Refresh() {
    if (_voice) _voice->Refresh();
    for (auto& voice : _oneShots) voice->Refresh();
}
