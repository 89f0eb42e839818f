/*
 * Plays generated clips through the audio manager and checks cooldowns, fades, pooled handles,
 * group stops and volumes by stepping the engine. Start must run first in each manager test: it
 * supplies the settings, initialises the manager and fills in the three tracks. Playing returns a
 * pooled handle, and the tests look up its source to read volume and routing, while the active
 * count shows when handles are freed. Times in the tests are chosen just before or after a
 * cooldown, a fade or the end of a clip.
 */
#include "services/audio/audio_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/frame_time.h"
#include "services/configs/config_collection.h"
#include "services/configs/config_provider.h"
#include "support/engine_test.h"

using namespace Game::Audio;
using testing::FloatNear;

namespace {

std::shared_ptr<const AudioClip> Clip(std::string name, float seconds) {
    // One channel at 48,000 samples a second: a clip of 2 s gets 96,000 samples, so its length is
    // exactly the time asked for.
    return AudioClip::Make(std::move(name), 48000, 1, std::vector<float>(std::size_t(seconds * 48000), 0.1f));
}

class AudioManagerTest : public EngineTest {
protected:
    void Start(bool useMixer = true) {
        auto collection = std::make_shared<Velmora::Configs::ConfigCollection>();
        auto config = std::make_unique<AudioConfig>();
        config->UseMixer = useMixer;
        config->MixerGroups = {{AudioTrackGroup::Music, "MusicVolume"}, {AudioTrackGroup::Sfx, "SfxVolume"}};
        collection->Configs.push_back(std::move(config));
        // The settings are indexed and bound before the manager is injected and initialised, so
        // that it can find its AudioConfig when it starts.
        provider.Index(collection);
        Engine::Services().BindExisting(provider);
        Engine::Services().Inject(audio);
        Await(audio.Initialize());
        coin.clip = Clip("coin", 2);
        coin.group = AudioTrackGroup::Sfx;
        // Siren and song keep the default volume of 1, so a reading of 0.8 points to the coin.
        coin.volume = 0.8f;
        siren.clip = Clip("siren", 1);
        siren.group = AudioTrackGroup::Sfx;
        song.clip = Clip("song", 3);
        song.group = AudioTrackGroup::Music;
    }

    AudioSource& Source(IAudioSourceHandle* handle) { return audio.SourceOf(*handle); }

    Velmora::Configs::ConfigProvider provider;
    AudioManager audio;
    // Playing and stopping go through the interface; audio itself is used for what the tests read
    // from the class, such as ActiveCount.
    IAudioManager& sound = audio;
    DefaultAudioTrack coin, siren, song;
    AudioMixer& mixer = AudioSystem::Current().Mixer();
};

TEST_F(AudioManagerTest, OneShotsWaitOutTheirCooldownInGameTime) {
    Start();
    // NAN leaves the fade unset, and 1.f is the cooldown in seconds.
    ASSERT_NE(sound.PlayOnce(coin, NAN, Ease::Linear, 1.f, 1), nullptr);
    StepSeconds(0.5f);
    EXPECT_EQ(sound.PlayOnce(coin, NAN, Ease::Linear, 1.f, 1), nullptr);
    EXPECT_EQ(audio.ActiveCount(), 1);
    // 1.1 s after the first play the cooldown of 1 s is over, while the first coin, 2 s long, is
    // still sounding.
    StepSeconds(0.6f);
    EXPECT_NE(sound.PlayOnce(coin, NAN, Ease::Linear, 1.f, 1), nullptr);
    // Without a cooldown every call plays.
    EXPECT_NE(sound.PlayOnce(coin), nullptr);
    EXPECT_NE(sound.PlayOnce(coin), nullptr);
    // Two plays with a cooldown and two without; the refused one took no handle.
    EXPECT_EQ(audio.ActiveCount(), 4);
}

TEST_F(AudioManagerTest, AOneShotFadesInAndOutAndIsFreeWhenItsClipEnds) {
    Start();
    // The clip lasts 2 s with fades of 0.5 s towards a volume of 0.8. At 0.25 s it is halfway up,
    // near 0.4; at 1.45 s it is full; at 1.75 s it is inside the fade out that began at 1.5 s; at
    // 2.1 s it is over and the handle is free.
    IAudioSourceHandle* handle = sound.PlayOnce(coin, 0.5f, Ease::Linear, NAN, 1);
    AudioSource& source = Source(handle);
    EXPECT_FLOAT_EQ(source.Volume(), 0);
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.25f);
    EXPECT_THAT(source.Volume(), FloatNear(0.4f, 0.05f));
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.8f);
    StepSeconds(0.3f);
    EXPECT_LT(source.Volume(), 0.8f);
    EXPECT_EQ(audio.ActiveCount(), 1);
    StepSeconds(0.35f);
    EXPECT_EQ(audio.ActiveCount(), 0);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioManagerTest, TheAutomaticStopRunsInRealTimeWhileTheCooldownWaitsForTheGame) {
    Start();
    // Stops game time while real time runs on. The siren of 1 s has ended after 1.1 s, but its
    // cooldown of 0.5 s has not moved, so the next play is refused.
    FrameTime::SetScale(0);
    ASSERT_NE(sound.PlayOnce(siren, NAN, Ease::Linear, 0.5f, 1), nullptr);
    StepSeconds(1.1f);
    EXPECT_EQ(audio.ActiveCount(), 0);
    EXPECT_EQ(sound.PlayOnce(siren, NAN, Ease::Linear, 0.5f, 1), nullptr);
    // The scale is static state, so it is put back for the code that runs next.
    FrameTime::SetScale(1);
}

TEST_F(AudioManagerTest, StoppingWithoutFadeFreesTheHandleAtOnce) {
    Start();
    IAudioSourceHandle* handle = sound.PlayLoop(song);
    EXPECT_TRUE(Source(handle).Loop());
    auto stop = sound.Stop(handle);
    EXPECT_TRUE(stop.IsCompleted());
    EXPECT_EQ(audio.ActiveCount(), 0);
    // Stopping a handle that is already free is allowed and completes at once.
    EXPECT_TRUE(sound.Stop(handle).IsCompleted());
}

TEST_F(AudioManagerTest, AFadeThatEndsAfterItsHandleWasReusedLeavesTheNewSoundAlone) {
    Start();
    IAudioSourceHandle* first = sound.PlayLoop(song);
    auto fading = sound.Stop(first, 1.f);
    StepSeconds(0.3f);
    // Cuts the sound 0.3 s into its fade of 1 s, which frees the handle while the fade's task is
    // still pending.
    auto cut = sound.Stop(first);
    EXPECT_TRUE(cut.IsCompleted());
    IAudioSourceHandle* second = sound.PlayLoop(siren);
    // If another handle came back, the checks below would prove nothing about reuse, so the test
    // ends here.
    ASSERT_EQ(second, first) << "the pool hands the free handle out again";
    // Reaches 1.3 s, past the moment at which the old fade would have ended. Had it still acted on
    // the handle, the siren would be silent or stopped.
    StepSeconds(1.f);
    EXPECT_TRUE(fading.IsCompleted());
    EXPECT_EQ(audio.ActiveCount(), 1);
    EXPECT_TRUE(Source(second).IsPlaying());
    EXPECT_FLOAT_EQ(Source(second).Volume(), 1);
    EXPECT_EQ(second->Track(), &siren);
}

TEST_F(AudioManagerTest, StoppingAGroupFadesItsSoundsOneAfterAnother) {
    Start();
    sound.PlayLoop(coin);
    sound.PlayLoop(siren);
    IAudioSourceHandle* music = sound.PlayLoop(song);
    auto stop = sound.StopGroup(AudioTrackGroup::Sfx, 0.5f);
    // At 0.6 s the first fade of 0.5 s is over and the second is running, which leaves one effect
    // and the music. At 1.1 s both effects are gone. Fading them together would have finished
    // already.
    StepSeconds(0.6f);
    EXPECT_FALSE(stop.IsCompleted());
    EXPECT_EQ(audio.ActiveCount(), 2);
    StepSeconds(0.5f);
    EXPECT_TRUE(stop.IsCompleted());
    EXPECT_EQ(audio.ActiveCount(), 1);
    EXPECT_TRUE(Source(music).IsPlaying());
}

TEST_F(AudioManagerTest, GroupVolumesAreMixerDecibelsUnderTheSettingsParameters) {
    Start();
    IAudioSourceHandle* music = sound.PlayLoop(song);
    IAudioSourceHandle* effect = sound.PlayLoop(coin);
    // The sounds go through the buses that the volume settings name.
    EXPECT_EQ(&Source(music).Output(), mixer.FindGroup("Master/Music"));
    // The coin plays through a group one level below Master/Effects, not through that group
    // directly.
    EXPECT_EQ(Source(effect).Output().Parent(), mixer.FindGroup("Master/Effects"));

    // Decibels are 20 times the base-10 logarithm of the value, so 0.5 gives about -6.02. A 2 is
    // held at 1, which gives 0. A 0.00005 would give about -86 and is raised to the floor of -80,
    // which also stands for 0.
    for (auto [value, decibels] : {std::pair{0.f, -80.f}, {0.5f, -6.0206f}, {2.f, 0.f}, {0.00005f, -80.f}}) {
        audio.SetGroupVolume(AudioTrackGroup::Music, value);
        EXPECT_THAT(*mixer.GetFloat("MusicVolume"), FloatNear(decibels, 0.001f)) << value;
    }
    // The settings name no parameter for UI, so the call must leave the effects' parameter and the
    // playing source as they were.
    audio.SetGroupVolume(AudioTrackGroup::UI, 0.1f);
    EXPECT_FLOAT_EQ(*mixer.GetFloat("SfxVolume"), 0);
    EXPECT_FLOAT_EQ(Source(effect).Volume(), 0.8f);
}

TEST_F(AudioManagerTest, WithoutAMixerGroupVolumesScaleTheSources) {
    Start(false);
    audio.SetGroupVolume(AudioTrackGroup::Sfx, 0.5f);
    IAudioSourceHandle* effect = sound.PlayLoop(coin);
    IAudioSourceHandle* music = sound.PlayLoop(song);
    // The track's 0.8 times the group's 0.5, which was set before the sound began. The later 0.25
    // reaches the source while it plays and gives 0.2.
    EXPECT_FLOAT_EQ(Source(effect).Volume(), 0.4f);
    audio.SetGroupVolume(AudioTrackGroup::Sfx, 0.25f);
    EXPECT_FLOAT_EQ(Source(effect).Volume(), 0.2f);
    EXPECT_FLOAT_EQ(Source(music).Volume(), 1);
}

TEST(RandomizedAudioTrack, NeverPicksTheSameClipTwiceInARow) {
    RandomizedAudioTrack track;
    // A track without clips gives null.
    EXPECT_EQ(track.Clip(), nullptr);
    track.clips = {Clip("a", 0.1f), Clip("b", 0.1f), Clip("c", 0.1f)};
    auto previous = track.Clip();
    for (int i = 0; i < 50; i++) {
        auto next = track.Clip();
        // Each pick is compared with the one just before it; an older clip may well come back.
        ASSERT_NE(next, previous);
        previous = next;
    }
    track.clips.resize(2);
    // A fresh track has no previous pick, so its first choice is free. With two clips, not
    // repeating forces them to alternate, and the third pick equals the first.
    RandomizedAudioTrack two;
    two.clips = track.clips;
    auto first = two.Clip();
    EXPECT_NE(two.Clip(), first);
    EXPECT_EQ(two.Clip(), first);
}

}  // namespace
