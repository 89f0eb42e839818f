/*
 * Checks the chain from gas pedal to engine note: the simulator turns the pedal into revs, the
 * bridge passes them to the sound, and the sound renders them. The scene tests step frames and
 * compare both ends of the chain, while the last test renders two bare notes and compares their
 * samples.
 */
#include <cmath>
#include <vector>

#include "engine/audio/engine_note.h"
#include "engine/audio/engine_sound.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "gameplay/feedback/car_engine_simulator.h"
#include "gameplay/feedback/set_rpm_to_engine.h"
#include "support/engine_test.h"

using testing::AllOf;
using testing::Ge;
using testing::Le;

namespace {

class EngineNoteTest : public EngineTest {
protected:
    void Start(float accelerationValue) {
        SceneObject& engine = Scenes::NewObject("Engine");
        // Kept inactive until the parts are wired, so none of them becomes active with a missing
        // reference or the wrong acceleration value.
        engine.SetActive(false);
        simulator = &engine.Add<CarEngineSimulator>();
        simulator->_accelerationValue = accelerationValue;
        note = &engine.Add<EngineSound>();
        note->SetEnabled(false);
        bridge = &engine.Add<SetRPMToEngine>();
        bridge->engineSound = *note;
        bridge->_carEngineSimulator = *simulator;
        engine.SetActive(true);
    }

    CarEngineSimulator* simulator = nullptr;
    EngineSound* note = nullptr;
    SetRPMToEngine* bridge = nullptr;
};

}  // namespace

TEST_F(EngineNoteTest, RevsClimbWhileThePedalIsDownAndFallBackToIdle) {
    Start(2);
    EXPECT_EQ(simulator->Rpm(), 900);
    simulator->OnPointerDown();
    StepSeconds(1);
    EXPECT_NEAR(simulator->Rpm(), 900 + 2000, 40) << "1000 a second, times the acceleration value";
    StepSeconds(3);
    // The climb of 6100 takes 3.05 s at 2000 a second, so the top is passed within these 4 s. The
    // check comes after the addition, so one frame's worth, 2000 / 60 or about 33, may lie above
    // 7000.
    EXPECT_THAT(simulator->Rpm(), AllOf(Ge(7000), Le(7000 + 2000 / 60 + 1))) << "just above the top, and held there";
    EXPECT_EQ(int(note->Rpm()), simulator->Rpm()) << "the note hears every change";

    simulator->OnPointerUp();
    StepSeconds(1);
    // The fall is scaled by the acceleration value too: 1200 × 2 = 2400 a second.
    EXPECT_NEAR(simulator->Rpm(), 7000 - 2400, 80) << "1200 a second back down";
    StepSeconds(3);
    EXPECT_THAT(simulator->Rpm(), AllOf(Le(900), Ge(900 - 2400 / 60 - 1))) << "at or just below idle, and it stays";
    const int idle = simulator->Rpm();
    StepSeconds(1);
    EXPECT_EQ(simulator->Rpm(), idle);
    EXPECT_EQ(int(note->Rpm()), idle);
}

TEST_F(EngineNoteTest, WithoutAnAccelerationValueTheRevsNeverLeaveIdle) {
    Start(0);
    simulator->PressGasPedal();
    StepSeconds(2);
    EXPECT_EQ(simulator->Rpm(), 900);
    EXPECT_FLOAT_EQ(note->Rpm(), 900);
}

TEST_F(EngineNoteTest, TheBridgeResetsToTheStartingRevsAndLimitsTheTop) {
    Start(5);
    simulator->PressGasPedal();
    StepSeconds(0.5f);
    ASSERT_GT(note->Rpm(), 2500);
    // Changes only the note. The simulator keeps its revs, about 900 + 5000 × 0.5 = 3400, and
    // sends them on in the next frame.
    bridge->SetRpm();
    EXPECT_FLOAT_EQ(note->Rpm(), 900);
    Step();
    EXPECT_GT(note->Rpm(), 2500) << "the next change of revs is passed on again";

    // Each call flips the limiter, so the second one below turns it off.
    bridge->SetRmpLimit();
    StepSeconds(2);
    ASSERT_GT(simulator->Rpm(), 7000);
    EXPECT_FLOAT_EQ(note->Rpm(), 7000) << "held at the top while the limiter is on";
    bridge->SetRmpLimit();
    EXPECT_FALSE(bridge->RpmLimit());
    simulator->ReleaseGasPedal();
    Step();
    EXPECT_GT(note->Rpm(), 6000);
}

TEST_F(EngineNoteTest, TheDebugSwitchesFlipTheReverseGearAndTheReversingThatItsWhineFollows) {
    Start(2);
    EXPECT_FALSE(note->ReverseGear());
    bridge->ReverseGearCheckbox();
    bridge->Reversing();
    EXPECT_TRUE(note->ReverseGear());
    EXPECT_TRUE(note->Reversing());
    bridge->Reversing();
    EXPECT_FALSE(note->Reversing());
    EXPECT_TRUE(note->ReverseGear());
}

TEST(EngineNoteSound, TheReverseWhineSingsOverTheNoteOnlyWhileItIsOn) {
    EngineNote plain(48000), whining(48000);
    for (EngineNote* note : {&plain, &whining}) {
        // Both notes get the same revs and are settled, so the whine is the only difference
        // between them.
        note->SetRpm(3000);
        note->Settle();
    }
    whining.SetReverseWhine(true);
    std::vector<float> a(9600), b(9600);
    plain.Render(a);
    whining.Render(b);
    float apart = 0;
    for (std::size_t i = 0; i < a.size(); i++) {
        apart += std::fabs(a[i] - b[i]);
        ASSERT_LE(std::fabs(b[i]), 1.f);
    }
    EXPECT_GT(apart / float(a.size()), 0.01f) << "the whine is heard";

    // Switched off, it dies away within a second and the note is the plain one again.
    whining.SetReverseWhine(false);
    // The samples are thrown away. Both notes render the same length to stay in step, or the exact
    // comparison below could not hold.
    std::vector<float> second(48000);
    plain.Render(second);
    whining.Render(second);
    plain.Render(a);
    whining.Render(b);
    EXPECT_EQ(a, b);
}
