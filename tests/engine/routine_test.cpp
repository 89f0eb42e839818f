/*
 * Checks when routines started on a component run, wait, stop and report failures. Script writes
 * notes of the form what@frame, and the tests advance the engine with Step or StepSeconds and
 * compare those notes. A routine runs at once up to the first wait that really has to wait, so
 * notes made before any Step carry frame 0. After that it resumes at the place in the frame its
 * wait names, until it ends, is stopped, or its object is deactivated or destroyed.
 */
#include <gmock/gmock.h>

#include "engine/async/routine.h"
#include "engine/core/exceptions.h"
#include "engine/core/frame_time.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

/// A component whose routines write what they did, with the frame it happened in.
struct Script : Component {
    std::vector<std::string> notes;

    void Note(const std::string& what) { notes.push_back(fmt::format("{}@{}", what, FrameTime::Count())); }

    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
};

Routine Phases(Script& script) {
    script.Note("begin");
    co_await NextPhysicsStep();
    script.Note("after step");
    co_await NextFrame();
    script.Note("after frame");
    co_await EndOfFrame();
    script.Note("end of frame");
}

// The wait follows the note, so with to = 2 the notes fall in frames 0 and 1, and the routine ends
// only in frame 2.
Routine Count(Script& script, int to) {
    for (int i = 1; i <= to; i++) {
        script.Note(fmt::format("count {}", i));
        co_await NextFrame();
    }
}

Routine Nested(Script& script) {
    script.Note("outer");
    co_await Count(script, 2);
    script.Note("outer again");
}

Routine Failing() {
    co_await NextFrame();
    throw InvalidOperationException("flat tyre");
}

Routine CatchesNested(Script& script) {
    try {
        co_await Failing();
    } catch (const InvalidOperationException& error) {
        script.Note(error.what());
    }
}

}  // namespace

class RoutineTest : public EngineTest {
protected:
    Script& script = Scenes::NewObject("Script").Add<Script>();
};

TEST_F(RoutineTest, WaitsResumeAtTheirPlaceInTheFrame) {
    // Uses up frame 1 and its notes, so the routine starts between frames and begin is stamped
    // with 1.
    Step();
    script.notes.clear();
    script.StartRoutine(Phases(script));
    Step(2);
    // NextFrame is awaited in frame 2's physics step, before OnFrame of frame 2, yet it resumes in
    // frame 3: it means a later frame, not a later phase. Each resumed part comes after the
    // component's own callback of that phase.
    EXPECT_THAT(script.notes, ElementsAre("begin@1", "step@2", "after step@2", "frame@2", "late@2", "step@3", "frame@3",
                                          "after frame@3", "late@3", "end of frame@3"));
}

TEST_F(RoutineTest, NestedRoutinesRunInlineAndPassTheirFailuresUp) {
    script.StartRoutine(Nested(script));
    script.StartRoutine(CatchesNested(script));
    Step(3);
    EXPECT_THAT(script.notes,
                testing::IsSupersetOf({"outer@0", "count 1@0", "count 2@1", "outer again@2", "flat tyre@1"}));
    EXPECT_TRUE(log.TakeErrors().empty());
}

TEST_F(RoutineTest, AFailureNobodyAwaitsIsLogged) {
    script.StartRoutine(Failing());
    Step(2);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("flat tyre")));
}

TEST_F(RoutineTest, SecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    // Takes what it needs as parameters, which are kept in the coroutine's own frame; captures
    // would stay in the lambda object and be read through it after each wait.
    auto wait = [](Script& script, bool real) -> Routine {
        co_await (real ? RealSeconds(1) : Seconds(1));
        script.Note(real ? "real" : "scaled");
    };
    FrameTime::SetScale(0.5f);
    script.StartRoutine(wait(script, false));
    script.StartRoutine(wait(script, true));
    StepSeconds(1);
    // One second is 60 frames here, so at scale 0.5 the scaled second takes 120.
    EXPECT_THAT(script.notes, testing::Contains("real@60"));
    EXPECT_THAT(script.notes, testing::Not(testing::Contains(testing::HasSubstr("scaled"))));
    StepSeconds(1);
    EXPECT_THAT(script.notes, testing::Contains("scaled@120"));
}

TEST_F(RoutineTest, WaitUntilAsksAtOnceAndThenEveryFrame) {
    int asked = 0;
    bool open = true;
    auto gate = [](Script& script, int& asked, bool& open) -> Routine {
        co_await WaitUntil([&] { return ++asked, open; });
        script.Note("through");
        co_await WaitWhile([&] { return ++asked, open; });
        script.Note("closed");
    };
    script.StartRoutine(gate(script, asked, open));
    // One question from WaitUntil, answered true without waiting, and one from WaitWhile, which
    // finds open still true and waits. Three more frames make 5.
    EXPECT_EQ(asked, 2);
    EXPECT_THAT(script.notes, ElementsAre("through@0"));
    Step(3);
    EXPECT_EQ(asked, 5);
    open = false;
    Step();
    EXPECT_THAT(script.notes, testing::Contains("closed@4"));
}

TEST_F(RoutineTest, ARoutineThatStopsItselfOrDeactivatesItsObjectFinishesItsSlice) {
    RoutineHandle self;
    auto stopper = [](Script& script, RoutineHandle& self) -> Routine {
        co_await NextFrame();
        self.Stop();
        script.Note("after stop");
        co_await NextFrame();
        script.Note("never");
    };
    auto deactivator = [](Script& script) -> Routine {
        co_await NextFrame();
        script.Owner().SetActive(false);
        script.Note("after deactivate");
        co_await NextFrame();
        script.Note("never");
    };
    // The routine holds self by reference, and self is assigned only when StartRoutine returns.
    // The routine's first wait puts off self.Stop() until then.
    self = script.StartRoutine(stopper(script, self));
    RoutineHandle other = script.StartRoutine(deactivator(script));
    Step(3);
    EXPECT_THAT(script.notes, testing::Contains("after stop@1"));
    EXPECT_THAT(script.notes, testing::Contains("after deactivate@1"));
    EXPECT_THAT(script.notes, testing::Not(testing::Contains(testing::HasSubstr("never"))));
    EXPECT_FALSE(self.IsRunning());
    EXPECT_FALSE(other.IsRunning());
}

TEST_F(RoutineTest, RoutinesDieWithTheirObjectAndOthersMayAwaitTheirHandles) {
    auto watcher = [](Script& script, RoutineHandle handle) -> Routine {
        co_await handle;
        script.Note("watched one ended");
    };
    SceneObject& doomed = Scenes::NewObject("Doomed");
    Script& other = doomed.Add<Script>();
    RoutineHandle counting = other.StartRoutine(Count(other, 100));
    script.StartRoutine(watcher(script, counting));
    Step(2);
    doomed.Destroy();
    Step(2);
    EXPECT_FALSE(counting.IsRunning());
    // Destroy is asked for after frame 2 and takes effect at the end of frame 3. The watcher goes
    // on within that same frame, long before the count would reach 100.
    EXPECT_THAT(script.notes, testing::Contains("watched one ended@3"));
}

TEST_F(RoutineTest, CancellationEndsAWaitWhenItsPhaseComesRound) {
    CancellationTokenSource source;
    auto waiting = [](Script& script, CancellationToken token) -> Routine {
        try {
            co_await Seconds(100, token);
        } catch (const OperationCanceledException&) {
            script.Note("canceled");
        }
    };
    script.StartRoutine(waiting(script, source.Token()));
    Step();
    // Cancelling between frames resumes nothing by itself, or the note would say frame 1; the wait
    // throws inside the routine during the next frame.
    source.Cancel();
    EXPECT_TRUE(source.Token().IsCancellationRequested());
    Step();
    EXPECT_THAT(script.notes, testing::Contains("canceled@2"));

    int calls = 0;
    CancellationTokenSource later;
    later.Token().Register([&] { calls++; });
    // Unregistered before the source cancels, so calls ends at 1 and not 11.
    const int ticket = later.Token().Register([&] { calls += 10; });
    later.Token().Unregister(ticket);
    later.CancelAfter(0.5f);
    StepSeconds(0.4f);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(calls, 1);
    later.Token().Register([&] { calls++; });
    EXPECT_EQ(calls, 2) << "a callback registered after cancellation runs at once";
    EXPECT_THROW(later.Token().ThrowIfCancellationRequested(), OperationCanceledException);
    EXPECT_FALSE(CancellationToken().CanBeCanceled());
}

TEST_F(RoutineTest, CallAfterRunsOnInactiveObjectsButNotDestroyedOnes) {
    int calls = 0;
    script.CallAfter(0.5f, [&] { calls++; });
    script.Owner().SetActive(false);
    StepSeconds(0.6f);
    EXPECT_EQ(calls, 1);
    // The 0.5 seconds would run out well inside the next step, so calls staying at 1 shows that
    // the pending call went with its owner.
    script.CallAfter(0.5f, [&] { calls++; });
    script.Owner().Destroy();
    StepSeconds(1);
    EXPECT_EQ(calls, 1);
}
