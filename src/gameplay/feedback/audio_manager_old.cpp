/*
 * Plays the game's sounds on separate sources for one-shots, a loop, music and tyre squeal, and
 * passes gas-pedal events to the engine simulator. One on/off flag, read through AudioEnabled,
 * gates one-shots, loops and the engine note; music follows it by having its source switched on
 * and off. The music and effects volumes act apart from that flag, as decibels on two exposed
 * mixer parameters. OnCreate must find or make those parameters before it applies the saved
 * volumes.
 */
#include "gameplay/feedback/audio_manager_old.h"

#include <cmath>
#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/engine_sound.h"
#include "engine/audio/volume_fade.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "gameplay/feedback/car_engine_simulator.h"
#include "gameplay/feedback/sound_volume_settings.h"

namespace {

constexpr std::string_view MusicParameter = "MusicVolume";
constexpr std::string_view SfxParameter = "SfxVolume";

}  // namespace

void AudioManagerOld::Inject(Injector& inject) {
    inject.Optional(_settingsManager);
}

void AudioManagerOld::OnCreate() {
    Singleton::OnCreate();
    // A mixer set beforehand is kept; the audio system's own is only the fallback.
    if (!_audioMixer) _audioMixer = &AudioSystem::Current().Mixer();
    // The audio service names the same two buses when it starts; whichever comes first exposes them.
    for (auto [parameter, group] : {std::pair{MusicParameter, "Music"}, {SfxParameter, "Effects"}})
        if (!_audioMixer->GetFloat(parameter))
            _audioMixer->ExposeVolume(_audioMixer->AddGroup(group), std::string(parameter));
    // This has to follow the loop above, which makes sure that both parameters exist before a
    // volume is written to them.
    if (_settingsManager) {
        SetMusicVolume(_settingsManager->MusicVolume());
        SetSfxVolume(_settingsManager->SfxVolume());
    } else {
        Log::Warning("The sound player has no settings to read its volumes from; both stay at 0 dB");
    }
    // Gives the squeal a starting volume from an amount of 1, before the first drift reports one.
    UpdateSkidsVolume(1);
}

// One-shots

void AudioManagerOld::PlayPickUpSound(float volume) {
    PlayOneShot(PickUpSound, volume);
}
void AudioManagerOld::PlayDoorOpenSound(float volume) {
    PlayOneShot(DoorOpen, volume);
}
void AudioManagerOld::PlayDoorCloseSound(float volume) {
    PlayOneShot(DoorClose, volume);
}
void AudioManagerOld::PlayDropOffSound(float volume) {
    PlayOneShot(DropOffSound, volume);
}
void AudioManagerOld::PlayMoneySound(float volume) {
    PlayOneShot(MoneySound, volume);
}
void AudioManagerOld::PlayPickUpPanelSound(float volume) {
    PlayOneShot(PickUpPanelSound, volume);
}
void AudioManagerOld::PlayCollectMoneySound(float volume) {
    PlayOneShot(CollectMoney, volume);
}
void AudioManagerOld::PlayPopUpVanishTextSound(float volume) {
    PlayOneShot(PopUpVanishText, volume);
}
void AudioManagerOld::PlayBeepSound(float volume) {
    PlayOneShot(BeepSound, volume);
}
void AudioManagerOld::PlayMoneyCollectSound(float volume) {
    PlayOneShot(MoneyCollectSound, volume);
}
void AudioManagerOld::PlayRewardedButtonSound(float volume) {
    PlayOneShot(RewardedButton, volume);
}
void AudioManagerOld::PlayCarCrashSound(float volume) {
    PlayOneShot(CarCrash, volume);
}
void AudioManagerOld::PlayFireWorkSound(float volume) {
    PlayOneShot(FireWork, volume);
}
void AudioManagerOld::PlayButtonSound(float volume) {
    PlayOneShot(Button, volume);
}
void AudioManagerOld::PlayCarUnlockSound(float volume) {
    PlayOneShot(CarUnlock, volume);
}
void AudioManagerOld::PlayCarSelectionSound(float volume) {
    PlayOneShot(CarSelection, volume);
}
void AudioManagerOld::PlayFinishSound(float volume) {
    PlayOneShot(FinishSound, volume);
}

void AudioManagerOld::PlayOneShot(const Clip& clip, float volume) {
    PlayAudioClipInternal(_audioSource.Get(), clip, volume);
}

void AudioManagerOld::PlayAudioClipInternal(AudioSource* source, const Clip& clip, float volume) {
    // One-shots, horns and squeals all pass this check, so a sound that is switched off, lacks a
    // source or has no clip is dropped silently.
    if (!AudioEnabled() || !source || !clip) return;
    source->PlayOneShot(clip, volume);
}

void AudioManagerOld::PlayTrainHornSound(AudioSource& source, float volume) {
    // The horn sounds from the caller's source and not from the manager's own, but still obeys the
    // switch.
    PlayAudioClipInternal(&source, TrainHorn, volume);
}

void AudioManagerOld::PlayCarHornSound() {
    if (const Clip* clip = RandomOf(_carHorn)) PlayOneShot(*clip, 0.5f);
}

void AudioManagerOld::PlayCarLightCollisionSound() {
    if (const Clip* clip = RandomOf(lightCollision)) PlayOneShot(*clip, 0.5f);
}

const AudioManagerOld::Clip* AudioManagerOld::RandomOf(const std::vector<Clip>& clips) {
    // Range has to leave out its upper bound: with 3 clips the index may be 0, 1 or 2. The result
    // points into the list, so it is good only while the list is unchanged.
    return clips.empty() ? nullptr : &clips[std::size_t(_random.Range(0, int(clips.size())))];
}

// Loop channel

void AudioManagerOld::PlayLoop(const Clip& clip, float volume) {
    // The AudioEnabled call matters for a second reason: its first run stores the source's own
    // volume before SetVolume below overwrites it.
    if (!AudioEnabled() || !_loopAudioSource) return;
    _loopAudioSource->SetClip(clip);
    _loopAudioSource->SetVolume(volume);
    _loopAudioSource->Play();
}

void AudioManagerOld::PlayReviveSound(float volume) {
    PlayLoop(ReviveCountdown, volume);
}

void AudioManagerOld::StopPlayingLoop() {
    if (!_loopAudioSource) return;
    _loopAudioSource->Stop();
    // PlayLoop left its own volume on the source; this puts back the one stored by AudioEnabled.
    _loopAudioSource->SetVolume(_loopVolume);
}

// Music channel

void AudioManagerOld::PlayMusic(const Clip& track) {
    if (!_musicAudioSource) return;
    _musicAudioSource->SetClip(track);
    // A source that is switched off keeps the track for when the music comes back on.
    if (_musicAudioSource->IsLive()) _musicAudioSource->Play();
}

void AudioManagerOld::SetMenuMusic() {
    PlayMusic(menuMusic);
}

void AudioManagerOld::SetGameplayMusic() {
    PlayMusic(gameplayMusic);
}

void AudioManagerOld::ActivateMusic() {
    if (!AudioEnabled() || !_musicAudioSource) return;
    // PlayMusic starts a track only on a live source, so here the source is enabled before Play.
    _musicAudioSource->SetEnabled(true);
    _musicAudioSource->Play();
}

void AudioManagerOld::DeactivateMusic() {
    if (!_musicAudioSource) return;
    _musicAudioSource->SetEnabled(false);
    _musicAudioSource->Stop();
}

void AudioManagerOld::UpdateBgMusic(bool on) {
    on ? ActivateMusic() : DeactivateMusic();
}

void AudioManagerOld::OnAudioStateChanged(bool on) {
    UpdateBgMusic(on);
}

// Switch

bool AudioManagerOld::AudioEnabled() {
    if (!_audioInitialized) {
        // Runs once, on the first query, to remember the loop source's volume; without a source it
        // remembers 0.
        _audioInitialized = true;
        _loopVolume = _loopAudioSource ? _loopAudioSource->Volume() : 0;
    }
    return _audioEnabled;
}

void AudioManagerOld::SetAudioEnabled(bool enabled) {
    // Sets the flag alone; music and an engine note already running are left as they are, unlike
    // in ToggleAudioState.
    _audioEnabled = enabled;
}

bool AudioManagerOld::ToggleAudioState() {
    const bool wasOn = AudioEnabled();
    // The flag flips before the branches because ActivateMusic asks AudioEnabled and would return
    // at once with the old value.
    _audioEnabled = !wasOn;
    if (wasOn) {
        DeactivateMusic();
        // The engine note is a sound like any other: it falls silent with the switch and comes back with the next
        // press of the gas. The pedal itself is left as it is.
        if (engineSound) engineSound->SetEnabled(false);
    } else {
        ActivateMusic();
    }
    return _audioEnabled;
}

// Mixer

void AudioManagerOld::SetMusicVolume(float volume) {
    // A setting of 0.5 becomes 1, which is 0 dB; a setting of 1 becomes 2, about +6 dB.
    _musicVolume = volume * 2;
    SetMixerGroupVolume(MusicParameter, _musicVolume);
}

void AudioManagerOld::SetSfxVolume(float volume) {
    _sfxVolume = volume * 2;
    SetMixerGroupVolume(SfxParameter, _sfxVolume);
}

void AudioManagerOld::SetMixerGroupVolume(std::string_view parameter, float volume) {
    if (!_audioMixer) return;
    // A negative or missing volume read from an edited save would make no number of decibels: it is silence.
    const float decibels = volume > 0 ? 20 * std::log10(volume) : SilentDb;
    _audioMixer->SetFloat(parameter, decibels);
}

// Engine note

void AudioManagerOld::OnCarSpeedUp() {
    if (!AudioEnabled()) return;
    if (_carEngineSimulator) _carEngineSimulator->PressGasPedal();
    if (engineSound) engineSound->SetEnabled(true);
}

void AudioManagerOld::OnCarSpeedDown() {
    if (!AudioEnabled()) return;
    // Releases the pedal without disabling the engine sound.
    if (_carEngineSimulator) _carEngineSimulator->ReleaseGasPedal();
}

// Tyre squeal

void AudioManagerOld::PlayDriftSound() {
    if (TiresSqueal.empty()) return;
    // A fade still running from the last drift would pull the new squeal down and make
    // UpdateSkidsVolume ignore changes.
    _driftSoundFade.Kill();
    if (_tiresAudioSource) _tiresAudioSource->SetVolume(_driftVolume);
    if (const Clip* clip = RandomOf(TiresSqueal)) PlayAudioClipInternal(_tiresAudioSource.Get(), *clip, _driftVolume);
}

void AudioManagerOld::StopDriftSound() {
    if (!_tiresAudioSource) return;
    // The stored drift volume is untouched, so the next PlayDriftSound can restore it after the
    // fade.
    _driftSoundFade = FadeVolume(*_tiresAudioSource, 0, DriftFadeSeconds);
}

void AudioManagerOld::UpdateSkidsVolume(float amount) {
    // While the squeal fades out, new amounts are ignored so that they do not fight the fade.
    if (_driftSoundFade.IsActive()) return;
    // The sign is dropped and the result is capped at 1: half of LoudestDrift in either direction
    // gives 0.5, twice it gives 1.
    _driftVolume = std::min(std::fabs(amount) / LoudestDrift, 1.f);
    if (_tiresAudioSource) _tiresAudioSource->SetVolume(_driftVolume);
}

void AudioManagerOld::UpdateDriftVolumeWithRotation(float rotation) {
    // Maps 0..360 to a signed angle: 350 becomes -10 and is as loud as 10.
    UpdateSkidsVolume(rotation > 180 ? rotation - 360 : rotation);
}

void AudioManagerOld::UpdateDriftVolumeWithSpeed(float speed) {
    UpdateSkidsVolume(speed);
}
