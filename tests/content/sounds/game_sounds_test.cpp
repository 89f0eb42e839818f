/*
 * Measures the samples of the game's clips, then plays the sound player through a loopback device,
 * so that the checks rest on the sound that comes out. The clip tests split interleaved samples by
 * channel and judge level, ends and seams with small measuring helpers. The player tests share a
 * fixture that puts the loopback device and the top volumes in place before it creates the player,
 * then steps the engine and renders audio side by side.
 */
#include "content/sounds/game_sounds.h"

#include <cmath>

#include "content/sounds/sound_player.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/engine_sound.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "gameplay/feedback/car_engine_simulator.h"
#include "gameplay/feedback/sound_volume_settings.h"
#include "support/engine_test.h"

namespace {

// Starts at the channel's own index and strides by the channel count: with 2 channels, channel 1
// takes samples 1, 3, 5. The count must be at least 1, as a stride of 0 would never end.
std::vector<float> Channel(std::span<const float> samples, int channel, int channels) {
    std::vector<float> one;
    for (std::size_t i = std::size_t(channel); i < samples.size(); i += std::size_t(channels))
        one.push_back(samples[i]);
    return one;
}

// Takes absolute values, so a deep negative swing counts as much as a positive one; no samples
// give 0.
float Peak(std::span<const float> samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::fabs(sample));
    return peak;
}

// Needs the samples of a single channel: in interleaved data, neighbours belong to different
// channels and their difference is no jump in the sound.
float LargestStep(std::span<const float> samples) {
    float step = 0;
    for (std::size_t i = 1; i < samples.size(); i++) step = std::max(step, std::fabs(samples[i] - samples[i - 1]));
    return step;
}

// Sums in double, so that the small squares of a long clip are not lost against a large total. The
// empty case is caught before the division.
float Rms(std::span<const float> samples) {
    double sum = 0;
    for (float sample : samples) sum += double(sample) * sample;
    return samples.empty() ? 0 : float(std::sqrt(sum / double(samples.size())));
}

// The loudest case for the mixer: both settings at 1, which must come out as about +6 dB on the
// buses.
struct LoudestVolumes final : Object, ISoundVolumeSettings {
    float MusicVolume() override { return 1; }
    float SfxVolume() override { return 1; }
};

}  // namespace

// The end is held to a tighter bound than the start, and the floor on the Rms keeps a silent clip
// from passing.
TEST(GameSounds, AreSoftShortAndStartAndEndInSilence) {
    for (const auto& clip : Sounds::Game().OneShots()) {
        ASSERT_TRUE(clip);
        SCOPED_TRACE(clip->Name());
        EXPECT_LE(clip->Length(), 3.5f);
        EXPECT_LE(clip->Peak(), 0.51f) << "a few at once stay clear of full scale";
        for (int channel = 0; channel < clip->Channels(); channel++) {
            std::vector<float> samples = Channel(clip->Samples(), channel, clip->Channels());
            EXPECT_LT(std::fabs(samples.front()), 0.01f);
            EXPECT_LT(std::fabs(samples.back()), 0.001f);
            EXPECT_GT(Rms(samples), 0.01f);
        }
    }
}

TEST(GameSounds, LoopsJoinWithoutASeam) {
    for (const auto& clip : Sounds::Game().Loops()) {
        ASSERT_TRUE(clip);
        SCOPED_TRACE(clip->Name());
        EXPECT_LE(clip->Peak(), 0.51f);
        for (int channel = 0; channel < clip->Channels(); channel++) {
            std::vector<float> samples = Channel(clip->Samples(), channel, clip->Channels());
            // Puts the last 64 samples before the first 64, as a listener hears them when the loop
            // wraps; the join lies between seam[63] and seam[64]. Each channel needs at least 64
            // samples. The bound is the clip's own largest step, so a rough loop may join more
            // roughly than a smooth one.
            std::vector<float> seam(samples.end() - 64, samples.end());
            seam.insert(seam.end(), samples.begin(), samples.begin() + 64);
            EXPECT_LE(LargestStep(seam), LargestStep(samples));
        }
    }
}

class SoundPlayerContentTest : public EngineTest {
protected:
    SoundPlayerContentTest() {
        auto loopback = AudioDevice::OpenLoopback(48000);
        // The raw pointer is taken before the move below, which hands the device to the audio
        // system.
        device = loopback.get();
        AudioSystem::Current().UseDevice(std::move(loopback));
        // Bound before the player is created, so that the settings are there for it from the
        // start.
        Engine::Services().BindExisting(volumes);
        player = Instantiate(Sounds::SoundPlayer()).Get<AudioManagerOld>().Get();
    }

    /// Both channels, interleaved.
    std::vector<float> Listen(float seconds) {
        std::vector<float> heard;
        // Each step is paired with 800 frames of audio (48000 / 60), so Listen(0.5f) makes 30
        // steps and hears 24000 frames. Rounding keeps a product just under a whole number from
        // losing a step.
        for (int frame = 0; frame < int(std::lround(seconds * 60)); frame++) {
            Step();
            std::vector<float> samples = device->Render(48000 / 60);
            heard.insert(heard.end(), samples.begin(), samples.end());
        }
        return heard;
    }

    LoudestVolumes volumes;
    // Not owned here; valid as long as the audio system keeps the device.
    AudioDevice* device = nullptr;
    AudioManagerOld* player = nullptr;
};

TEST_F(SoundPlayerContentTest, HasEveryClipAndSendsMusicAndEffectsToTheirBuses) {
    ASSERT_NE(player, nullptr);
    const Sounds::GameSounds& sounds = Sounds::Game();
    for (const AudioManagerOld::Clip* clip :
         {&player->menuMusic,      &player->gameplayMusic,   &player->PickUpSound, &player->DoorOpen,
          &player->DoorClose,      &player->DropOffSound,    &player->MoneySound,  &player->PickUpPanelSound,
          &player->CollectMoney,   &player->PopUpVanishText, &player->BeepSound,   &player->MoneyCollectSound,
          &player->RewardedButton, &player->CarCrash,        &player->FireWork,    &player->Button,
          &player->CarUnlock,      &player->CarSelection,    &player->FinishSound, &player->TrainHorn,
          &player->ReviveCountdown})
        EXPECT_TRUE(*clip);
    EXPECT_EQ(player->MoneySound, sounds.fare) << "a chime for a fare";
    EXPECT_EQ(player->CarCrash, sounds.crash);
    EXPECT_EQ(player->FinishSound, sounds.win);
    for (const auto* clips : {&player->_carHorn, &player->lightCollision, &player->TiresSqueal})
        EXPECT_EQ(clips->size(), 3u);

    AudioMixer& mixer = AudioSystem::Current().Mixer();
    // Compares addresses: the source must feed the very group the mixer finds by that name.
    EXPECT_EQ(&player->_musicAudioSource->Output(), mixer.FindGroup("Music"));
    for (AudioSource* source :
         {player->_audioSource.Get(), player->_loopAudioSource.Get(), player->_tiresAudioSource.Get()})
        EXPECT_EQ(&source->Output(), mixer.FindGroup("Effects"));
    EXPECT_EQ(&player->engineSound->Output(), mixer.FindGroup("Effects"));
    EXPECT_TRUE(player->_loopAudioSource->Loop());
    EXPECT_TRUE(player->_musicAudioSource->Loop());
    // 6.02 dB is 20 · log10(2), so a setting of 1 doubles the amplitude.
    EXPECT_NEAR(mixer.GetFloat("MusicVolume").value(), 6.02f, 0.01f);
    EXPECT_NEAR(mixer.GetFloat("SfxVolume").value(), 6.02f, 0.01f);
}

TEST_F(SoundPlayerContentTest, TheEngineNoteRisesWithTheGasAndNothingClipsAtTheTopVolumes) {
    player->SetGameplayMusic();
    // Recorded before the gas is pressed, so the revving engine cannot make up for missing music.
    std::vector<float> quiet = Listen(0.5f);
    player->OnCarSpeedUp();
    std::vector<float> heard = Listen(2);
    EXPECT_TRUE(player->engineSound->IsPlaying());
    EXPECT_NEAR(player->engineSound->Rpm(), player->_carEngineSimulator->_maxRpm, 100)
        << "the revs reach the top in about the time the car does";
    player->PlayCarCrashSound(0.5f);
    player->PlayCarHornSound();
    player->PlayMoneySound(0.25f);
    player->PlayDropOffSound(0.25f);
    // The four effects start together over music and an engine at top revs, the loudest moment of
    // the test. It is added to the speeding-up part, so one peak covers both.
    std::vector<float> busy = Listen(1);
    heard.insert(heard.end(), busy.begin(), busy.end());
    EXPECT_GT(Peak(quiet), 0.05f) << "the road loop is heard";
    EXPECT_LT(Peak(heard), 1) << "music, engine and effects together stay below full scale at +6 dB";

    player->OnCarSpeedDown();
    // Steps without rendering, as only the revs are checked from here on.
    StepSeconds(2.5f);
    EXPECT_LE(player->engineSound->Rpm(), player->_carEngineSimulator->_idleRpm);
}

TEST_F(SoundPlayerContentTest, IsTheOnePlayerAndPlaysOnAcrossSceneLoads) {
    EXPECT_EQ(AudioManagerOld::Instance().Get(), player);
    player->SetMenuMusic();
    Ref<AudioManagerOld> kept = player;
    Scenes::Register("Next level", [](Scene&) {});
    auto load = Scenes::Load("Next level");
    ASSERT_TRUE(StepUntil([&] { return load->IsDone(); }));
    Step();
    // The handle is checked before the raw pointer is used again, since a load that destroyed the
    // player would leave that pointer dangling.
    ASSERT_TRUE(kept);
    EXPECT_TRUE(player->_musicAudioSource->IsPlaying());
    EXPECT_EQ(player->_musicAudioSource->Clip(), Sounds::Game().menuMusic);
}
