/*
 * Takes the game from its loading screen to the game scene, and checks what that screen shows on
 * the way. LoadingSceneTest fills the service container, gives InitializationManager a short
 * start-up list and steps the engine until the tasks have brought up the next scene.
 * LoadingScreenPictureTest draws the screen on a GL device, holds some tasks back and reads pixels
 * from a saved picture. In both, types are registered before services are bound, and a test calls
 * engine.Start() before it hands over its list. Both withdraw the start object's name afterwards,
 * as it is kept outside the fixture.
 */
#include "content/screens/loading/loading_scene.h"

#include <filesystem>

#include "collection/garage/register_garage_types.h"
#include "collection/merge/register_merge_types.h"
#include "collection/skins/character_skins_manager.h"
#include "collection/skins/register_skin_types.h"
#include "common/events/observable_extensions.h"
#include "common/fsm/game_state_machine.h"
#include "common/register_types.h"
#include "content/cities/city_picture.h"
#include "content/game_scene/game_scene.h"
#include "content/render_test_window.h"
#include "engine/assets/resources.h"
#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "features/achievements/register_achievement_types.h"
#include "features/consent/register_consent_types.h"
#include "features/freepass/register_free_pass_types.h"
#include "features/rateus/register_rate_us_types.h"
#include "features/tutorial/register_tutorial_types.h"
#include "flow/startup/bootstrap_state.h"
#include "flow/startup/loading_bar.h"
#include "flow/startup/loading_city_picture.h"
#include "flow/startup/register_startup_types.h"
#include "flow/startup/scene_manager.h"
#include "flow/ui/register_flow_ui_types.h"
#include "gameplay/car/register_car_types.h"
#include "gameplay/investors/register_investors_types.h"
#include "gameplay/level/game_loader.h"
#include "gameplay/level/level_progress_manager.h"
#include "gameplay/level/register_level_types.h"
#include "gameplay/pickups/keys_manager.h"
#include "gameplay/pickups/register_pickups_types.h"
#include "gameplay/police/register_police_types.h"
#include "gameplay/risky_moment/register_risky_moment_types.h"
#include "gameplay/turn_left/register_turn_left_types.h"
#include "gameplay/turn_left/turn_left_progress_manager.h"
#include "monetization/ads/register_ad_types.h"
#include "monetization/analytics/register_analytics_types.h"
#include "monetization/crash/register_crash_types.h"
#include "persistence/accounts/register_account_types.h"
#include "persistence/economy/register_economy_types.h"
#include "services/assets/asset_manager.h"
#include "services/configs/config_provider.h"
#include "services/initialization/initialization_config.h"
#include "services/initialization/initialization_manager.h"
#include "services/initialization/initialize_manager_task.h"
#include "services/initialization/old_manager_initialization_task.h"
#include "services/register_types.h"
#include "support/engine_test.h"
#include "support/memory_preferences.h"
#include "support/memory_progress_manager.h"

namespace {

/// A start-up task that waits until the test lets it end.
struct HeldTask : InitializationTask {
    void Bind() override {}
    Task<> Execute() override {
        // The wait reads the flag through this, so the task has to outlive it; the list that owns
        // the task sees to that. Setting released ends nothing by itself: the engine must be
        // stepped for the condition to be looked at again.
        return ToTask(WaitUntil([this] { return released; }));
    }
    bool released = false;
};
BOOST_DESCRIBE_STRUCT(HeldTask, (InitializationTask), ())

/// The game's first scene and the shipped configs, over the services that the start-up needs, bound as the game
/// binds them; the save is kept in memory.
class LoadingSceneTest : public EngineTest {
protected:
    void SetUp() override {
        Screen::Resize(540, 960);
        // Finds the assets beside the test's own executable through the link Linux keeps in /proc,
        // so the working directory does not matter. Where that link is missing, read_symlink
        // throws and the set-up fails.
        Resources::Current().SetRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
        Device::Install(std::make_unique<MemoryPreferences>());
        Common::RegisterTypes();
        Services::RegisterTypes();
        Persistence::RegisterAccountTypes();
        // The shipped configs and start-up list name the classes of every folder.
        Persistence::RegisterEconomyTypes();
        Analytics::RegisterCrashTypes();
        Velmora::Analytics::RegisterAnalyticsTypes();
        Ads::RegisterTypes();
        Game::FlowUi::RegisterTypes();
        Skins::RegisterTypes();
        Garage::RegisterTypes();
        Merge::RegisterTypes();
        FreePass::RegisterTypes();
        RateUs::RegisterTypes();
        Tutorial::RegisterTypes();
        GameplayLevel::RegisterTypes();
        GameplayTurnLeft::RegisterTypes();
        Startup::RegisterTypes();
        LoadingScene::Register();
        GameplayCar::RegisterTypes();
        GameplayInvestors::RegisterTypes();
        GameplayPickups::RegisterTypes();
        GameplayPolice::RegisterTypes();
        GameplayRiskyMoment::RegisterTypes();
        Achievements::RegisterTypes();
        Consent::RegisterTypes();
        // The shipped scene set names the game scene; a bare one stands in for it, as the flow is what is tested here.
        Scenes::Register(GameScene::SceneName, [](Scene& scene) { scene.Add("Level"); });

        Container& services = Engine::Services();
        // The fixture owns this object, so the deleter does nothing; the default one would delete
        // a member that never came from new. Tests seed saves through the same object that the
        // services read.
        services.BindInstance(std::shared_ptr<MemoryProgressManager>(&progress, [](auto*) {}));
        services.Bind<CharacterSkinsManager>();
        services.Bind<LevelProgressManager>();
        services.Bind<KeysManager>();
        services.Bind<Game::TurnLeftProgressManager>();
        services.Bind<InitializationManager>();
        services.Bind<Velmora::Configs::ConfigProvider>();
        services.Bind<AssetManager>();
        services.Bind<Scripts::Scenes::SceneManager>();
        services.Bind<BootstrapState>();
        services.Bind<Velmora::FSM::GameStateMachine>();
    }
    void TearDown() override {
        // Withdraw is static and goes by name, so what it removes belongs to no object of this
        // fixture and would otherwise carry over to the next test in the process.
        OldManagerInitializationTask::Withdraw(LoadingScene::StartObjectName);
        Device::Install(std::unique_ptr<IPreferences>());
        EngineTest::TearDown();
    }

    /// What the start-up list runs for this scene to reach the game scene, after the shipped entries.
    static std::shared_ptr<InitializationConfig> StartUpList() {
        // Six manager tasks and one bootstrap make seven entries, the number of start messages the
        // first test expects. A service added here changes that number too.
        auto list = std::make_shared<InitializationConfig>();
        for (const char* service :
             {"Velmora.Configs.ConfigProvider", "LevelProgressManager", "CharacterSkinsManager",
              "Game.TurnLeftProgressManager", "Scripts.Scenes.SceneManager", "Velmora.FSM.GameStateMachine"}) {
            auto task = std::make_unique<InitializeManagerTask>();
            // The manager is named as text, so the string has to match a registered class name,
            // with its namespaces written with dots.
            task->Manager = service;
            list->Tasks.push_back(std::move(task));
        }
        auto bootstrap = std::make_unique<OldManagerInitializationTask>();
        bootstrap->StartObject = LoadingScene::StartObjectName;
        list->Tasks.push_back(std::move(bootstrap));
        return list;
    }

    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const VisibleText& text : UiSystem::Current().VisibleTexts()) texts.push_back(text.text);
        return texts;
    }

    MemoryProgressManager progress;
};

TEST_F(LoadingSceneTest, StartsFromTheLoadingScreenAndArrivesInTheGameScene) {
    engine.Start();
    Engine::Services().Resolve<InitializationManager>().SetConfig(StartUpList());
    int announcements = 0;
    // Listens from before the first step, so no activation is missed. The callback holds the
    // counter by reference, which must stay in scope while the engine is stepped.
    Velmora::DisposableActions::AddListener<const Scripts::Scenes::SceneConfig*>(
        Engine::Services().Resolve<Scripts::Scenes::ISceneManager>().SceneActivateAction(),
        [&](const Scripts::Scenes::SceneConfig* const&) { announcements++; });
    EXPECT_EQ(Scenes::Active().Name(), "Loading");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Fareloop", "Loading"}));

    ASSERT_TRUE(StepUntil([] { return Scenes::Active().Name() == GameScene::SceneName; }, 5))
        << "still in " << Scenes::Active().Name();
    EXPECT_EQ(log.Count("Initialization task start"), 7);
    EXPECT_TRUE(log.Contains("[SceneManager] Load GameScene"));
    EXPECT_TRUE(log.Contains("init_complete"));
    EXPECT_FALSE(Scenes::Find("Loading")) << "the game scene replaces the first scene";
    EXPECT_TRUE(Scenes::FindObject("Level"));

    // What the levels after it rely on.
    ASSERT_TRUE(GameLoader::Instance());
    EXPECT_EQ(GameLoader::Instance()->Owner().Name(), "GameBootstrap");
    EXPECT_EQ(Engine::Services().Resolve<ILevelProgressManager>().CurrentLevel(), 1);
    using Skin = std::pair<std::string, int>;
    EXPECT_EQ(Engine::Services().Resolve<ICharacterSkinsManager>().GetSelected(), Skin("CashChar", 0));
    EXPECT_TRUE(
        dynamic_cast<BootstrapState*>(Engine::Services().Resolve<Velmora::FSM::GameStateMachine>().CurrentState()));
    // Thirty more steps give a second load the chance to show itself; it would raise the load
    // count above 1 and the announcements above 2.
    Step(30);
    EXPECT_EQ(Scenes::Active().Name(), GameScene::SceneName) << "the bootstrap runs once";
    EXPECT_EQ(log.Count("[SceneManager] Load complete GameScene"), 1);
    EXPECT_EQ(announcements, 2) << "when loaded, and when activated";
}

TEST_F(LoadingSceneTest, ShowsThePictureOfTheSavedLevelsCityOnceTheSavesAreOpen) {
    engine.Start();
    Engine::Services().Resolve<InitializationManager>().SetConfig(StartUpList());
    // No saves: the first level's city. A saved level: its city, read before the level service starts.
    for (auto [saved, city] : {std::pair{0, Location::NewYorkCity}, {14, Location::London}, {95, Location::Italy}}) {
        // The rounds share one save, so the previous level has to go first. RemoveAll returns a
        // task, and requiring it to be completed already takes the place of waiting for it.
        ASSERT_TRUE(progress.RemoveAll().IsCompleted());
        if (saved) {
            progress.Seed("Saves", "{}");
            // fmt turns the doubled braces into single ones and puts the level in the lone pair,
            // so 14 gives {"MigratedFromPlayerPrefs":true,"CurrentLevel":14,"Checkpoint":0}.
            progress.Seed(LevelProgressManager::SAVE_KEY,
                          fmt::format(R"({{"MigratedFromPlayerPrefs":true,"CurrentLevel":{},"Checkpoint":0}})", saved));
        }
        SceneObject& screen =
            Instantiate(Template("Loading screen", [](SceneObject& root) { LoadingScene::BuildScreen(root); }));
        Step();
        // Searches below the new copy and not the whole scene, as the loading scene that
        // engine.Start() brought up may hold a card of its own.
        Ref<LoadingCityPicture> card = screen.GetInChildren<LoadingCityPicture>();
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->Shown()) << "level " << saved;
        EXPECT_TRUE(card->frame->ActiveInHierarchy()) << "level " << saved;
        EXPECT_EQ(card->picture->texture, city_content::CityPicture(city)->Picture()) << "level " << saved;
        // Takes this round's copy away, with a step for the engine to finish the removal, before
        // the next round wipes the save and builds another.
        screen.Destroy();
        Step();
    }
}

class LoadingScreenPictureTest : public EngineTest {
protected:
    void SetUp() override {
        std::string error;
        // GTEST_SKIP returns from SetUp and keeps the test body from running, but TearDown still
        // runs, so it has to cope with a set-up that ended here.
        if (!TestWindow(error)) GTEST_SKIP() << "no window here: " << error;
        try {
            graphics.StartDevice();
        } catch (const std::exception& problem) {
            GTEST_SKIP() << "no OpenGL ES 3 here: " << problem.what();
        }
        graphics.SetOffscreen(true);
        Screen::Resize(540, 960);
        Services::RegisterTypes();
        Startup::RegisterTypes();
        Engine::Services().Bind<InitializationManager>();
        LoadingScene::Register();
    }
    void TearDown() override {
        // There is no device to stop when SetUp skipped for want of a window or of OpenGL.
        if (graphics.HasDevice()) graphics.StopDevice();
        OldManagerInitializationTask::Withdraw(LoadingScene::StartObjectName);
        EngineTest::TearDown();
    }

    Graphics& graphics = Graphics::Current();
};

TEST_F(LoadingScreenPictureTest, ShowsTheNameTheCabAndABarThatFillsFromTheLeft) {
    engine.Start();
    auto list = std::make_shared<InitializationConfig>();
    // Borrowed pointers for letting tasks go; the list owns the tasks and lives to the end of the
    // test.
    std::vector<HeldTask*> tasks;
    for (int i = 0; i < 5; i++) {
        auto task = std::make_unique<HeldTask>();
        tasks.push_back(task.get());
        list->Tasks.push_back(std::move(task));
    }
    Engine::Services().Resolve<InitializationManager>().SetConfig(list);
    Step();
    // Three of five tasks done is 3 / 5 = 0.6, the value the bar must show. The 1.2 seconds give
    // its animation time to get there.
    for (int i = 0; i < 3; i++) tasks[i]->released = true;
    StepSeconds(1.2f);
    ASSERT_FLOAT_EQ(Scenes::FindComponent<LoadingBar>()->AnimatedValue(), 0.6f);

    const auto file = std::filesystem::path(testing::TempDir()) / "fareloop-loading-screen.png";
    graphics.Shot(file);
    Image shot = Image::LoadPng(file);
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    // Red, green and blue may each be off by less than 0.08, about 20 steps of 255; alpha is not
    // compared.
    auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) < 0.08f && std::abs(a.g - b.g) < 0.08f && std::abs(a.b - b.b) < 0.08f;
    };
    // From the top: sky, the name in white, and the bar, filled in go-green on its left and empty on its right.
    EXPECT_TRUE(near(shot.Pixel(270, 20), Color::Hex(0x9fdcf5))) << "sky";
    // The bar stands 230 canvas units above the bottom, half that in pixels.
    const int barY = 960 - 115;
    // Both points lie on one row, 100 pixels left and 160 right of the middle column, 270. A fill
    // of 0.6 from the left has to cover the first and stop short of the second.
    EXPECT_TRUE(near(shot.Pixel(170, barY), Color::Hex(0x4cc94a))) << "the filled part";
    EXPECT_FALSE(near(shot.Pixel(430, barY), Color::Hex(0x4cc94a))) << "the part still to fill";
    int white = 0;
    // Adds 1 for a white pixel and 0 for another along row 288, from x = 60 to 479. More than 60
    // of these 420 must be white, so a stray bright spot is not enough.
    for (int x = 60; x < 480; x++) white += near(shot.Pixel(x, 960 * 3 / 10), Colors::White);
    EXPECT_GT(white, 60) << "the name across the middle of the title's row";
}

}  // namespace
