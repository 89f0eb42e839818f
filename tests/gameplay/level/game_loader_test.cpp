/*
 * Runs the game loader in a started engine with in-memory progress and a prepared set of scenes.
 * The fixture binds the progress store, starts the engine, indexes the scenes and initializes the
 * level service; each test then makes its loader and steps frames until the scene change it
 * expects has happened or time runs out.
 */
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
#include "support/street_scene_set.h"

namespace {

class GameLoaderTest : public EngineTest {
protected:
    void SetUp() override {
        Container& services = Engine::Services();
        // The store is a member of the fixture, so the shared pointer gets a deleter that does
        // nothing; the default one would delete memory that was never allocated on its own.
        services.BindInstance(std::shared_ptr<MemoryProgressManager>(&progress, [](auto*) {}));
        services.Bind<LevelProgressManager>();
        engine.Start();
        scenes.Index();
        levels = &services.Resolve<LevelProgressManager>();
        levels->Initialize().Result();
    }

    GameLoader& MakeLoader() {
        SceneObject& object = Scenes::NewObject("GameLoader");
        auto& loader = object.Add<GameLoader>();
        // This is the key the loader loads by; the scene that becomes active is named "Street".
        loader.GameScene = "game-scene";
        return loader;
    }

    StreetSceneSet scenes{Engine::Services()};
    MemoryProgressManager progress;
    LevelProgressManager* levels = nullptr;
};

TEST_F(GameLoaderTest, IsFoundEverywhereAndTellsTheCityOfTheCurrentLevel) {
    EXPECT_FALSE(GameLoader::Instance());
    GameLoader& loader = MakeLoader();
    EXPECT_EQ(GameLoader::Instance().Get(), &loader);
    // Level 13 is the first one in London, so a city taken from the default level would fail here.
    levels->SetCurrentLevel(13);
    EXPECT_EQ(GameLoader::DetermineCity(), Location::London);
    EXPECT_TRUE(log.Contains("[GameLoader] currentLevel 13, location London"));
}

TEST_F(GameLoaderTest, HoldsTheGameSceneBackUntilItIsActivatedAndIsKeptAcrossIt) {
    GameLoader& loader = MakeLoader();
    loader.SetIsTurnLeft(true);
    loader.LaunchGame(false);
    EXPECT_FALSE(loader.IsTurnLeft()) << "a launched game is a normal level";
    // Gives the load frames in which it could wrongly switch scenes by itself.
    Step(5);
    EXPECT_EQ(Scenes::Active().Name(), "Start");

    Task<> activation = loader.ActivateGameScene();
    // Activation needs frames to finish, so the test steps the engine and asks for the result only
    // once the task is complete.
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
