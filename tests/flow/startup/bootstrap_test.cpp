/*
 * Runs the start-up state against a small scene set, on a first launch, on a later launch and
 * without a game loader. The fixture binds two doubles, a save service with a settable
 * first-launch flag and a skins collection that notes its changes, beside the level, key, state
 * and state machine services. Adding the bootstrap object brings the state machine into the
 * start-up state, and the game scene follows through the loader. The tests then read the noted
 * skin calls, the log and the name of the active scene. A separate test covers the conversion of
 * seconds to milliseconds.
 */
#include "flow/startup/bootstrap_state.h"

#include "collection/skins/character_skins_manager.h"
#include "common/fsm/game_state_machine.h"
#include "engine/device/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "flow/startup/game_bootstrap.h"
#include "flow/startup/register_startup_types.h"
#include "flow/startup/scene_config.h"
#include "flow/startup/scene_manager.h"
#include "gameplay/level/game_loader.h"
#include "gameplay/level/level_progress_manager.h"
#include "gameplay/level/register_level_types.h"
#include "gameplay/pickups/keys_manager.h"
#include "services/assets/asset_manager.h"
#include "services/configs/config_collection.h"
#include "services/configs/config_provider.h"
#include "services/register_types.h"
#include "support/engine_test.h"
#include "support/memory_preferences.h"
#include "support/memory_progress_manager.h"
#include "support/quiet_skins.h"
#include "support/street_scene_set.h"

namespace {

/// The save service with a first-launch flag that the test sets, as the real one fixes it when it starts.
class LaunchProgress final : public Object, public Velmora::SaveProgress::IProgressManager {
public:
    using ProgressKey = Velmora::SaveProgress::ProgressKey;
    using IProgressManager::GetOrCreateValue;
    using IProgressManager::TryGetValue;

    bool Enabled() const override { return saves.Enabled(); }
    // Answers from the flag and not from the store, so what the store holds has no say in which
    // launch it is.
    bool FirstLaunch() const override { return firstLaunch; }
    bool HasKey(const ProgressKey& key) override { return saves.HasKey(key); }
    bool TryGetValue(const ProgressKey& key, const Type& type, std::shared_ptr<Object>& result) override {
        return saves.TryGetValue(key, type, result);
    }
    bool HasQuarantinedData(std::string_view key) const override { return saves.HasQuarantinedData(key); }
    bool IsLoadedDegraded(std::string_view key) const override { return saves.IsLoadedDegraded(key); }
    std::shared_ptr<Object> GetOrCreateValue(const ProgressKey& key, const Type& type,
                                             const std::function<std::shared_ptr<Object>()>& factory) override {
        return saves.GetOrCreateValue(key, type, factory);
    }
    void SetValue(const ProgressKey& key, std::shared_ptr<Object> value) override { saves.SetValue(key, value); }
    void SetDirty(const ProgressKey& key) override { saves.SetDirty(key); }
    void Remove(const ProgressKey& key) override { saves.Remove(key); }
    Task<> RemoveAll() override { return saves.RemoveAll(); }
    // Committing, enabling and disabling do nothing here, and a forced push is complete at once,
    // so code that awaits it goes straight on.
    void StageAndCommitChanges() override {}
    void Enable() override {}
    void Disable() override {}
    Task<> ForcePushAll() override { return CompletedTask(); }

    MemoryProgressManager saves;
    // True by default, which gives a first launch. A test that wants a later launch clears it
    // before it calls StartBootstrap.
    bool firstLaunch = true;
};

/// Notes the calls that change the collection.
class SkinsJournal final : public QuietSkins {
public:
    // Both overrides write to one list, so a test can check their order as well as their
    // arguments, as in "Unlock CashChar 0" before "SetSelected CashChar 0".
    void Unlock(const std::string& group, int id) override { calls.push_back(fmt::format("Unlock {} {}", group, id)); }
    void SetSelected(const std::string& group, int id) override {
        calls.push_back(fmt::format("SetSelected {} {}", group, id));
    }

    std::vector<std::string> calls;
};

// 0.0625 and 0.1875 are exact in binary, so they make true halves: 62.5 goes down to the even 62
// and 187.5 goes up to the even 188. 1.2344 s is about 1234.4 ms and simply rounds down.
TEST(StartUpTime, CountsWholeMillisecondsWithHalvesToEven) {
    for (auto [seconds, milliseconds] :
         {std::pair{0.f, 0}, {0.0625f, 62}, {0.1875f, 188}, {2.f, 2000}, {1.2344f, 1234}})
        EXPECT_EQ(BootstrapState::ToMilliseconds(seconds), milliseconds) << seconds << " s";
}

class BootstrapTest : public EngineTest {
protected:
    void SetUp() override {
        Container& services = Engine::Services();
        // The fixture owns both doubles as members, so the shared pointers get a deleter that does
        // nothing; a normal one would free a member.
        services.BindInstance(std::shared_ptr<LaunchProgress>(&progress, [](auto*) {}));
        services.BindInstance(std::shared_ptr<SkinsJournal>(&skins, [](auto*) {}));
        services.Bind<LevelProgressManager>();
        services.Bind<KeysManager>();
        services.Bind<BootstrapState>();
        services.Bind<Velmora::FSM::GameStateMachine>();
        engine.Start();
        scenes.Index();
        // These services are initialized before the test body runs, and Result throws if one of
        // them failed, so a broken setup ends here and not in a later check.
        services.Resolve<LevelProgressManager>().Initialize().Result();
        services.Resolve<Velmora::FSM::GameStateMachine>().Initialize().Result();
    }

    /// The object that the start-up list makes once the services are ready.
    void StartBootstrap() {
        SceneObject& object = Scenes::NewObject("GameBootstrap");
        // The loader goes on before the bootstrap, so the start-up state can find it. Without one
        // the state ends with an error in the log.
        object.Add<GameLoader>().GameScene = "game-scene";
        object.Add<Game::Installers::GameBootstrap>();
    }

    Velmora::FSM::StateMachine& States() { return Engine::Services().Resolve<Velmora::FSM::GameStateMachine>(); }

    StreetSceneSet scenes{Engine::Services()};
    LaunchProgress progress;
    SkinsJournal skins;
};

TEST_F(BootstrapTest, AFirstLaunchGetsTheStarterCabBeforeTheGameSceneComesIn) {
    StartBootstrap();
    Step();
    EXPECT_THAT(skins.calls, testing::ElementsAre("Unlock CashChar 0", "SetSelected CashChar 0"));
    // The state machine has ended its transition, and the start-up time is out, before the game scene is in.
    EXPECT_TRUE(dynamic_cast<BootstrapState*>(States().CurrentState()));
    EXPECT_TRUE(log.Contains("init_complete"));
    // The start scene is still the active one after a single step, which shows that the skin calls
    // came before the change of scene.
    EXPECT_EQ(Scenes::Active().Name(), "Start");
    // Loading takes more than one step, so the test waits for the scene's name instead of counting
    // frames.
    EXPECT_TRUE(StepUntil([] { return Scenes::Active().Name() == "Street"; }, 1));
    EXPECT_TRUE(GameLoader::Instance()) << "the loader stays for the levels after";
}

TEST_F(BootstrapTest, ALaterLaunchLeavesTheCollectionAsItIs) {
    progress.firstLaunch = false;
    StartBootstrap();
    EXPECT_TRUE(StepUntil([] { return Scenes::Active().Name() == "Street"; }, 1));
    // Street is already in at this point, so an empty list means that start-up passed without
    // touching the collection, not that it has yet to run.
    EXPECT_TRUE(skins.calls.empty());
}

TEST_F(BootstrapTest, WithoutALoaderTheStateFailsInTheLog) {
    // Enters the state directly, with no bootstrap object and so no loader in the scene. The
    // failure reaches the log as exactly one error and is not thrown at the caller.
    Engine::Services().Resolve<Velmora::FSM::GameStateMachine>().Enter<BootstrapState>();
    Step();
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("no game loader")));
    EXPECT_EQ(Scenes::Active().Name(), "Start");
}

}  // namespace
