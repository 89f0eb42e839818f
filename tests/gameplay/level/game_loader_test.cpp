#include "gameplay/level/game_loader.h"

#include "engine/device/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "flow/startup/register_startup_types.h"
#include "flow/startup/scene_config.h"
#include "flow/startup/scene_manager.h"
#include "gameplay/level/level_progress_manager.h"
#include "gameplay/level/register_level_types.h"
#include "services/assets/asset_manager.h"
#include "services/configs/config_collection.h"
#include "services/configs/config_provider.h"
#include "services/register_types.h"
#include "support/engine_test.h"
#include "support/memory_preferences.h"
#include "support/memory_progress_manager.h"

namespace {

TEST(CityOfLevel, ChangesAfterFiveAndTwelveThenEveryTenLevels) {
    for (auto [level, city] : {std::pair{1, Location::NewYorkCity},
                               {5, Location::NewYorkCity},
                               {6, Location::Egypt},
                               {12, Location::Egypt},
                               {13, Location::London},
                               {20, Location::London},
                               {21, Location::SouthKorea},
                               {100, Location::Italy},
                               {101, Location::NewYorkCity},
                               {111, Location::Egypt},
                               {0, Location::Egypt},
                               {-9, Location::NewYorkCity},
                               {-21, Location::Italy}})
        EXPECT_EQ(GameLoader::CityOf(level), city) << "level " << level;
}

TEST(CityOfLevel, EndsACityOnTheLevelsAfterWhichItChanges) {
    for (auto [level, last] :
         {std::pair{4, false}, {5, true}, {10, false}, {11, false}, {12, true}, {20, true}, {30, true}, {31, false}}) {
        EXPECT_EQ(GameLoader::IsLastLevelInCity(level), last) << "level " << level;
        if (last) EXPECT_NE(GameLoader::CityOf(level), GameLoader::CityOf(level + 1)) << "level " << level;
    }
}

class GameLoaderTest : public EngineTest {
protected:
    void SetUp() override {
        Services::RegisterTypes();
        GameplayLevel::RegisterTypes();
        Startup::RegisterTypes();
        Device::Install(std::make_unique<MemoryPreferences>());
        Scenes::Register("Start", [](Scene& scene) { scene.Add("Splash"); });
        Scenes::Register("Street", [](Scene& scene) { scene.Add("Road"); });

        auto collection = std::make_shared<Velmora::Configs::ConfigCollection>();
        auto set = std::make_unique<Scripts::Scenes::SceneConfig>();
        set->Id = Velmora::Utility::UniqueIdentifier("game-scene");
        set->MainScene = set->ActiveScene = "Street";
        collection->Configs.push_back(std::move(set));

        Container& services = Engine::Services();
        services.BindInstance(std::shared_ptr<MemoryProgressManager>(&progress, [](auto*) {}));
        services.Bind<LevelProgressManager>();
        services.Bind<Scripts::Scenes::SceneManager>();
        services.Bind<AssetManager>();
        services.Bind<Velmora::Configs::ConfigProvider>();
        engine.Start();
        services.Resolve<Velmora::Configs::ConfigProvider>().Index(collection);
        levels = &services.Resolve<LevelProgressManager>();
        levels->Initialize().Result();
    }
    void TearDown() override {
        Device::Install(std::unique_ptr<IPreferences>());
        EngineTest::TearDown();
    }

    GameLoader& MakeLoader() {
        SceneObject& object = Scenes::NewObject("GameLoader");
        auto& loader = object.Add<GameLoader>();
        loader.GameScene = "game-scene";
        return loader;
    }

    MemoryProgressManager progress;
    LevelProgressManager* levels = nullptr;
};

TEST_F(GameLoaderTest, IsFoundEverywhereAndTellsTheCityOfTheCurrentLevel) {
    EXPECT_FALSE(GameLoader::Instance());
    GameLoader& loader = MakeLoader();
    EXPECT_EQ(GameLoader::Instance().Get(), &loader);
    levels->SetCurrentLevel(13);
    EXPECT_EQ(GameLoader::DetermineCity(), Location::London);
    EXPECT_TRUE(log.Contains("[GameLoader] currentLevel 13, location London"));
}

TEST_F(GameLoaderTest, HoldsTheGameSceneBackUntilItIsActivatedAndIsKeptAcrossIt) {
    GameLoader& loader = MakeLoader();
    loader.SetIsTurnLeft(true);
    loader.LaunchGame(false);
    EXPECT_FALSE(loader.IsTurnLeft()) << "a launched game is a normal level";
    Step(5);
    EXPECT_EQ(Scenes::Active().Name(), "Start");

    Task<> activation = loader.ActivateGameScene();
    EXPECT_TRUE(StepUntil([&] { return activation.IsCompleted(); }, 1));
    activation.Result();
    EXPECT_EQ(Scenes::Active().Name(), "Street");
    EXPECT_EQ(GameLoader::Instance().Get(), &loader);
}

TEST_F(GameLoaderTest, LaunchesAtOnceWhenActivationIsAllowed) {
    MakeLoader().LaunchGame(true);
    EXPECT_TRUE(StepUntil([] { return Scenes::Active().Name() == "Street"; }, 1));
}

}  // namespace
