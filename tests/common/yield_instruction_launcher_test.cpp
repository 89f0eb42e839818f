/*
 * Runs steps through a launcher and checks the order in which their ends are reported, and what
 * goes back to the pools. A StepData record names a step and its length; its StepProcessor plays
 * it and writes begin, end and the OnCancel, OnFinish and OnDispose calls into a shared journal.
 * The caller's own callbacks write into the same journal, so one list shows how both sides
 * interleave. The journal is a global pointer that the fixture aims at its own notes, which means
 * a step can be noted only while a fixture is alive.
 */
#include "common/yield/yield_instruction_launcher.h"

#include <gmock/gmock.h>

#include "common/register_types.h"
#include "common/yield/steps/sequence_instruction.h"
#include "common/yield/steps/wait_for_seconds_instruction.h"
#include "common/yield/steps/wait_until_instruction.h"
#include "common/yield/yield_instructions_context.h"
#include "common/yield/yield_instructions_utility.h"
#include "engine/async/wait.h"
#include "engine/reflect/type_registry.h"
#include "support/engine_test.h"

using namespace Velmora::YieldInstructions;
using namespace Velmora::YieldInstructions::YieldInstructionsUtility;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Points into the living fixture's notes and is null between tests. Note() does not check it, so a
// callback that ran after the fixture's end would write through a null pointer.
std::vector<std::string>* journal = nullptr;

void Note(const std::string& what) {
    journal->push_back(what);
}

// The record's base class names the processor and the processor's base class names the record, so
// one of them has to be declared ahead.
class StepProcessor;

/// A step that lasts a number of frames and writes its steps under its name.
class StepData final : public YieldInstructionData<StepProcessor> {
public:
    StepData(std::string name = {}, int frames = 0) : Name(std::move(name)), Frames(frames) {}
    std::string Name;
    int Frames = 0;
    // Lists the fields for reflection by Boost.Describe; a field added to the class has to be
    // added here too, or reflection will not see it.
    BOOST_DESCRIBE_CLASS(StepData, (), (Name, Frames), (), ())
};

class StepProcessor final : public YieldInstructionProcessor<StepData> {
public:
    Routine Process() override {
        Note(_name + ".begin");
        // With Frames at 0 the loop does not suspend at all, so begin and end are written in one
        // go, inside Launch.
        for (int i = 0; i < Data()->Frames; i++) co_await NextFrame();
        Note(_name + ".end");
    }
    void OnCancel() override { Note(_name + ".OnCancel"); }
    void OnFinish() override { Note(_name + ".OnFinish"); }
    void OnDispose() override { Note(_name + ".OnDispose"); }

protected:
    // Takes the name anew at setup. A pooled processor that kept its old name would write its next
    // step under the previous one, which the reuse test would show.
    void OnInitialize() override { _name = Data()->Name; }

private:
    std::string _name;
};

std::shared_ptr<IYieldInstructionData> Record(std::string name, int frames) {
    return std::make_shared<StepData>(std::move(name), frames);
}

class YieldInstructionLauncherTest : public EngineTest {
protected:
    YieldInstructionLauncherTest() {
        // The launcher member is initialized before this body runs, so nothing may be noted or
        // launched while it is being resolved.
        journal = &notes;
        Common::RegisterTypes();
        TypeRegistry::Add<StepData>();
        TypeRegistry::Add<StepProcessor>();
    }
    ~YieldInstructionLauncherTest() override { journal = nullptr; }

    // Resolves a different launcher on each call, while the binding is made only if it is missing.
    // That lets a test ask for a second launcher next to the fixture's own.
    static IYieldInstructionLauncher& NewLauncher() {
        Container& services = Engine::Services();
        if (!services.HasBinding<YieldInstructionLauncher>())
            BindYieldInstructions(services, Scenes::NewObject("Application"));
        return services.Resolve<IYieldInstructionLauncher>();
    }
    /// The caller's three callbacks, which write under `name`.
    static YieldInstruction LaunchNoted(IYieldInstructionLauncher& launcher,
                                        std::shared_ptr<IYieldInstructionData> data, const std::string& name) {
        // The lambdas hold copies of the name, since they may run many frames after this function
        // has returned.
        return launcher.Launch(
            launcher.GetProcessor(std::move(data)), [name] { Note(name + ".cancel"); },
            [name] { Note(name + ".finish"); }, [name] { Note(name + ".dispose"); });
    }
    // Looks the pool up by processor type, so the counts cover StepProcessor alone; the processor
    // of a sequence or a wait does not disturb them.
    const Velmora::Utility::Pooling::Pool<IYieldInstructionProcessor*>& Processors() {
        return *Engine::Services().Resolve<YieldInstructionProcessorPool>().PoolOf(TypeOf<StepProcessor>());
    }
    const Velmora::Utility::Pooling::Pool<YieldInstructionHandle*>& Handles() {
        return Engine::Services().Resolve<YieldInstructionHandlePool>().Pool();
    }

    std::vector<std::string> notes;
    IYieldInstructionLauncher& launcher = NewLauncher();
};

Routine Instant() {
    Note("instant");
    co_return;
}

// Takes its arguments by value: a coroutine keeps them in its frame, whereas a reference to the
// temporary string would dangle once the routine is suspended.
Routine AwaitThenNote(YieldInstruction instruction, std::string what) {
    co_await instruction;
    Note(what);
}

// Does nothing; the test of the combined callback needs a plain function whose address it can
// compare.
void Main() {}

}  // namespace

TEST_F(YieldInstructionLauncherTest, AStepThatEndsAtOnceIsReportedBeforeItsWaitersGoOn) {
    YieldInstruction done = launcher.Launch(
        Instant(), [] { Note("cancel"); }, [] { Note("finish"); }, [] { Note("dispose"); });
    auto& context = Engine::Services().Resolve<YieldInstructionsContext>();
    context.StartRoutine(AwaitThenNote(done, "after"));
    Step();
    // The waiter starts after the step has already ended, yet it must still go on instead of
    // waiting for an end that has passed.
    EXPECT_THAT(notes, ElementsAre("instant", "finish", "dispose", "after"));
    EXPECT_EQ(Handles().OccupiedCount(), 0);
}

TEST_F(YieldInstructionLauncherTest, AProcessorIsReportedBeforeTheCallerAndGoesBackToItsPoolLast) {
    YieldInstruction running = LaunchNoted(launcher, Record("A", 2), "a");
    // The step's first part runs inside Launch, so begin is there before a frame has gone by.
    EXPECT_THAT(notes, ElementsAre("A.begin"));
    EXPECT_EQ(Processors().OccupiedCount(), 1);
    EXPECT_TRUE(StepUntil([&] { return !running.IsRunning(); }));
    EXPECT_THAT(notes, ElementsAre("A.begin", "A.end", "A.OnFinish", "a.finish", "A.OnDispose", "a.dispose"));
    EXPECT_EQ(Processors().FreeCount(), 1);
    EXPECT_EQ(Handles().OccupiedCount(), 0);
}

TEST_F(YieldInstructionLauncherTest, CancelReportsEveryRunningStepOnceAndNeverAsFinished) {
    // Cancelling with nothing running must be harmless.
    launcher.Cancel();
    // Lasts 0 frames and is thus over before the cancel, which must not report it.
    LaunchNoted(launcher, Record("Done", 0), "done");
    LaunchNoted(launcher, Record("A", 5), "a");
    LaunchNoted(launcher, Record("B", 5), "b");
    notes.clear();
    launcher.Cancel();
    EXPECT_THAT(notes, ElementsAre("A.OnCancel", "a.cancel", "A.OnDispose", "a.dispose", "B.OnCancel", "b.cancel",
                                   "B.OnDispose", "b.dispose"));
    notes.clear();
    // Ten frames are more than the five that A and B had left, so a routine that survived the
    // cancel would write its end here.
    Step(10);
    launcher.Cancel();
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(Processors().OccupiedCount(), 0);
    EXPECT_EQ(Handles().OccupiedCount(), 0);
}

TEST_F(YieldInstructionLauncherTest, ACancelFromAFinishCallbackDoesNotReportThatStepAgain) {
    // A's finish callback cancels while A itself is still being reported. B is cancelled
    // completely in the middle of that report, and A then goes on to OnDispose without an
    // OnCancel.
    launcher.Launch(launcher.GetProcessor(Record("A", 1)), {}, [this] { launcher.Cancel(); });
    LaunchNoted(launcher, Record("B", 5), "b");
    notes.clear();
    Step(2);
    EXPECT_THAT(
        notes, ElementsAre("A.end", "A.OnFinish", "B.OnCancel", "b.cancel", "B.OnDispose", "b.dispose", "A.OnDispose"));
    EXPECT_EQ(Handles().OccupiedCount(), 0);
    // Two launches took two handles, and both must be back.
    EXPECT_EQ(Handles().FreeCount(), 2);
}

TEST_F(YieldInstructionLauncherTest, ACancelCallbackThatThrowsLeavesNoReportedStepBehind) {
    launcher.Launch(launcher.GetProcessor(Record("A", 5)), [] { throw InvalidOperationException("stuck door"); });
    LaunchNoted(launcher, Record("B", 5), "b");
    // The exception leaves Cancel at A's callback, before B's turn has come.
    EXPECT_THROW(launcher.Cancel(), InvalidOperationException);
    notes.clear();
    launcher.Cancel();  // A is not reported again; B, not reached before, is now
    EXPECT_THAT(notes, ElementsAre("B.OnCancel", "b.cancel", "B.OnDispose", "b.dispose"));
    // A handle that is free and occupied at once could be handed to a new step while an old one
    // still uses it.
    for (YieldInstructionHandle* free : Handles().Free()) EXPECT_FALSE(Handles().Occupied().contains(free));
}

TEST_F(YieldInstructionLauncherTest, OneCancelStopsACompositeStepWithAllItsChildren) {
    auto sequence = std::make_shared<SequenceYieldInstructionData>();
    sequence->Children = {Record("First", 0), Record("Second", 30)};
    LaunchNoted(launcher, sequence, "sequence");
    // The second child waits on a step of its own, launched through the same launcher.
    WaitUntil(
        launcher, [] { return false; }, [] { Note("until.cancel"); }, {}, [] { Note("until.dispose"); });
    Step(3);
    notes.clear();
    launcher.Cancel();
    // A step joins the set once its first part has run, so the child that the sequence launched then comes first.
    EXPECT_THAT(notes, ElementsAre("Second.OnCancel", "Second.OnDispose", "sequence.cancel", "sequence.dispose",
                                   "until.cancel", "until.dispose"));
    // Second would have lasted 30 frames; 40 give anything left over the time to show itself.
    Step(40);
    EXPECT_EQ(static_cast<YieldInstructionLauncher&>(launcher).RunningCount(), 0);
}

TEST_F(YieldInstructionLauncherTest, EachConsumerCancelsOnlyWhatItLaunched) {
    IYieldInstructionLauncher& other = NewLauncher();
    ASSERT_NE(&other, &launcher);
    LaunchNoted(launcher, Record("Mine", 5), "mine");
    YieldInstruction theirs = LaunchNoted(other, Record("Theirs", 5), "theirs");
    launcher.Cancel();
    EXPECT_TRUE(theirs.IsRunning());
    // Runs the other launcher's step to its natural end, to show that the cancel did not touch it
    // even later on.
    EXPECT_TRUE(StepUntil([&] { return !theirs.IsRunning(); }));
    EXPECT_EQ(std::ranges::count(notes, "theirs.finish"), 1);
}

TEST_F(YieldInstructionLauncherTest, ProcessorsAreReusedAndSetUpAnewForEachRecord) {
    YieldInstruction a = launcher.Launch(Record("A", 1));
    YieldInstruction b = launcher.Launch(Record("B", 1));
    EXPECT_EQ(Processors().OccupiedCount(), 2);
    StepUntil([&] { return !a.IsRunning() && !b.IsRunning(); });
    notes.clear();
    launcher.Launch(Record("C", 0));
    EXPECT_THAT(notes, ElementsAre("C.begin", "C.end", "C.OnFinish", "C.OnDispose"));
    // Still two, not three: C was played by one of the processors that A and B had given back.
    EXPECT_EQ(Processors().FreeCount(), 2);
}

TEST_F(YieldInstructionLauncherTest, ARecordOfAnotherClassIsRefusedBySetup) {
    auto& waiting = launcher.GetProcessor<WaitForSecondsInstructionProcessor>();
    EXPECT_THROW(waiting.Setup(launcher, Record("A", 0)), InvalidCastException);
    EXPECT_THROW(launcher.Launch(nullptr), NullReferenceException);
    // Setup threw and the processor was not launched, so no ending step will return it; the test
    // has to do so itself.
    launcher.ReleaseProcessor(waiting);
}

TEST(GetCombinedCallback, HandsBackTheMainCallbackWhenThereIsNothingToAdd) {
    Callback main = &Main;
    // target() yields null when the stored callable has another type, so this holds only if the
    // very same function comes back, not a lambda wrapped around it.
    EXPECT_EQ(*GetCombinedCallback(main).target<void (*)()>(), &Main);
    std::vector<std::string> order;
    // The empty callback in the middle is skipped; calling it would throw std::bad_function_call.
    GetCombinedCallback([&] { order.push_back("main"); }, {}, [&] { order.push_back("second"); })();
    EXPECT_THAT(order, ElementsAre("main", "second"));
}
