/*
 * Drives InitializationManager through lists of start-up tasks and checks the exact order of what
 * happens. Probe tasks, the progress and completion events and the runner's own log lines all
 * write into one list, so a single comparison covers the sequence: bind the whole tree, run the
 * tasks one after another, report progress, then complete. Further tests cover nested groups,
 * failures, entries that start a service by name, and a list read from its asset.
 */
#include "services/initialization/initialization_manager.h"

#include <filesystem>
#include <fstream>

#include "common/events/observable_extensions.h"
#include "common/initialization/initializable_async.h"
#include "engine/assets/resources.h"
#include "engine/async/task_completion_source.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "services/initialization/initialization_config.h"
#include "services/initialization/initialization_utility.h"
#include "services/initialization/initialize_manager_task.h"
#include "services/initialization/old_manager_initialization_task.h"
#include "services/initialization/parallel_initialization_task.h"
#include "services/initialization/sequence_initialization_task.h"
#include "services/register_types.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Points to the fixture's lines between SetUp and TearDown and is null otherwise. Probes may only
// bind or run in between.
std::vector<std::string>* journal = nullptr;

/// Notes its binding and execution, and finishes when told to (or at once).
struct ProbeTask : InitializationTask {
    void Bind() override { journal->push_back("bind " + Name()); }
    // Not a coroutine, so a failing probe throws out of the call itself instead of returning a
    // faulted task; the runner has to cope with both.
    Task<> Execute() override {
        journal->push_back("run " + Name());
        if (fails) throw InvalidOperationException("probe failed");
        if (!gate) return CompletedTask();
        return gate->GetTask();
    }
    // When set, the task stays pending until the test completes the source; when null, the probe
    // finishes at once.
    std::shared_ptr<TaskCompletionSource<>> gate;
    bool fails = false;
};
BOOST_DESCRIBE_STRUCT(ProbeTask, (InitializationTask), ())

struct Startable : Object, IInitializableAsync {
    Task<> Initialize() override {
        starts++;
        return CompletedTask();
    }
    int starts = 0;
};

class InitializationManagerTest : public EngineTest {
protected:
    void SetUp() override {
        journal = &lines;
        Services::RegisterTypes();
        TypeRegistry::Add<ProbeTask>("ProbeTask");
        Engine::Services().Bind<InitializationManager>();
        manager = &Engine::Services().Resolve<InitializationManager>();
        manager->SetConfig(config);
        // Progress goes into the same list as the probes' entries, which makes their relative
        // order testable.
        Velmora::DisposableActions::AddListener<float>(manager->OnProgressChanged(), [this](const float& progress) {
            lines.push_back(fmt::format("progress {}", progress));
        });
        Velmora::DisposableActions::AddListener(manager->OnComplete(), [this] { lines.push_back("complete"); });
    }
    void TearDown() override {
        // Cleared before the base class tears the engine down, so nothing is left pointing at
        // lines, which dies with the fixture.
        journal = nullptr;
        EngineTest::TearDown();
    }

    // Appends to the top-level list, or to a group's own list when one is passed. The returned
    // reference stays valid as the list grows, because each task lives on the heap behind its
    // unique_ptr.
    template <class T = ProbeTask>
    T& Add(const std::string& name, std::vector<std::unique_ptr<InitializationTask>>* into = nullptr) {
        auto task = std::make_unique<T>();
        task->OverrideName = name;
        T& added = *task;
        (into ? *into : config->Tasks).push_back(std::move(task));
        return added;
    }

    /// The journal with the runner's own log lines woven in where they were written.
    std::vector<std::string> Lines() const { return lines; }

    std::vector<std::string> lines;
    // Declared after lines, so it stops listening before the list is destroyed. The text is cut at
    // the first " (": "Initialization complete (12 ms)" is kept as "Initialization complete",
    // which keeps timings out of the comparisons.
    Log::Subscriber listener{[this](LogLevel, std::string_view message) {
        if (message.find("Initialization") != message.npos) lines.emplace_back(message.substr(0, message.find(" (")));
    }};
    std::shared_ptr<InitializationConfig> config = std::make_shared<InitializationConfig>();
    InitializationManager* manager = nullptr;
};

TEST_F(InitializationManagerTest, ReportsProgressAfterEachTopLevelTaskBeforeItsNumberedCompleteLine) {
    Add("A"), Add("B"), Add("C");

    Await(manager->Execute());

    // Progress is finished tasks over all tasks, as a float: 1/3 prints as 0.33333334. The zero is
    // reported before any binding, and each later value just ahead of that task's complete line.
    EXPECT_THAT(lines, ElementsAre("progress 0", "bind A", "bind B", "bind C", "[1/3] Initialization task start: A",
                                   "run A", "progress 0.33333334", "[1/3] Initialization task complete: A",
                                   "[2/3] Initialization task start: B", "run B", "progress 0.6666667",
                                   "[2/3] Initialization task complete: B", "[3/3] Initialization task start: C",
                                   "run C", "progress 1", "[3/3] Initialization task complete: C",
                                   "Initialization complete", "complete"));
}

TEST_F(InitializationManagerTest, AnEmptyListReportsFullProgressOnceAndCompletes) {
    Await(manager->Execute());

    // With no tasks there is no opening zero; progress goes straight to 1.
    EXPECT_THAT(lines, ElementsAre("progress 1", "Initialization complete", "complete"));
}

TEST_F(InitializationManagerTest, ASequenceIsOneNumberedStepAroundItsChildrensLines) {
    auto& boot = Add<SequenceInitializationTask>("Boot");
    // The children go into the group's own list, so the manager counts one top-level task. Their
    // lines carry no number, and progress moves only when the whole group is done.
    Add("First", &boot.Tasks), Add("Second", &boot.Tasks);

    Await(manager->Execute());

    EXPECT_THAT(
        lines,
        ElementsAre("progress 0", "bind First", "bind Second", "[1/1] Initialization task start: [Sequence] Boot",
                    "Initialization task start: First", "run First", "Initialization task complete: First",
                    "Initialization task start: Second", "run Second", "Initialization task complete: Second",
                    "progress 1", "[1/1] Initialization task complete: [Sequence] Boot", "Initialization complete",
                    "complete"));
    // Without an override the name is the kind alone; with one it becomes "[Sequence] Boot", as in
    // the lines above.
    EXPECT_EQ(SequenceInitializationTask().Name(), "Sequence");
    EXPECT_EQ(ParallelInitializationTask().Name(), "Parallel");
}

TEST_F(InitializationManagerTest, BindsTheWholeTreeBeforeTheFirstTaskRuns) {
    Add("First");
    auto& outer = Add<ParallelInitializationTask>("Outer");
    auto& inner = Add<SequenceInitializationTask>("Inner", &outer.Tasks);
    Add("Deepest", &inner.Tasks);

    Await(manager->Execute());

    ASSERT_GE(lines.size(), 4u);
    // Deepest sits two groups down and is still bound before First starts. The groups add no bind
    // line, as only probes write to the journal.
    EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 4),
                ElementsAre("progress 0", "bind First", "bind Deepest", "[1/2] Initialization task start: First"));
    EXPECT_TRUE(std::ranges::count(lines, "run Deepest"));
}

TEST_F(InitializationManagerTest, AFailingTaskStopsTheListWithItsError) {
    Add("A");
    Add("B").fails = true;
    Add("C");

    Task<> run = manager->Execute();
    Step();

    ASSERT_EQ(run.Status(), TaskStatus::Faulted);
    EXPECT_THAT(MessageOf(run.Error()), HasSubstr("probe failed"));
    // B has a start line but no complete line, C was bound but never runs, and neither the final
    // log line nor the completion event follows.
    EXPECT_THAT(lines, ElementsAre("progress 0", "bind A", "bind B", "bind C", "[1/3] Initialization task start: A",
                                   "run A", "progress 0.33333334", "[1/3] Initialization task complete: A",
                                   "[2/3] Initialization task start: B", "run B"));
}

TEST_F(InitializationManagerTest, AParallelGroupStartsEveryChildAndFailsAtTheFirstFailure) {
    auto& group = Add<ParallelInitializationTask>("Online");
    // Separate gates hold both children open, so the test decides which one finishes first.
    auto slow = std::make_shared<TaskCompletionSource<>>(), failing = std::make_shared<TaskCompletionSource<>>();
    Add("Slow", &group.Tasks).gate = slow;
    Add("Failing", &group.Tasks).gate = failing;
    Add("After");

    Task<> run = manager->Execute();
    Step();
    // Both children have started by now, yet the group waits, and the task after it has to wait
    // too.
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_TRUE(std::ranges::count(lines, "run Slow") && std::ranges::count(lines, "run Failing"));

    failing->TrySetException(std::make_exception_ptr(InvalidOperationException("no luck")));
    // No Step is needed in between: setting the exception carries the failure through the group to
    // the manager's task within the call.
    ASSERT_EQ(run.Status(), TaskStatus::Faulted);
    EXPECT_THAT(MessageOf(run.Error()), HasSubstr("no luck"));
    EXPECT_EQ(std::ranges::count(lines, "run After"), 0);

    // The slow child is neither cancelled nor awaited, and finishes on its own.
    slow->TrySetResult();
    EXPECT_TRUE(std::ranges::count(lines, "Initialization task complete: Slow"));
    // Matches only the entry "complete" of the completion event; a late child must not revive a
    // run that has failed.
    EXPECT_EQ(std::ranges::count(lines, "complete"), 0);
}

TEST_F(InitializationManagerTest, AServiceEntryReachesOnlyAServiceBoundUnderItsOwnClass) {
    struct Reachable : Startable {};
    struct InterfaceOnly : Startable {};
    TypeRegistry::Add<Reachable>("Tests.Reachable");
    TypeRegistry::Add<InterfaceOnly>("Tests.InterfaceOnly");
    // The entry looks its service up by the concrete class. Binding as Self allows that, binding
    // as Interfaces does not.
    Engine::Services().Bind<Reachable>(As::Self);
    Engine::Services().Bind<InterfaceOnly>(As::Interfaces);
    for (const char* name : {"Tests.Reachable", "Tests.InterfaceOnly"}) Add<InitializeManagerTask>("").Manager = name;

    Await(manager->Execute());

    EXPECT_EQ(Engine::Services().Resolve<Reachable>().starts, 1);
    // The service exists and resolves through its interface, yet it was not started. The entry
    // still logs its start and completion, so the list goes on without an error.
    EXPECT_EQ(dynamic_cast<InterfaceOnly&>(Engine::Services().Resolve<IInitializableAsync>()).starts, 0);
    // The entry is shown by the last part of the class name: "Tests.InterfaceOnly" becomes
    // "InterfaceOnly".
    EXPECT_THAT(lines, testing::Contains("[2/2] Initialization task start: InterfaceOnly"));
    EXPECT_THAT(lines, testing::Contains("[2/2] Initialization task complete: InterfaceOnly"));
}

TEST_F(InitializationManagerTest, AServiceEntryNamingNothingFailsWhenItRuns) {
    // This kind of task takes its name from the Manager text, not from the override. With no
    // Manager set it reads "Null", and the run then fails instead of skipping the entry.
    auto& entry = Add<InitializeManagerTask>("ignored");
    EXPECT_EQ(entry.Name(), "Null");

    Task<> run = manager->Execute();

    ASSERT_EQ(run.Status(), TaskStatus::Faulted);
    EXPECT_THAT(MessageOf(run.Error()), HasSubstr("names no service"));
    EXPECT_THAT(lines, testing::Contains("[1/1] Initialization task start: Null"));
}

TEST_F(InitializationManagerTest, ReadsTheListFromItsAssetByKind) {
    // The process id keeps test programs running at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("startup-{}", ::getpid());
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the manager reads it.
    std::ofstream(folder / "InitializationConfig.json") << R"({"Debug":true,"Tasks":[
        {"$type":"ProbeTask, Game","OverrideName":"Alone"},
        {"$type":"SequenceInitializationTask, Game","OverrideName":"Boot","Tasks":[
            {"$type":"ProbeTask","OverrideName":"Inside"},{"$type":"EmptyTask"}]}]})";
    Resources::Current().SetRoot(folder);

    // Replaces the empty config from SetUp with the list in the asset.
    manager->Initialize();
    Await(manager->Execute());

    // Two top-level entries, so the sequence is the second of two. Its children are built from
    // their "$type", with or without the text after a comma.
    EXPECT_THAT(lines, testing::Contains("[2/2] Initialization task start: [Sequence] Boot"));
    EXPECT_THAT(lines, testing::Contains("run Inside"));
    EXPECT_THAT(lines, testing::Contains("Initialization task complete: EmptyTask"));

    std::filesystem::remove_all(folder);
    // The missing asset does not make Initialize throw; the error surfaces in the task that
    // Execute returns.
    manager->Initialize();
    Task<> missing = manager->Execute();
    ASSERT_EQ(missing.Status(), TaskStatus::Faulted);
    EXPECT_THAT(MessageOf(missing.Error()), HasSubstr("InitializationConfig"));
}

TEST_F(InitializationManagerTest, OldManagersAreCreatedOnceAndKeptAcrossScenes) {
    // Makes a template available under the name that a task asks for in StartObject. Offers are
    // made through a static call, so this one is withdrawn after the run to keep it from later
    // tests.
    OldManagerInitializationTask::Offer(Template("Managers", [](SceneObject&) {}));
    Add<OldManagerInitializationTask>("").StartObject = "Managers";
    // Nothing was offered under this name. The task logs an error, which the last line expects,
    // but still counts as complete.
    Add<OldManagerInitializationTask>("").StartObject = "Elsewhere";

    Await(manager->Execute());
    OldManagerInitializationTask::Withdraw("Managers");

    Ref<SceneObject> managers = Scenes::FindObject("Managers");
    ASSERT_TRUE(managers);
    Scenes::Register("Next", [](Scene&) {});
    // Loading another scene would normally take the objects of the old one with it; the reference
    // must still be live after a few frames, with just one such root.
    Scenes::Load("Next");
    Step(3);
    EXPECT_TRUE(managers);
    EXPECT_EQ(std::ranges::count_if(Scenes::Roots(), [](SceneObject* root) { return root->Name() == "Managers"; }), 1);
    EXPECT_THAT(lines, testing::Contains("[2/2] Initialization task start: Old Managers"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("assign the start object 'Elsewhere'")));
}

TEST(InitializationUtility, FormatsMillisecondsBelowASecondAndSecondsWithTwoDecimalsFromOne) {
    // The unit changes at exactly 1000: 999 stays in milliseconds and 1000 becomes "1.00 s".
    // 61,234 ms is 61.234 s and prints as "61.23 s".
    for (auto [milliseconds, text] : {std::pair<std::int64_t, const char*>{0, "0 ms"},
                                      {999, "999 ms"},
                                      {1000, "1.00 s"},
                                      {2500, "2.50 s"},
                                      {61'234, "61.23 s"}})
        EXPECT_EQ(InitializationUtility::FormatElapsed(milliseconds), text) << milliseconds;
}

}  // namespace
