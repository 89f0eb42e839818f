/*
 * Plays the ready-made steps (waits, actions, sequences, log, tween and task steps) through a real
 * launcher and checks when they end, counted in frames. The tests launch a record or call a
 * helper, advance the engine frame by frame and ask the returned instruction whether it still
 * runs. Expected lengths come from adding up frame times just as the steps do, so that float
 * rounding falls the same way on both sides. Steps that need no waiting are expected to be over
 * when Launch returns.
 */
#include <gmock/gmock.h>

#include "common/events/disposable_action.h"
#include "common/register_types.h"
#include "common/yield/steps/action_instruction.h"
#include "common/yield/steps/debug_log_instruction.h"
#include "common/yield/steps/scriptable_instruction.h"
#include "common/yield/steps/sequence_instruction.h"
#include "common/yield/steps/wait_all_instruction.h"
#include "common/yield/steps/wait_any_instruction.h"
#include "common/yield/steps/wait_for_seconds_instruction.h"
#include "common/yield/yield_instructions_utility.h"
#include "engine/async/task_completion_source.h"
#include "engine/json/json_serializer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

using namespace Velmora::YieldInstructions;
using namespace Velmora::YieldInstructions::YieldInstructionsUtility;
using testing::ElementsAre;

namespace {

// Builds the record without launching it, so it can be a child of a composite step as well as a
// step of its own.
std::shared_ptr<IYieldInstructionData> Delay(float seconds) {
    auto data = std::make_shared<WaitForSecondsYieldInstructionData>();
    data->Seconds = seconds;
    return data;
}

std::shared_ptr<IYieldInstructionData> Action(std::function<void()> action) {
    auto data = std::make_shared<ActionInstructionData>();
    data->Action = std::move(action);
    return data;
}

/// How many frames of 1/60 s a wait of `seconds` lasts, summed as the step sums them.
int FramesFor(float seconds) {
    // Seconds times 60 could be a frame off, because the rounding errors of repeated float
    // additions pile up. Zero or negative seconds give 0 frames.
    float summed = 0;
    int frames = 0;
    while (summed < seconds) summed += 1.f / 60, frames++;
    return frames;
}

class YieldInstructionsTest : public EngineTest {
protected:
    /// One frame first, so that steps launched now see the frame time of a running game.
    YieldInstructionsTest() { Step(); }

    // Binds without asking whether a binding exists, so it is called once per test, by the member
    // initializer below. That also puts the launcher ahead of the constructor's first frame.
    static IYieldInstructionLauncher& NewLauncher() {
        Common::RegisterTypes();
        BindYieldInstructions(Engine::Services(), Scenes::NewObject("Application"));
        return Engine::Services().Resolve<IYieldInstructionLauncher>();
    }

    /// Frames until the instruction has ended.
    int FramesUntilEnded(const YieldInstruction& instruction) {
        int frames = 0;
        // The limit turns a step that never ends into a wrong number instead of a hang. 1000
        // frames are over 16 seconds, well above the longest wait here, 5 seconds.
        while (instruction.IsRunning() && frames < 1000) {
            Step();
            frames++;
        }
        return frames;
    }

    std::vector<std::string> notes;
    IYieldInstructionLauncher& launcher = NewLauncher();
};

}  // namespace

TEST_F(YieldInstructionsTest, ASequenceReportsEachChildBeforeItLaunchesTheNext) {
    auto sequence = std::make_shared<SequenceYieldInstructionData>();
    sequence->Children = {Action([this] { notes.push_back("A"); }), Delay(2), Action([this] { notes.push_back("C"); })};
    launcher.Launch(
        launcher.GetProcessor(sequence->Children[0]), {}, [this] { notes.push_back("A finished"); },
        [this] { notes.push_back("A disposed"); });
    YieldInstruction done = launcher.Launch(sequence);
    // The last A comes from the sequence, which plays its first child inside Launch and then stops
    // at the delay.
    EXPECT_THAT(notes, ElementsAre("A", "A finished", "A disposed", "A"));
    // The two actions cost no frames, so the sequence lasts exactly as long as its delay.
    EXPECT_EQ(FramesUntilEnded(done), FramesFor(2));
    EXPECT_THAT(notes, ElementsAre("A", "A finished", "A disposed", "A", "C"));

    EXPECT_FALSE(launcher.Launch(std::make_shared<SequenceYieldInstructionData>()).IsRunning());
}

TEST_F(YieldInstructionsTest, WaitForSecondsCountsTheLaunchFrameAndEndsWhenTheFrameTimesReachIt) {
    // Zero and negative durations are already reached at launch, before a frame has passed.
    EXPECT_FALSE(WaitForSeconds(launcher, 0).IsRunning());
    EXPECT_FALSE(WaitForSeconds(launcher, -1).IsRunning());

    YieldInstruction second = WaitForSeconds(launcher, 1);
    EXPECT_EQ(FramesUntilEnded(second), FramesFor(1));

    // A reused processor starts again from nothing, here with its record's duration.
    EXPECT_EQ(FramesUntilEnded(launcher.Launch(Delay(0.5f))), FramesFor(0.5f));
}

TEST_F(YieldInstructionsTest, WaitAllAndWaitAnyOverNothingEndAtOnce) {
    EXPECT_FALSE(WaitAll(launcher, std::vector<YieldInstruction>{}).IsRunning());
    // Nothing could ever be the first to end here, so without a rule for the empty list this wait
    // would last forever.
    EXPECT_FALSE(WaitAny(launcher, std::vector<YieldInstruction>{}).IsRunning());
    EXPECT_FALSE(launcher.Launch(std::make_shared<WaitAllInstructionData>()).IsRunning());
}

TEST_F(YieldInstructionsTest, WaitAllEndsWithTheLastAndWaitAnyWithTheFirstWhileTheOthersRunOn) {
    // This wait is given records and launches them itself; the empty lists above held
    // instructions.
    YieldInstruction all = WaitAll(launcher, std::vector{Delay(1), Delay(3)});
    auto any = std::make_shared<WaitAnyInstructionData>();
    any->Instructions = {Delay(1), Delay(3)};
    YieldInstruction first = launcher.Launch(any);
    YieldInstruction slow = WaitForSeconds(launcher, 3);

    // At 1.1 seconds the one-second delays are over and the three-second ones are not.
    StepSeconds(1.1f);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(all.IsRunning());
    EXPECT_TRUE(slow.IsRunning());

    // The same processor serves the next wait-any; the slow child of the first one must not end it.
    auto again = std::make_shared<WaitAnyInstructionData>();
    again->Instructions = {Delay(5)};
    YieldInstruction second = launcher.Launch(again);
    // Brings the time to 3.1 seconds. The slow child left over from the first wait-any ends in
    // this stretch, while the second wait must go on.
    StepSeconds(2);
    EXPECT_FALSE(all.IsRunning());
    EXPECT_FALSE(slow.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    // Five seconds are 300 frames and 120 of them have passed, which leaves 180; the tolerance of
    // 2 absorbs rounding.
    EXPECT_NEAR(FramesUntilEnded(second), 300 - 120, 2);
}

TEST_F(YieldInstructionsTest, WaitForObservableCountsAnInvokeBeforeTheFirstFrame) {
    Velmora::DisposableActions::DisposableAction<> arrived;
    YieldInstruction wait = WaitForObservableInvoke(launcher, arrived);
    Step(2);
    EXPECT_TRUE(wait.IsRunning());
    arrived.Invoke();
    // The invoke is only remembered; the step ends when its routine next gets a frame.
    EXPECT_TRUE(wait.IsRunning());
    Step();
    EXPECT_FALSE(wait.IsRunning());
    // The step must take its listener off again, or each finished wait would leave one behind.
    EXPECT_FALSE(arrived.HasListeners());

    launcher.Cancel();
    YieldInstruction early = WaitForObservableInvoke(launcher, arrived);
    // No frame lies between launch and invoke, so this is caught only if the step subscribes
    // inside Launch.
    arrived.Invoke();
    Step();
    EXPECT_FALSE(early.IsRunning());
}

TEST_F(YieldInstructionsTest, ScriptableStepsRunTheirConfigurationAndLogSteps) {
    YieldInstructionConfig config;
    auto log = std::make_shared<DebugLogInstructionData>();
    log->Message = "Tutorial: tap to drive";
    config.Reference = log;
    auto scriptable = std::make_shared<ScriptableYieldInstructionData>();
    // The record holds the address of a local, so the configuration has to live until the step is
    // over.
    scriptable->Config = &config;
    EXPECT_FALSE(launcher.Launch(scriptable).IsRunning());
    // The local record hides the fixture's log, hence this->log.
    EXPECT_TRUE(this->log.Contains("Tutorial: tap to drive"));

    // One step has no configuration and the next has no action. Each logs an error, and neither
    // lets an exception out of Launch.
    launcher.Launch(std::make_shared<ScriptableYieldInstructionData>());
    launcher.Launch(std::make_shared<ActionInstructionData>());
    Step();
    EXPECT_EQ(this->log.TakeErrors().size(), 2u);
}

TEST_F(YieldInstructionsTest, ScriptsAreReadFromJsonByTheirClasses) {
    // Children are declared by their interface, so each entry has to name its class in $type for
    // the reader to know what to create.
    const std::string script = R"({"Children": [
        {"$type": "Velmora.YieldInstructions.DebugLogInstructionData, Game", "Message": "first"},
        {"$type": "Velmora.YieldInstructions.WaitForSecondsYieldInstructionData, Game", "Seconds": 0.5},
        {"$type": "Velmora.YieldInstructions.DebugLogInstructionData, Game", "Message": "second"}]})";
    auto sequence =
        std::make_shared<SequenceYieldInstructionData>(JsonSerializer().Read<SequenceYieldInstructionData>(script));
    YieldInstruction done = launcher.Launch(sequence);
    EXPECT_TRUE(log.Contains("first"));
    // The delay stands between the two messages, so the second must not show yet.
    EXPECT_FALSE(log.Contains("second"));
    EXPECT_EQ(FramesUntilEnded(done), FramesFor(0.5f));
    EXPECT_TRUE(log.Contains("second"));
}

TEST_F(YieldInstructionsTest, ATweenStepKillsItsTweenOnlyWhenCancelled) {
    SceneObject& sign = Scenes::NewObject("Sign");
    Tween grow = Tweens::Scale(sign, 2.f, 1);
    std::vector<std::string> heard;
    WaitForTween(launcher, grow, [&] { heard.push_back("cancel"); });
    // Ten frames are about a sixth of the tween's one second, so the scale is still on its way to
    // 2 when the cancel comes.
    Step(10);
    launcher.Cancel();
    EXPECT_FALSE(grow.IsActive());
    EXPECT_LT(sign.LocalScale().x, 2.f);
    EXPECT_THAT(heard, ElementsAre("cancel"));

    // The finished tween is kept, so that it can still be asked whether it is complete.
    Tween shrink = Tweens::Scale(sign, 0.5f, 0.2f).SetAutoKill(false);
    YieldInstruction done = WaitForTween(launcher, shrink, {}, [&] { heard.push_back("finish"); });
    FramesUntilEnded(done);
    EXPECT_TRUE(shrink.IsComplete());
    EXPECT_EQ(sign.LocalScale().x, 0.5f);
    EXPECT_THAT(heard, ElementsAre("cancel", "finish"));
}

TEST_F(YieldInstructionsTest, TasksAndInstructionsWaitForEachOther) {
    TaskCompletionSource<> ready;
    YieldInstruction waiting = WaitForTask(launcher, ready.GetTask());
    // Chains both directions: the instruction waits for the first task, and this second task waits
    // for the instruction.
    Task<> asTask = ToTask(waiting);
    Step(3);
    EXPECT_TRUE(waiting.IsRunning());
    ready.TrySetResult();
    // The result has to travel through the instruction to the second task, so frames are needed
    // before both have seen it.
    Step(2);
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_EQ(asTask.Status(), TaskStatus::Succeeded);

    CancellationTokenSource cancel;
    Task<> cancelled = ToTask(WaitForSeconds(launcher, 5), cancel.Token());
    cancel.Cancel();
    Step();
    // One frame into a five-second wait, the status can come only from the token.
    EXPECT_EQ(cancelled.Status(), TaskStatus::Canceled);
}
