/*
 * Checks the loading screen: a bar that follows the start-up tasks, a screen that hides once the
 * bar is full, and the dots that run after the loading text. The fixture gives the initialization
 * manager two tasks that wait for the test, and waking the screen starts the list. Progress goes
 * from the manager to the bar's target value, and the animated value catches up over the next
 * frames. A test therefore sets up failures and listeners first, then builds the screen, and then
 * releases tasks and steps.
 */
#include "common/events/observable_extensions.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "flow/startup/init_state.h"
#include "flow/startup/loading_bar.h"
#include "flow/startup/loading_screen.h"
#include "flow/startup/loading_text_suffix_animation.h"
#include "services/initialization/initialization_config.h"
#include "services/initialization/initialization_manager.h"
#include "services/register_types.h"
#include "support/engine_test.h"

namespace {

/// A start-up task that waits until the test lets it end.
struct HeldTask : InitializationTask {
    void Bind() override {}
    // The fails flag is read once, when the task is started, so it must be set before the screen
    // is built; released is read again while waiting. The exception leaves this call directly,
    // before there is a task to await.
    Task<> Execute() override {
        if (fails) throw InvalidOperationException("the disk is full");
        return ToTask(WaitUntil([this] { return released; }));
    }
    bool released = false;
    bool fails = false;
};
BOOST_DESCRIBE_STRUCT(HeldTask, (InitializationTask), ())

class StartUpScreenTest : public EngineTest {
protected:
    void SetUp() override {
        Services::RegisterTypes();
        Engine::Services().Bind<InitializationManager>();
        manager = &Engine::Services().Resolve<InitializationManager>();
        auto config = std::make_shared<InitializationConfig>();
        for (int i = 0; i < 2; i++) {
            auto task = std::make_unique<HeldTask>();
            // The config takes ownership on the next line, so the plain pointer is noted first. It
            // stays valid as long as the config lives.
            tasks.push_back(task.get());
            config->Tasks.push_back(std::move(task));
        }
        engine.Start();
        manager->SetConfig(config);
    }

    /// The first scene's screen: a bar with its two fills, and the components that run it.
    void BuildScreen() {
        SceneObject& screen = Scenes::NewObject("Loading screen");
        // Wired whole before it wakes, as a scene is built.
        screen.SetActive(false);
        screen.Add<RectTransform>();
        SceneObject& barObject = screen.AddChild("Bar");
        // The width of 600 sets the positions that the tests expect: at half progress a fill is
        // shifted left by half of it, to -300.
        barObject.Add<RectTransform>().Anchor({0.5f, 0.5f}, {600, 40});
        bar = &barObject.Add<LoadingBar>();
        // Goes over the addresses of the bar's two references, so that each new fill is stored in
        // the bar itself.
        for (Ref<RectTransform>* fill : {&bar->bottomFill, &bar->topFill}) {
            auto& rect = barObject.AddChild("Fill").Add<RectTransform>();
            rect.Anchor({0.5f, 0.5f}, {600, 40});
            *fill = rect;
        }
        auto& loading = screen.Add<LoadingScreen>();
        loading.progressBar = *bar;
        screen.Add<Game::InitState>();
        // Notes every animated value from before the screen wakes, so the test can check the whole
        // movement and not just its end.
        Velmora::DisposableActions::AddListener(bar->AnimatedValueChangedAction(),
                                                [this] { shown.push_back(bar->AnimatedValue()); });
        screen.SetActive(true);
    }

    InitializationManager* manager = nullptr;
    std::vector<HeldTask*> tasks;
    LoadingBar* bar = nullptr;
    std::vector<float> shown;
};

TEST_F(StartUpScreenTest, TheBarFollowsTheStartUpListAndTheScreenGoesOnlyOnceItIsFull) {
    BuildScreen();
    Ref<SceneObject> screen = Scenes::FindObject("Loading screen");
    // Thirty steps with no task released leave the bar at 0, so waiting alone does not count as
    // progress.
    Step(30);
    EXPECT_EQ(bar->Value(), 0);

    tasks[0]->released = true;
    Step();
    // One of two tasks is done, which makes 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
    EXPECT_EQ(bar->bottomFill->AnchoredPosition().x, -300) << "the back fill jumps to the target";
    EXPECT_LT(bar->AnimatedValue(), 0.5f) << "the front fill follows it";
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(bar->AnimatedValue(), 0.5f);
    EXPECT_FLOAT_EQ(bar->topFill->AnchoredPosition().x, -300);
    const std::size_t firstRun = shown.size();
    EXPECT_GT(firstRun, 5u) << "the bar moves in steps, not at once";

    tasks[1]->released = true;
    Step();
    EXPECT_FLOAT_EQ(bar->Value(), 1);
    EXPECT_TRUE(screen->ActiveSelf()) << "a full target is not a full bar";
    StepSeconds(0.4f);
    EXPECT_FALSE(screen->ActiveSelf());
    EXPECT_FLOAT_EQ(shown.back(), 1);
    // Sorted values mean that the bar never ran backwards, not even between the two runs.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));

    // The screen listens no more: a later report moves nothing.
    manager->OnProgressChanged().Invoke(0.2f);
    EXPECT_FLOAT_EQ(bar->Value(), 1);
}

TEST_F(StartUpScreenTest, TheFirstSceneRunsTheStartUpList) {
    int completions = 0;
    // Listens before the screen is built, as waking the screen is what starts the list.
    Velmora::DisposableActions::AddListener(manager->OnComplete(), [&] { completions++; });
    BuildScreen();
    Step();
    EXPECT_EQ(log.Count("Initialization task start"), 1) << "the first task runs, and waits";
    for (HeldTask* task : tasks) task->released = true;
    Step(3);
    EXPECT_EQ(log.Count("Initialization task start"), 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(StartUpScreenTest, AFailingStartUpListEndsInTheLogAndTheScreenStays) {
    // Set before the build, because the first task starts with the screen.
    tasks[0]->fails = true;
    BuildScreen();
    Step(5);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("the disk is full")));
    EXPECT_EQ(log.Count("Initialization task start"), 1) << "no retry";
    EXPECT_TRUE(Scenes::FindObject("Loading screen"));
}

// Each suffix lasts half a second and a boundary belongs to the next one, so 0.49 has no dot and
// 0.5 has one. For 7.25, three full rounds take 6 seconds and 1.25 remain, which gives two dots.
TEST(LoadingSuffix, RunsThroughNoneToThreeDotsEveryTwoSeconds) {
    for (auto [seconds, suffix] : {std::pair{0.0, ""},
                                   {0.49, ""},
                                   {0.5, "."},
                                   {0.99, "."},
                                   {1.0, ".."},
                                   {1.5, "..."},
                                   {1.99, "..."},
                                   {2.0, ""},
                                   {7.25, ".."}})
        EXPECT_STREQ(Game::LoadingTextSuffixAnimation::SuffixAt(seconds), suffix) << seconds << " s";
}

class LoadingSuffixTest : public EngineTest {};

TEST_F(LoadingSuffixTest, KeepsTheTextItFoundAndAddsTheDotsEveryFrame) {
    engine.Start();
    SceneObject& object = Scenes::NewObject("Loading");
    object.Add<RectTransform>();
    auto& label = object.Add<Label>("Loading");
    object.Add<Game::LoadingTextSuffixAnimation>().text = label;
    std::set<std::string> seen;
    // The frames must span a full two-second round for all four texts to turn up. The set drops
    // repeats, and a fifth entry would appear if dots were added to the text of an earlier frame.
    for (int frame = 0; frame < 150; frame++) {
        Step();
        seen.insert(label.Text());
    }
    EXPECT_THAT(seen, testing::ElementsAre("Loading", "Loading.", "Loading..", "Loading..."));
}

}  // namespace
