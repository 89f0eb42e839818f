#include "audio_test.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/engine_sound.h"
#include "engine/scene/scene_object.h"

using SilentAudioTest = EngineTest;

TEST_F(SilentAudioTest, WithoutADeviceSoundsKeepTheirTimeInSilence) {
    AudioSystem& audio = AudioSystem::Current();
    audio.UseDevice(nullptr);
    EXPECT_EQ(audio.Device(), nullptr);

    SceneObject& object = Scenes::NewObject("Speaker");
    AudioSource& once = object.Add<AudioSource>();
    once.SetClip(SineClip(0.5f));
    AudioSource& looped = object.Add<AudioSource>();
    looped.SetClip(SineClip(0.5f));
    looped.SetLoop(true);
    looped.SetPitch(2);
    EngineSound& engineSound = object.Add<EngineSound>();
    once.Play();
    looped.Play();
    once.PlayOneShot(SineClip(0.2f));

    StepSeconds(0.25f);
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_NEAR(once.Time(), 0.25f, 0.02f);
    EXPECT_TRUE(engineSound.IsPlaying());
    once.Pause();
    StepSeconds(0.5f);
    EXPECT_NEAR(once.Time(), 0.25f, 0.02f);
    once.UnPause();
    StepSeconds(0.35f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
    EXPECT_NEAR(looped.Time(), 0.2f, 0.02f);  // 1.1 s at twice the speed, round a half-second loop
}

TEST_F(SilentAudioTest, TheDefaultOutputOpensOnFirstUseOrTheGameGoesOnSilently) {
    // Whether this machine has speakers is not up to the test; either way nothing is an error.
    SceneObject& object = Scenes::NewObject("Speaker");
    AudioSource& source = object.Add<AudioSource>();
    source.SetClip(SineClip(0.1f));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    if (AudioSystem::Current().Device()) return;
    // In silence the clip's time passes with the frames.
    EXPECT_EQ(log.Count("No sound device"), 1);
    StepSeconds(0.5f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, SoundsCarryOnWhereTheyWereOnANewDeviceOrInSilence) {
    AudioSource& music = Scenes::NewObject("Speaker").Add<AudioSource>();
    music.SetClip(SineClip(1));
    music.SetLoop(true);
    music.Play();
    AudioSource& effect = Scenes::NewObject("Speaker").Add<AudioSource>();
    effect.SetClip(SineClip(0.6f, 660));
    effect.Play();
    Listen(0.5f);

    auto loopback = AudioDevice::OpenLoopback(Rate);
    AudioDevice* next = loopback.get();
    audio.UseDevice(std::move(loopback));
    device = next;
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.Time(), 0.5f, 0.02f);
    Listen(0.02f);  // a new device takes a moment to open up
    EXPECT_GT(Signal::Rms(Left(Listen(0.05f))), 0.14f) << "both go on";
    Listen(0.05f);
    EXPECT_FALSE(effect.IsPlaying());

    // Without a device the loop keeps its time.
    audio.UseDevice(nullptr);
    device = nullptr;
    EXPECT_TRUE(music.IsPlaying());
    float before = music.Time();
    StepSeconds(0.25f);
    EXPECT_NEAR(music.Time(), std::fmod(before + 0.25f, 1.f), 0.02f);
}

TEST_F(AudioTest, WhenEverySourceIsBusyFurtherSoundsKeepTimeInSilence) {
    // Nine sources with sixteen one-shots each ask for more than the device is given.
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 9; i++) {
        sources.push_back(&Scenes::NewObject("Crowd").Add<AudioSource>());
        for (int shot = 0; shot < AudioSource::MostOneShots; shot++) sources.back()->PlayOneShot(SineClip(0.2f), 0.05f);
    }
    EXPECT_EQ(log.Count("sound sources are busy"), 1);
    for (AudioSource* source : sources) EXPECT_TRUE(source->IsPlaying());
    Listen(0.3f);
    for (AudioSource* source : sources) EXPECT_FALSE(source->IsPlaying());

    // The sources are free again once those have ended.
    sources.front()->PlayOneShot(SineClip(1));
    EXPECT_GT(Signal::Rms(Left(Listen(0.1f))), 0.05f);
    EXPECT_EQ(log.Count("sound sources are busy"), 1);
}
