/*
 * Exercises the sound player through its public calls and reads the result from its audio sources,
 * the mixer and the rendered output. Each test may fill in saved volumes and a `setUp` hook, then
 * calls `Start()` to get a player; clips and volumes meant for the start must therefore be set
 * before that call. Effects, music, the revive loop, the tyre squeal and the engine note are
 * checked on their own sources, and one on/off switch governs them together.
 */
#include "gameplay/feedback/audio_manager_old.h"

#include "engine/audio/audio_mixer_group.h"
#include "sound_player_fixture.h"

using testing::FloatNear;

namespace {

using Clip = AudioManagerOld::Clip;
using Play = void (AudioManagerOld::*)(float);

}  // namespace

TEST_F(SoundPlayerTest, StartsAtTheSavedVolumesWhereHalfIsZeroDecibelsAndTheTopIsPlusSix) {
    volumes.music = 0.5f, volumes.sfx = 0.25f;
    AudioManagerOld& player = Start();
    EXPECT_THAT(Db("MusicVolume"), FloatNear(0, 1e-4f));
    EXPECT_THAT(Db("SfxVolume"), FloatNear(-6.02f, 0.01f));
    // The level is 20·log10(2 × volume): 0.05 gives 20·log10(0.1) = -20 dB and 1 gives +6.02 dB.
    // Zero has no logarithm, so it ends at the -80 dB floor, as do negative volumes and NaN.
    for (auto [volume, decibels] :
         {std::pair{0.f, -80.f}, {0.5f, 0.f}, {1.f, 6.02f}, {0.05f, -20.f}, {-0.3f, -80.f}, {float(NAN), -80.f}}) {
        SCOPED_TRACE(volume);
        player.SetMusicVolume(volume);
        player.SetSfxVolume(volume);
        EXPECT_THAT(Db("MusicVolume"), FloatNear(decibels, 0.01f));
        EXPECT_THAT(Db("SfxVolume"), FloatNear(decibels, 0.01f));
    }
    // The parameters are the buses the sources play through.
    EXPECT_EQ(&player._musicAudioSource->Output(), AudioSystem::Current().Mixer().FindGroup("Music"));
    // The last volume set in the loop was NaN, so the effects bus is still at the floor here.
    EXPECT_THAT(AudioSystem::Current().Mixer().FindGroup("Effects")->VolumeDb(), FloatNear(-80, 0.01f));
}

TEST_F(SoundPlayerTest, EachNamedEffectPlaysItsOwnClip) {
    AudioManagerOld& player = Start();
    // Pairs each play method with the clip field it must read, both as member pointers, so one
    // loop can cover them. A new effect needs a row here to be tested.
    const std::pair<Play, Clip AudioManagerOld::*> effects[] = {
        {&AudioManagerOld::PlayPickUpSound, &AudioManagerOld::PickUpSound},
        {&AudioManagerOld::PlayDoorOpenSound, &AudioManagerOld::DoorOpen},
        {&AudioManagerOld::PlayDoorCloseSound, &AudioManagerOld::DoorClose},
        {&AudioManagerOld::PlayDropOffSound, &AudioManagerOld::DropOffSound},
        {&AudioManagerOld::PlayMoneySound, &AudioManagerOld::MoneySound},
        {&AudioManagerOld::PlayPickUpPanelSound, &AudioManagerOld::PickUpPanelSound},
        {&AudioManagerOld::PlayCollectMoneySound, &AudioManagerOld::CollectMoney},
        {&AudioManagerOld::PlayPopUpVanishTextSound, &AudioManagerOld::PopUpVanishText},
        {&AudioManagerOld::PlayBeepSound, &AudioManagerOld::BeepSound},
        {&AudioManagerOld::PlayMoneyCollectSound, &AudioManagerOld::MoneyCollectSound},
        {&AudioManagerOld::PlayRewardedButtonSound, &AudioManagerOld::RewardedButton},
        {&AudioManagerOld::PlayCarCrashSound, &AudioManagerOld::CarCrash},
        {&AudioManagerOld::PlayFireWorkSound, &AudioManagerOld::FireWork},
        {&AudioManagerOld::PlayButtonSound, &AudioManagerOld::Button},
        {&AudioManagerOld::PlayCarUnlockSound, &AudioManagerOld::CarUnlock},
        {&AudioManagerOld::PlayCarSelectionSound, &AudioManagerOld::CarSelection},
        {&AudioManagerOld::PlayFinishSound, &AudioManagerOld::FinishSound},
    };
    AudioSource& effectsSource = *player._audioSource;
    for (std::size_t i = 0; i < std::size(effects); i++) {
        SCOPED_TRACE(i);
        auto [play, clip] = effects[i];
        // Only this effect has a clip, so a call that reached for another would play nothing.
        player.*clip = Tone(0.2f);
        (player.*play)(0.5f);
        EXPECT_TRUE(effectsSource.IsPlaying());
        // Without the stop, this tone could still be sounding in the next round and hide an effect
        // that plays nothing.
        effectsSource.Stop();
        player.*clip = nullptr;
    }
}

TEST_F(SoundPlayerTest, AOneShotIsHeardAtItsVolumeThroughTheEffectsBus) {
    volumes.sfx = 0.25f;  // -6 dB
    setUp = [](AudioManagerOld& player) { player.CarCrash = Tone(0.5f, 0.4f); };
    AudioManagerOld& player = Start();
    player.PlayCarCrashSound(1);
    // Listening for 0.6 s outlasts the 0.5 s clip, so one shot does not run into the next
    // measurement.
    const float full = Peak(Listen(0.6f));
    // The later peaks are divided by this one, so it has to be clearly above silence.
    ASSERT_GT(full, 0.05f);
    player.PlayCarCrashSound(0.5f);
    EXPECT_THAT(Peak(Listen(0.6f)) / full, FloatNear(0.5f, 0.02f));
    player.SetSfxVolume(1);  // +6 dB: four times as loud as -6 dB
    player.PlayCarCrashSound(0.5f);
    // From -6.02 to +6.02 dB is a gain of four, and the shot itself is played at half volume: 4 ×
    // 0.5 = 2 times the first peak.
    EXPECT_THAT(Peak(Listen(0.6f)) / full, FloatNear(2, 0.06f));
    player.SetMusicVolume(0);
    player.PlayCarCrashSound(0.5f);
    EXPECT_THAT(Peak(Listen(0.6f)) / full, FloatNear(2, 0.06f)) << "the music bus is another";
}

TEST_F(SoundPlayerTest, WithTheSwitchOffNothingPlaysButTheVolumesStillApply) {
    // Clips are given for the sounds tried below, so that their silence comes from the switch and
    // not from an empty field.
    setUp = [](AudioManagerOld& player) {
        player.CarCrash = player.TrainHorn = player.ReviveCountdown = Tone(0.5f);
        player.TiresSqueal = {Tone(0.5f)};
        player._carHorn = {Tone(0.5f)};
        player.menuMusic = Tone(2);
    };
    AudioManagerOld& player = Start();
    player.SetMenuMusic();
    Step();
    ASSERT_TRUE(player._musicAudioSource->IsPlaying());

    // The toggle returns the new state, so false means that sound is now off.
    EXPECT_FALSE(player.ToggleAudioState());
    EXPECT_FALSE(player.AudioEnabled());
    EXPECT_FALSE(player._musicAudioSource->IsPlaying());
    player.PlayCarCrashSound(1);
    player.PlayCarHornSound();
    player.PlayReviveSound(1);
    player.PlayDriftSound();
    player.OnCarSpeedUp();
    EXPECT_FALSE(player._audioSource->IsPlaying());
    EXPECT_FALSE(player._loopAudioSource->IsPlaying());
    EXPECT_FALSE(player._tiresAudioSource->IsPlaying());
    EXPECT_FALSE(player._carEngineSimulator->IsGasPedalPressed());
    EXPECT_FALSE(player.engineSound->IsEnabled());
    player.SetMusicVolume(1);
    // Volume 1 reaches the mixer even though nothing is playing: 20·log10(2) = 6.02 dB.
    EXPECT_THAT(Db("MusicVolume"), FloatNear(6.02f, 0.01f));

    EXPECT_TRUE(player.ToggleAudioState());
    EXPECT_TRUE(player._musicAudioSource->IsPlaying()) << "the music comes back with the switch";
    player.PlayCarCrashSound(1);
    EXPECT_TRUE(player._audioSource->IsPlaying());
}

TEST_F(SoundPlayerTest, SwitchingOffSilencesTheEngineNoteAndLeavesThePedalAsItWas) {
    AudioManagerOld& player = Start();
    player.OnCarSpeedUp();
    StepSeconds(0.5f);
    ASSERT_TRUE(player.engineSound->IsPlaying());
    ASSERT_TRUE(player._carEngineSimulator->IsGasPedalPressed());

    player.ToggleAudioState();
    EXPECT_FALSE(player.engineSound->IsPlaying());
    // Speed changes are dropped while sound is off, so this release is lost and the pedal stays
    // down.
    player.OnCarSpeedDown();
    EXPECT_TRUE(player._carEngineSimulator->IsGasPedalPressed()) << "the pedal is not touched while sound is off";

    player.ToggleAudioState();
    // Unlike the music, the engine note does not resume with the switch, even though the pedal
    // still counts as pressed.
    EXPECT_FALSE(player.engineSound->IsPlaying()) << "until the gas is pressed again";
    player.OnCarSpeedDown();
    EXPECT_FALSE(player._carEngineSimulator->IsGasPedalPressed());
    player.OnCarSpeedUp();
    EXPECT_TRUE(player.engineSound->IsPlaying());
}

TEST_F(SoundPlayerTest, TheMusicChannelKeepsItsTrackWhileItIsOff) {
    setUp = [](AudioManagerOld& player) {
        player.menuMusic = Tone(3, 0.4f, 300);
        player.gameplayMusic = Tone(3, 0.4f, 600);
    };
    AudioManagerOld& player = Start();
    AudioSource& music = *player._musicAudioSource;
    player.SetMenuMusic();
    EXPECT_EQ(music.Clip(), player.menuMusic);
    EXPECT_TRUE(music.IsPlaying());
    // Silences the music channel alone; the tests of the main switch go through
    // `ToggleAudioState`.
    player.UpdateBgMusic(false);
    EXPECT_FALSE(music.IsPlaying());
    // Choosing a track on a silent channel only changes the clip, which is what starts when the
    // channel is switched on again.
    player.SetGameplayMusic();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(log.Contains("does not play")) << "a silent channel is no fault";
    player.OnAudioStateChanged(true);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.Clip(), player.gameplayMusic);
}

TEST_F(SoundPlayerTest, TheLoopGetsBackTheVolumeItHadWhenTheSwitchWasFirstAsked) {
    loopVolume = 0.8f;
    setUp = [](AudioManagerOld& player) { player.ReviveCountdown = Tone(1); };
    {
        AudioManagerOld& player = Start();
        // Stopping the loop writes the recorded volume back to the source. With nothing recorded
        // yet that is 0, although the source was set up at 0.8.
        player.StopPlayingLoop();
        EXPECT_FLOAT_EQ(player._loopAudioSource->Volume(), 0) << "nothing was recorded before the first question";
        // The first player is destroyed and a frame is run, so that the second half starts with a
        // player that has recorded nothing.
        player.Owner().Destroy();
        Step();
    }
    AudioManagerOld& player = Start();
    // This question records the source's 0.8. It has to come before the revive sound, which sets
    // the same source to 0.25.
    EXPECT_TRUE(player.AudioEnabled());
    player.PlayReviveSound(0.25f);
    EXPECT_TRUE(player._loopAudioSource->IsPlaying());
    EXPECT_TRUE(player._loopAudioSource->Loop());
    EXPECT_FLOAT_EQ(player._loopAudioSource->Volume(), 0.25f);
    // Longer than the 1 s clip, so only a looping source is still playing.
    StepSeconds(1.5f);
    EXPECT_TRUE(player._loopAudioSource->IsPlaying()) << "it loops until stopped";
    player.StopPlayingLoop();
    EXPECT_FALSE(player._loopAudioSource->IsPlaying());
    EXPECT_FLOAT_EQ(player._loopAudioSource->Volume(), 0.8f);
}

TEST_F(SoundPlayerTest, TheSquealFollowsTheDriftAndIgnoresItWhileFadingOut) {
    setUp = [](AudioManagerOld& player) { player.TiresSqueal = {Tone(1), Tone(1, 0.3f)}; };
    AudioManagerOld& player = Start();
    AudioSource& tyres = *player._tiresAudioSource;
    EXPECT_FLOAT_EQ(tyres.Volume(), 1.f / 15) << "set up for a drift of 1";
    // Volume is the drift angle over 15, held at 1. Angles wrap, so 350 counts as 10 degrees and
    // gives 10/15, while 190 counts as 170 and is capped; -3 counts as 3 and gives 0.2.
    for (auto [rotation, volume] : {std::pair{7.5f, 0.5f}, {350.f, 10.f / 15}, {190.f, 1.f}, {-3.f, 0.2f}}) {
        player.UpdateDriftVolumeWithRotation(rotation);
        EXPECT_FLOAT_EQ(tyres.Volume(), volume) << rotation;
    }
    player.UpdateDriftVolumeWithSpeed(30);
    EXPECT_FLOAT_EQ(player.DriftVolume(), 1);

    // 12 / 15 = 0.8, the level the fade below starts from.
    player.UpdateSkidsVolume(12);
    player.PlayDriftSound();
    EXPECT_TRUE(tyres.IsPlaying());
    EXPECT_FLOAT_EQ(tyres.Volume(), 0.8f);
    player.StopDriftSound();
    StepSeconds(0.05f);
    // Arrives 0.05 s into the fade. If it were accepted, the squeal would jump back to full volume
    // while dying away.
    player.UpdateSkidsVolume(15);
    EXPECT_LT(tyres.Volume(), 0.8f);
    EXPECT_FLOAT_EQ(player.DriftVolume(), 0.8f) << "ignored during the fade";
    StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(tyres.Volume(), 0);
    // The fade has ended by now, so the same call takes effect: 15 / 15 = 1.
    player.UpdateSkidsVolume(15);
    EXPECT_FLOAT_EQ(tyres.Volume(), 1);

    // A new squeal during a fade cuts the fade short.
    player.StopDriftSound();
    StepSeconds(0.05f);
    player.PlayDriftSound();
    // The fade above was done within 0.2 s, so a fade left running would have brought the volume
    // to 0 by now.
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(tyres.Volume(), 1);
}

TEST_F(SoundPlayerTest, TheGasPedalFollowsTheCar) {
    AudioManagerOld& player = Start();
    EXPECT_FALSE(player.engineSound->IsEnabled());
    // A release before any press must not switch the note on.
    player.OnCarSpeedDown();
    EXPECT_FALSE(player.engineSound->IsEnabled()) << "the note starts with the first press";
    player.OnCarSpeedUp();
    EXPECT_TRUE(player._carEngineSimulator->IsGasPedalPressed());
    EXPECT_TRUE(player.engineSound->IsPlaying());
    player.OnCarSpeedDown();
    EXPECT_FALSE(player._carEngineSimulator->IsGasPedalPressed());
    EXPECT_TRUE(player.engineSound->IsPlaying()) << "the engine idles on";
}

TEST_F(SoundPlayerTest, APlayerWithoutSourcesPlaysNothingAndBreaksNothing) {
    // Taken straight from `Instance()` without `Start()`, so the player has none of the sources
    // the fixture would give it.
    Ref<AudioManagerOld> player = AudioManagerOld::Instance();
    ASSERT_TRUE(player);
    player->PlayCarCrashSound(0.5f);
    player->PlayCarHornSound();
    player->PlayDriftSound();
    player->StopDriftSound();
    player->PlayReviveSound(1);
    player->StopPlayingLoop();
    player->SetGameplayMusic();
    player->OnCarSpeedUp();
    // The switch still works without sources and goes from on to off.
    EXPECT_FALSE(player->ToggleAudioState());
    Step();
    EXPECT_EQ(AudioManagerOld::Instance(), player);
}
