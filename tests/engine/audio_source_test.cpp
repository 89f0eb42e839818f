/*
 * Plays clips through AudioSource components into a loopback device and judges the rendered
 * samples by their level, steps and pitch. Speaker puts a source on a new scene object; Listen
 * then steps the engine and renders in turn, so what a test changes is heard when it next listens.
 * Many checks first listen for a short while and drop the result, which keeps the glide from the
 * previous setting out of the measurement. Most levels are compared with an earlier stretch of the
 * same source, not with a fixed number.
 */
#include "engine/audio/audio_source.h"
#include "audio_test.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/volume_fade.h"
#include "engine/scene/scene_object.h"

namespace {

class AudioSourceTest : public AudioTest {
protected:
    // The source belongs to its scene object, so the reference is good until that object is
    // destroyed. A null clip will do for a test that plays nothing but one-shots.
    AudioSource& Speaker(std::shared_ptr<const AudioClip> clip, Vec3 position = {}) {
        auto& source = Scenes::NewObject("Speaker").SetPosition(position).Add<AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }
};

}  // namespace

TEST_F(AudioSourceTest, PlayingGivesSoundAndStoppingFadesToSilenceWithoutAClick) {
    // The second rate differs from the device's 48000, so that clip has to be resampled.
    for (int clipRate : {48000, 44100}) {
        SCOPED_TRACE(testing::Message() << "clip at " << clipRate);
        AudioSource& source = Speaker(SineClip(2, 440, 0.25f, clipRate));
        source.Play();
        std::vector<float> playing = Listen(0.25f);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_GT(Signal::Rms(Left(playing)), 0.05f);
        EXPECT_NEAR(source.Time(), 0.25f, 0.03f);

        std::uint64_t started = source.Playback();
        source.Stop();
        EXPECT_FALSE(source.IsPlaying());
        std::uint64_t stopped = source.Playback();
        // Stopping changes the playback number too, not just starting.
        EXPECT_NE(stopped, started);
        std::vector<float> stopping = Listen(0.2f);
        // The samples are interleaved stereo, so FrameSamples * 2 is one frame of 1/60 s: the fade
        // must be over before the last of the twelve frames.
        EXPECT_LT(Signal::Peak(std::span(stopping).last(FrameSamples * 2)), 1e-6f);
        // The fade is no steeper than the tone itself.
        float toneStep = Signal::LargestStep(Left(playing));
        EXPECT_LT(Signal::LargestStep(Left(stopping)), toneStep * 1.2f);
        // Whoever waited on the first playback can tell that this is another.
        source.Play();
        EXPECT_NE(source.Playback(), stopped);
        EXPECT_NE(source.Playback(), started);
        // Without this the first speaker would still exist while the next clip rate is tried.
        source.Owner().Destroy();
        Step();
    }
}

TEST_F(AudioSourceTest, AClipEndsUnlessItLoops) {
    AudioSource& once = Speaker(SineClip(0.25f));
    AudioSource& looped = Speaker(SineClip(0.25f, 660));
    looped.SetLoop(true);
    once.Play();
    looped.Play();
    std::vector<float> heard = Listen(0.6f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
    // 0.6 s round a loop of 0.25 s comes to about 0.1 s: the time wraps instead of growing.
    EXPECT_LT(looped.Time(), 0.25f);
    // Only the loop is left: its tone, at the level of one.
    std::vector<float> tail = Left(std::span(heard).last(FrameSamples * 6));
    // The tail is three frames, 0.05 s, in which 660 Hz crosses zero upwards 33 times. One
    // crossing more or less would move the result by 20 Hz, past the tolerance.
    EXPECT_NEAR(Signal::CrossingsPerSecond(tail, Rate), 660, 15);
    EXPECT_GT(Signal::Rms(tail), 0.05f);

    // Ending the loop does not cut the sound: the current round plays out, with about 0.15 s left
    // of it here.
    looped.SetLoop(false);
    Listen(0.3f);
    EXPECT_FALSE(looped.IsPlaying());
}

TEST_F(AudioSourceTest, VolumesAndMixerDecibelsScaleTheAmplitude) {
    AudioMixerGroup& music = *audio.Mixer().FindGroup("Music");
    audio.Mixer().ExposeVolume(music, "MusicVolume");
    AudioSource& source = Speaker(SineClip(10));
    source.SetOutput("Drums");
    // An unknown group name leaves the source on the master group and puts a message in the log.
    EXPECT_EQ(&source.Output(), &audio.Mixer().Master());
    EXPECT_TRUE(log.Contains("no group \"Drums\""));
    source.SetOutput("Music");
    source.SetLoop(true);
    source.Play();
    Listen(0.1f);
    // The level at 0 dB and volume 1, against which the ratios below are measured.
    float full = Signal::Rms(Left(Listen(0.2f)));
    // The ratio is the group's gain times the source's volume: 6.0206 dB doubles and 0.25
    // quarters, which gives 0.5.
    for (auto [decibels, volume, ratio] : {std::tuple{-6.0206f, 1.f, 0.5f},
                                           {-12.0412f, 1.f, 0.25f},
                                           {0.f, 0.5f, 0.5f},
                                           {6.0206f, 0.25f, 0.5f},
                                           {-80.f, 1.f, 0.f}}) {
        audio.Mixer().SetFloat("MusicVolume", decibels);
        source.SetVolume(volume);
        Listen(0.1f);
        EXPECT_NEAR(Signal::Rms(Left(Listen(0.2f))) / full, ratio, 0.01f) << decibels << " dB, volume " << volume;
    }
}

TEST_F(AudioSourceTest, OneShotsOverlapAndTheSumNeverPassesFullScale) {
    AudioSource& source = Speaker(nullptr);
    auto chime = SineClip(0.5f, 880, 0.5f);
    // Half a second each: the first from 0 to 0.5 s, the second from 0.1 to 0.6 s at half the volume.
    source.PlayOneShot(chime);
    Listen(0.1f);
    source.PlayOneShot(chime, 0.5f);
    EXPECT_TRUE(source.IsPlaying());
    std::vector<float> both = Listen(0.2f);
    Listen(0.25f);
    EXPECT_TRUE(source.IsPlaying()) << "the second is still sounding";
    // This hears about 0.55 to 0.58 s, after the first chime has ended and before the second does.
    std::vector<float> second = Listen(0.03f);
    Listen(0.1f);
    EXPECT_FALSE(source.IsPlaying());
    // Together the chimes can reach 1 + 0.5 of the full level against 0.5 for the second alone, up
    // to three times as much.
    EXPECT_GT(Signal::Peak(both), Signal::Peak(second) * 1.5f);

    // Many loud sounds at once, pushed 20 dB up: the device holds the peaks under full scale.
    audio.Mixer().Master().SetVolumeDb(20);
    // Twelve tones of 0.5 at a gain of 10 could add up to 60 times full scale.
    for (int i = 0; i < 12; i++) source.PlayOneShot(SineClip(1, 220 + 55.f * float(i), 0.5f));
    std::vector<float> loud = Listen(0.5f);
    EXPECT_GT(Signal::Peak(loud), 0.5f);
    EXPECT_LE(Signal::Peak(loud), 1.f + 1e-6f);
}

TEST_F(AudioSourceTest, PlacedSoundsComeFromTheirSideAndFadeWithDistance) {
    auto& ears = Scenes::NewObject("Camera").Add<AudioListener>();
    AudioSource& source = Speaker(SineClip(10), {5, 0, 0});
    source.SetSpatial({.blend = 1, .minDistance = 1, .maxDistance = 100, .rolloff = Rolloff::Logarithmic});
    source.SetLoop(true);
    source.Play();
    Listen(0.1f);
    std::vector<float> right = Listen(0.2f);
    EXPECT_GT(Signal::Rms(Right(right)), Signal::Rms(Left(right)) * 2);

    // The listener turns to face it: now it is ahead, and twice as far is half as loud.
    ears.Owner().SetEulerAngles({0, 90, 0});
    // At the minimum distance of 1 the gain is 1; at 2 it is 1/2. This stretch is also the
    // reference for the flat sound further down.
    source.Owner().SetPosition({1, 0, 0});
    Listen(0.1f);
    std::vector<float> near = Listen(0.2f);
    EXPECT_NEAR(Signal::Rms(Left(near)) / Signal::Rms(Right(near)), 1, 0.02f);
    source.Owner().SetPosition({2, 0, 0});
    Listen(0.1f);
    EXPECT_NEAR(Signal::Rms(Left(Listen(0.2f))) / Signal::Rms(Left(near)), 0.5f, 0.01f);

    // A flat sound ignores all that.
    source.SetSpatialBlend(0);
    // Placed, the sound would have a gain of 1/100 here, so keeping its earlier level shows that
    // distance no longer counts.
    source.Owner().SetPosition({100, 0, 0});
    Listen(0.1f);
    std::vector<float> flat = Listen(0.2f);
    EXPECT_NEAR(Signal::Rms(Left(flat)) / Signal::Rms(Left(near)), 1, 0.02f);
    EXPECT_NEAR(Signal::Rms(Right(flat)) / Signal::Rms(Left(flat)), 1, 0.02f);
}

TEST_F(AudioSourceTest, PausingHoldsThePlaceAndDisablingStops) {
    AudioSource& source = Speaker(SineClip(2));
    source.Play();
    Listen(0.5f);
    source.Pause();
    float heldAt = source.Time();
    std::vector<float> paused = Listen(0.3f);
    // Checks the last five of eighteen frames, which leaves the earlier ones for the fade out.
    EXPECT_LT(Signal::Peak(std::span(paused).last(FrameSamples * 10)), 1e-6f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    EXPECT_NEAR(source.Time(), heldAt, 0.02f);
    source.UnPause();
    std::vector<float> resumed = Listen(0.2f);
    EXPECT_GT(Signal::Rms(Left(resumed)), 0.05f);
    EXPECT_NEAR(source.Time(), heldAt + 0.2f, 0.03f);

    // The application going to the background holds everything too, at once: no frames run to fade it.
    // A sound started meanwhile waits for the game to come back.
    engine.SetPaused(true);
    // Renders straight from the device, because Listen would step the engine. This first block is
    // dropped and the silence is checked on the next.
    device->Render(FrameSamples);
    AudioSource& other = Speaker(SineClip(1, 660));
    other.Play();
    EXPECT_LT(Signal::Peak(device->Render(FrameSamples * 3)), 1e-6f);
    // A paused engine leaves the source's own state alone, unlike Pause above, after which
    // IsPlaying was false.
    EXPECT_TRUE(source.IsPlaying());
    engine.SetPaused(false);
    std::vector<float> back = Left(Listen(0.1f));
    EXPECT_GT(Signal::Rms(back), 0.13f) << "both are heard";
    other.Stop();

    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    Listen(0.1f);
    EXPECT_LT(Signal::Peak(Listen(0.1f)), 1e-6f);
    source.SetEnabled(true);
    // The source is enabled again but its object is not active, so Play is refused and says so in
    // the log.
    source.Owner().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.Contains("not active"));
}

TEST_F(AudioSourceTest, VolumeFadesAreSmoothAndDieWithTheSource) {
    AudioSource& source = Speaker(SineClip(10));
    source.Play();
    Listen(0.1f);
    std::vector<float> steady = Left(Listen(0.1f));
    float full = Signal::Rms(steady);
    FadeVolume(source, 0, 0.5f).SetEase(Ease::Linear);
    std::vector<float> fading = Left(Listen(0.5f));
    EXPECT_EQ(source.Volume(), 0);
    // The fade takes 30 frames. Frames 14 and 15 lie around its middle, where a linear fade from 1
    // stands at 0.5.
    EXPECT_NEAR(Signal::Rms(std::span(fading).subspan(FrameSamples * 14, FrameSamples * 2)) / full, 0.5f, 0.05f);
    Listen(0.05f);
    EXPECT_LT(Signal::Peak(Listen(0.1f)), 1e-6f);
    // Fading just shrinks the wave, so its steps may hardly exceed those of the steady tone; a
    // volume set in coarse stairs would.
    EXPECT_LE(Signal::LargestStep(fading), Signal::LargestStep(steady) * 1.05f);
    EXPECT_TRUE(source.IsPlaying()) << "silent, not stopped";

    FadeVolume(source, 1, 1);
    Listen(0.2f);
    // The fade still has 0.8 s to run, so its remaining steps fall after the source is gone and
    // must not touch it.
    source.Owner().Destroy();
    Listen(0.2f);
    EXPECT_LT(Signal::Peak(Listen(0.1f)), 1e-6f);
}
