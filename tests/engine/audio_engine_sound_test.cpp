#include "audio_test.h"
#include "engine/audio/engine_sound.h"
#include "engine/scene/scene_object.h"

namespace {

class EngineSoundTest : public AudioTest {
protected:
    EngineSound& Car() { return Scenes::NewObject("Car").Add<EngineSound>(); }

    /// The largest step in each 10 ms, and its level.
    static void ExpectUnbroken(std::span<const float> mono, float floor) {
        for (std::size_t at = 0; at + 480 <= mono.size(); at += 480)
            ASSERT_GT(Signal::Rms(mono.subspan(at, 480)), floor) << "a gap at " << float(at) / Rate << " s";
    }
};

}  // namespace

TEST_F(EngineSoundTest, PlaysWhileEnabledAndFollowsTheRpmWithoutClicks) {
    EngineSound& engineSound = Car();
    engineSound.SetRpm(6500);
    engineSound.SetThrottle(1);
    Listen(0.2f);
    std::vector<float> steady = Left(Listen(0.5f));
    EXPECT_TRUE(engineSound.IsPlaying());
    ExpectUnbroken(steady, 0.02f);

    // The game sets the rpm every frame and it jumps about; the note glides after it, with no gap and no jump.
    std::vector<float> revving;
    for (int frame = 0; frame < 90; frame++) {
        engineSound.SetRpm(frame % 20 < 10 ? 900 + 500.f * float(frame % 10) : 6500);
        engineSound.SetThrottle(frame % 7 < 3 ? 0 : 1);
        std::vector<float> heard = Left(Listen(1.f / 60));
        revving.insert(revving.end(), heard.begin(), heard.end());
    }
    ExpectUnbroken(revving, 0.01f);
    EXPECT_LT(Signal::LargestStep(revving), Signal::LargestStep(steady) * 1.5f);
    EXPECT_LT(Signal::Peak(revving), 1);

    // Idle is lower than full revs.
    engineSound.SetRpm(900);
    engineSound.SetThrottle(0);
    Listen(0.3f);
    std::vector<float> idle = Left(Listen(0.5f));
    EXPECT_LT(Signal::CrossingsPerSecond(idle, Rate), Signal::CrossingsPerSecond(steady, Rate));

    engineSound.SetEnabled(false);
    EXPECT_FALSE(engineSound.IsPlaying());
    Listen(0.1f);
    EXPECT_LT(Signal::Peak(Listen(0.1f)), 1e-6f);
    engineSound.SetEnabled(true);
    Listen(0.1f);
    EXPECT_GT(Signal::Rms(Left(Listen(0.1f))), 0.01f);
}

TEST_F(EngineSoundTest, KeepsStreamingThroughASlowFrame) {
    EngineSound& engineSound = Car();
    Listen(0.2f);
    // A frame that takes a quarter of a second: the queue runs dry, and the note picks up again afterwards.
    device->Render(Rate / 4);
    Step();
    Listen(0.05f);
    ExpectUnbroken(Left(Listen(0.3f)), 0.01f);
    EXPECT_TRUE(engineSound.IsPlaying());
}
