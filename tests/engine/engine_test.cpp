/*
 * Runs whole engine frames and checks the order of their phases. The module, ticker and component
 * below append a note from each hook to one journal, reached through a global pointer that
 * FrameTest sets before anything runs. The tests then compare the notes with the expected
 * sequence.
 */
#include <gmock/gmock.h>

#include "engine/async/main_thread.h"
#include "engine/core/frame_time.h"
#include "engine/core/input.h"
#include "engine/inject/container.h"
#include "support/engine_test.h"
#include "support/recorder.h"

namespace {

// Note() dereferences this unchecked, so it has to be set before a hook can run.
std::vector<std::string>* frameJournal = nullptr;

void Note(std::string what) {
    frameJournal->push_back(std::move(what));
}

struct Physics : EngineModule {
    // Reading the input here shows that reported presses are applied before modules begin the
    // frame.
    void BeginFrame() override { Note(Input::IsPressed() ? "module begin, pressed" : "module begin"); }
    void Simulate(float step) override {
        Note(fmt::format("simulate {:.4f} with delta {:.4f}", step, FrameTime::Delta()));
    }
    void Animate() override { Note("animate"); }
    void PrepareDraw() override { Note("prepare draw"); }
    void Pause(bool paused) override { Note(paused ? "module pause" : "module resume"); }
    void Quit() override { Note("module quit"); }
    ~Physics() override { Note("module gone"); }
};

struct Ticker : Object, ITickable {
    void Tick() override { Note("tick"); }
};

struct Driver : Component {
    void OnStart() override {
        Note("start");
        // One endless routine for each kind of wait marks the point in the frame where that wait
        // resumes.
        StartRoutine(Loop(NextPhysicsStep, "physics wait"));
        StartRoutine(Loop(NextFrame, "frame wait"));
        StartRoutine(Loop(EndOfFrame, "end of frame wait"));
    }
    void OnPhysicsStep() override { Note("physics step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late frame"); }
    void OnDestroy() override { Note("destroy"); }

    // The note is taken by value so that the coroutine owns it; a reference would dangle after the
    // first suspension.
    static Routine Loop(Wait (*wait)(CancellationToken), std::string note) {
        for (;;) {
            co_await wait({});
            Note(note);
        }
    }
};

}  // namespace

// Bases are destroyed last to first, so WithJournal outlives EngineTest and notes made during
// teardown still have a journal.
class FrameTest : public WithJournal, public EngineTest {
protected:
    void SetUp() override { frameJournal = &journal; }
};

TEST_F(FrameTest, OneFrameRunsItsPhasesInOrder) {
    Engine::Module<Physics>();
    Engine::Services().Bind<Ticker>();
    Engine::Services().Start();
    Scenes::NewObject("Car").Add<Driver>();
    MainThread::Post([] { Note("posted"); });
    Input::ReportPress({1, 1});
    Step();
    Step();
    // The first two steps use up the post and the start. Destroy() takes effect at the end of the
    // next frame, so the component still gets all its calls there.
    Scenes::FindObject("Car")->Destroy();
    journal.clear();
    engine.RunFrame(1.0 / 60, [] { Note("draw"); });
    EXPECT_THAT(journal,
                testing::ElementsAreArray({"module begin, pressed", "physics step", "simulate 0.0167 with delta 0.0167",
                                           "physics wait", "tick", "frame", "frame wait", "animate", "late frame",
                                           "prepare draw", "draw", "end of frame wait", "destroy"}));
}

TEST_F(FrameTest, TheFirstFrameDeliversPostsInputAndPendingStartsBeforeTheStep) {
    Engine::Module<Physics>();
    Scenes::NewObject("Car").Add<Driver>();
    MainThread::Post([] { Note("posted"); });
    Step();
    // "frame wait" is absent: a routine that starts waiting for the next frame in this one resumes
    // in the following one, while the other two waits still come due.
    EXPECT_THAT(journal, testing::ElementsAreArray({"posted", "module begin", "start", "physics step",
                                                    "simulate 0.0167 with delta 0.0167", "physics wait", "frame",
                                                    "animate", "late frame", "prepare draw", "end of frame wait"}));
}

TEST_F(FrameTest, ModulesAreMadeOnceAndGoAfterScenesAndServicesWithPauseAndQuit) {
    EXPECT_EQ(&Engine::Module<Physics>(), &Engine::Module<Physics>());
    Scenes::NewObject("Car").Add<Recorder>(journal);
    engine.SetPaused(true);
    engine.Quit();
    engine.Quit();
    // Components hear of pause and quit before modules, and the second Quit() adds nothing.
    EXPECT_THAT(journal, testing::ElementsAre("Car.OnCreate", "Car.OnEnable", "Car.OnPause", "module pause",
                                              "Car.OnQuit", "module quit"));
}

TEST_F(FrameTest, TimeIsTheStepsInsideAStepAndClampedAfterAStall) {
    Step();
    EXPECT_EQ(FrameTime::Count(), 1);
    engine.RunFrame(2.0);
    EXPECT_FLOAT_EQ(FrameTime::UnscaledDelta(), 2);
    EXPECT_LT(FrameTime::Delta(), 0.5f);
    EXPECT_EQ(FrameTime::Count(), 2);
}
