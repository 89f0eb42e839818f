#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/factory/singleton.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"

class AudioClip;
class AudioMixer;
class AudioSource;
class CarEngineSimulator;
class EngineSound;
class ISoundVolumeSettings;

/// The game's one sound player, kept across scenes: named one-shots on the effects source, a loop channel, the music
/// channel with its menu and gameplay tracks, the tyre squeal that follows drifting, the music and effects volumes
/// from the settings, a global sound switch, and the gas pedal of the engine note. Content hands it its sources and
/// clips; a call whose source or clip is missing plays nothing.
class AudioManagerOld final : public Singleton<AudioManagerOld> {
public:
    using Clip = std::shared_ptr<const AudioClip>;

    /// The slider value that plays at 0 dB: volumes are doubled before they become decibels, so 1 is +6 dB.
    static constexpr float DefaultVolumeValue = 0.5f;
    static constexpr float SilentDb = -80;
    static constexpr float DriftFadeSeconds = 0.15f;
    /// The drift angle or speed at which the squeal is at its loudest.
    static constexpr float LoudestDrift = 15;

    Ref<CarEngineSimulator> _carEngineSimulator;
    /// Switched on by the first `OnCarSpeedUp`.
    Ref<EngineSound> engineSound;
    Ref<AudioSource> _audioSource;
    Ref<AudioSource> _loopAudioSource;
    Ref<AudioSource> _musicAudioSource;
    Ref<AudioSource> _tiresAudioSource;
    /// The engine's mixer when none is given; "MusicVolume" and "SfxVolume" are exposed on it if they are not yet.
    AudioMixer* _audioMixer = nullptr;

    Clip menuMusic, gameplayMusic;
    std::vector<Clip> _carHorn, lightCollision;
    Clip PickUpSound, DoorOpen, DoorClose, DropOffSound, MoneySound, PickUpPanelSound, CollectMoney, PopUpVanishText,
        BeepSound, MoneyCollectSound, RewardedButton, CarCrash, FireWork, Button, CarUnlock, CarSelection, FinishSound,
        TrainHorn, ReviveCountdown;
    std::vector<Clip> TiresSqueal;

    void Inject(Injector& inject) override;

    // One-shots on the effects source, at `volume`, only while sound is enabled.
    void PlayPickUpSound(float volume);
    void PlayDoorOpenSound(float volume);
    void PlayDoorCloseSound(float volume);
    void PlayDropOffSound(float volume);
    void PlayMoneySound(float volume);
    void PlayPickUpPanelSound(float volume);
    void PlayCollectMoneySound(float volume);
    void PlayPopUpVanishTextSound(float volume);
    void PlayBeepSound(float volume);
    void PlayMoneyCollectSound(float volume);
    void PlayRewardedButtonSound(float volume);
    void PlayCarCrashSound(float volume);
    void PlayFireWorkSound(float volume);
    void PlayButtonSound(float volume);
    void PlayCarUnlockSound(float volume);
    void PlayCarSelectionSound(float volume);
    void PlayFinishSound(float volume);
    void PlayOneShot(const Clip& clip, float volume);
    /// Every one-shot ends here.
    void PlayAudioClipInternal(AudioSource* source, const Clip& clip, float volume);
    /// On the train's own source.
    void PlayTrainHornSound(AudioSource& source, float volume);
    /// A random horn, or a random light knock, at half volume.
    void PlayCarHornSound();
    void PlayCarLightCollisionSound();

    // The loop channel.
    void PlayLoop(const Clip& clip, float volume);
    void PlayReviveSound(float volume);
    /// Stops the loop and gives the loop source back the volume it had when the switch was first asked.
    void StopPlayingLoop();

    // The music channel.
    /// Puts the track on and plays it whatever the switch says: a music source that is off stays silent.
    void SetMenuMusic();
    void SetGameplayMusic();
    void ActivateMusic();
    void DeactivateMusic();
    void UpdateBgMusic(bool on);
    void OnAudioStateChanged(bool on);

    // The global switch. It is the player's for this run only: the settings do not keep it.
    bool AudioEnabled();
    void SetAudioEnabled(bool enabled);
    /// Gives the new state.
    bool ToggleAudioState();

    // The mixer. Volumes are 0 to 1, as the settings keep them.
    void SetMusicVolume(float volume);
    void SetSfxVolume(float volume);
    /// 20 log10 of `volume` in decibels, silence for nothing or less.
    void SetMixerGroupVolume(std::string_view parameter, float volume);

    // The engine note's gas pedal.
    void OnCarSpeedUp();
    void OnCarSpeedDown();

    // The tyre squeal.
    void PlayDriftSound();
    void StopDriftSound();
    /// Ignored while the squeal fades out.
    void UpdateSkidsVolume(float amount);
    /// Degrees, 0..360 read as -180..180.
    void UpdateDriftVolumeWithRotation(float rotation);
    void UpdateDriftVolumeWithSpeed(float speed);
    float DriftVolume() const { return _driftVolume; }

    void OnCreate() override;

private:
    void PlayMusic(const Clip& track);
    const Clip* RandomOf(const std::vector<Clip>& clips);

    ISoundVolumeSettings* _settingsManager = nullptr;
    float _musicVolume = 0;
    float _sfxVolume = 0;
    bool _audioInitialized = false;
    bool _audioEnabled = true;
    float _loopVolume = 0;
    Tween _driftSoundFade;
    float _driftVolume = 0;
    /// Which horn or squeal sounds only decorates, so it never draws from the game's generator.
    RandomGenerator _random{0x50a4d01d};
};
