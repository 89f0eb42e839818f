/*
 * Checks how turn-left progress is stored and how the loader uses it to decide when a crossing is
 * offered. Preferences and saves live in memory, and the manager and the loader share one
 * container, so what the loader draws can be read back from the manager. Tests start the manager
 * first and then switch on a loader, because that already draws a looped level and changes the
 * progress.
 */
#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/inject/container.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "gameplay/level/level_data.h"
#include "gameplay/level/register_level_types.h"
#include "gameplay/turn_left/register_turn_left_types.h"
#include "gameplay/turn_left/turn_left_level_data.h"
#include "gameplay/turn_left/turn_left_loader.h"
#include "gameplay/turn_left/turn_left_progress_manager.h"
#include "services/assets/asset_manager.h"
#include "services/configs/config_collection.h"
#include "services/configs/config_provider.h"
#include "services/register_types.h"
#include "support/engine_test.h"
#include "support/memory_preferences.h"
#include "support/memory_progress_manager.h"

namespace {

using Game::TurnLeftProgressManager;

class TurnLeftProgressTest : public EngineTest {
protected:
    void SetUp() override {
        Services::RegisterTypes();
        GameplayLevel::RegisterTypes();
        GameplayTurnLeft::RegisterTypes();
        auto installed = std::make_unique<MemoryPreferences>();
        // The plain pointer is taken before ownership moves to Device. It is good until TearDown
        // installs an empty one.
        preferences = installed.get();
        Device::Install(std::move(installed));
        Container& services = Engine::Services();
        // The empty deleter lets the container share the fixture's own member without ever trying
        // to free it.
        services.BindInstance(std::shared_ptr<MemoryProgressManager>(&saves, [](auto*) {}));
        services.Bind<TurnLeftProgressManager>();
        services.Bind<AssetManager>();
        services.Bind<Velmora::Configs::ConfigProvider>();
        engine.Start();
        auto collection = std::make_shared<Velmora::Configs::ConfigCollection>();
        auto config = std::make_unique<TurnLeftConfig>();
        config->Id = Velmora::Utility::UniqueIdentifier("turn-left-config");
        // The looped levels are offered once this many wins are counted, so the tests below count
        // to three.
        config->CompletedLevelsCountForLaunchTurnLeftLevel = 3;
        collection->Configs.push_back(std::move(config));
        // Indexing the collection by hand supplies the one config needed here, without loading any
        // from the assets.
        services.Resolve<Velmora::Configs::ConfigProvider>().Index(collection);
    }
    void TearDown() override {
        Device::Install(std::unique_ptr<IPreferences>());
        EngineTest::TearDown();
    }

    TurnLeftProgressManager& Started() {
        auto& manager = Engine::Services().Resolve<TurnLeftProgressManager>();
        // Taking the result here finishes the start, so the caller reads values that are already
        // loaded.
        manager.Initialize().Result();
        return manager;
    }

    /// Ten normal levels, designed crossings after levels 3 and 6, and `looped` crossings in the endless pool.
    TurnLeftLoader& Loader(int looped = 3) {
        auto table = std::make_shared<LevelData>();
        table->levelInfos.resize(10);
        auto levels = std::make_shared<TurnLeftLevelsConfig>();
        // Level holds the level that comes before the crossing: the one marked 3 is offered at
        // level 4, and the one marked 6 at level 7.
        for (int after : {3, 6}) {
            auto data = std::make_shared<TurnLeftLevelData>();
            data->Level = after;
            levels->TurnLeftLevelData.push_back(data);
        }
        for (int i = 0; i < looped; i++)
            levels->LoopedTurnLeftLevelData.push_back(std::make_shared<TurnLeftLevelData>());
        // Copies the shared pointers, so a test can later recognise a looped level by its address.
        looping = levels->LoopedTurnLeftLevelData;
        SceneObject& object = Scenes::NewObject("GameLoader");
        // The object stays off until both tables are set, since the loader does its first draw
        // when it is switched on and needs them for it.
        object.SetActive(false);
        auto& loader = object.Add<TurnLeftLoader>();
        loader.levelData = table;
        loader.turnLeftLevelsConfig = levels;
        object.SetActive(true);
        return loader;
    }

    MemoryProgressManager saves;
    MemoryPreferences* preferences = nullptr;
    std::vector<std::shared_ptr<const TurnLeftLevelData>> looping;
};

TEST_F(TurnLeftProgressTest, StartsAfreshThenTheLoaderDrawsTheFirstLoopedLevel) {
    TurnLeftProgressManager& progress = Started();
    EXPECT_EQ(progress.CompletedTurnLeftLevel(), -1);
    EXPECT_EQ(progress.CompletedTurnLeftLevelNum(), 0);
    EXPECT_EQ(progress.TemporaryCompletedLevelsCount(), 0);
    ASSERT_TRUE(progress.LoopedProgress());
    EXPECT_EQ(progress.LoopedProgress()->CurrentLevel, -1);
    EXPECT_THAT(progress.LoopedProgress()->AvailableLevels, testing::IsEmpty());

    // The returned loader is not needed: switching it on draws one of the indices 0 to 2 and
    // leaves the other two available.
    Loader(3);
    const auto& looped = *progress.LoopedProgress();
    EXPECT_GE(looped.CurrentLevel, 0);
    EXPECT_EQ(looped.AvailableLevels.size(), 2u) << "every index but the one drawn";
    EXPECT_THAT(looped.AvailableLevels, testing::Not(testing::Contains(looped.CurrentLevel)));
    EXPECT_THAT(saves.Saved(TurnLeftProgressManager::SaveKey), testing::HasSubstr("\"CurrentLevel\""));
}

TEST_F(TurnLeftProgressTest, ImportsTheOlderPreferencesOnceAndKeepsTheCountsWhenTheRotationIsDamaged) {
    preferences->SetInt("CompletedTurnLeftLevel", 12);
    preferences->SetInt("CompletedTurnLeftLevelNum", 2);
    preferences->SetInt("TemporaryCompletedLevelsCount", 1);
    // The text breaks off inside the list and cannot be parsed. Only the rotation falls back to
    // its fresh state, with one logged error, while the three counts above are still imported.
    preferences->SetString("TurnLeftLoopedProgress", "{\"CurrentLevel\": 2, \"AvailableLevels\": [0");
    TurnLeftProgressManager& progress = Started();
    EXPECT_EQ(progress.CompletedTurnLeftLevel(), 12);
    EXPECT_EQ(progress.CompletedTurnLeftLevelNum(), 2);
    EXPECT_EQ(progress.TemporaryCompletedLevelsCount(), 1);
    EXPECT_EQ(progress.LoopedProgress()->CurrentLevel, -1) << "the damaged rotation is not taken";
    const std::vector<std::string> errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("[TurnLeftProgressManager] Failed to deserialize save:"));
    EXPECT_TRUE(log.Contains("[TurnLeftProgressManager] Migration from PlayerPrefs completed"));
    EXPECT_THAT(saves.Saved(TurnLeftProgressManager::SaveKey), testing::HasSubstr("\"MigratedFromPlayerPrefs\":true"));

    // A second start reads the record, not the preferences.
    preferences->SetInt("CompletedTurnLeftLevel", 40);
    progress.Initialize().Result();
    EXPECT_EQ(progress.CompletedTurnLeftLevel(), 12);
}

TEST_F(TurnLeftProgressTest, ImportsAReadableRotation) {
    preferences->SetString("TurnLeftLoopedProgress", "{\"CurrentLevel\": 2, \"AvailableLevels\": [0, 1]}");
    TurnLeftProgressManager& progress = Started();
    EXPECT_EQ(progress.LoopedProgress()->CurrentLevel, 2);
    EXPECT_THAT(progress.LoopedProgress()->AvailableLevels, testing::ElementsAre(0, 1));
}

TEST_F(TurnLeftProgressTest, CountsOnlyChangesAsChanges) {
    TurnLeftProgressManager& progress = Started();
    // Counted after the start, so that writes made by the start itself do not matter.
    const int before = saves.Writes(TurnLeftProgressManager::SaveKey);
    progress.SetCompletedTurnLeftLevel(-1);
    progress.SetCompletedTurnLeftLevelNum(0);
    progress.SetTemporaryCompletedLevelsCount(0);
    EXPECT_EQ(saves.Writes(TurnLeftProgressManager::SaveKey), before);
    progress.SetTemporaryCompletedLevelsCount(1);
    // Setting the same rotation again still writes. With the changed count above, that makes the
    // two writes expected below.
    progress.SetLoopedProgress(progress.LoopedProgress());
    EXPECT_EQ(saves.Writes(TurnLeftProgressManager::SaveKey), before + 2) << "the rotation is saved whenever it is set";
}

TEST_F(TurnLeftProgressTest, OffersEachDesignedLevelAfterItsLevelUntilItIsWon) {
    TurnLeftProgressManager& progress = Started();
    TurnLeftLoader& loader = Loader();
    // A level is offered when the one before it carries a crossing: 4 and 7 match 3 and 6, while
    // 3, 5 and 8 do not. The looped pool does not step in, because no wins have been counted.
    for (auto [level, offered] : {std::pair{3, false}, {4, true}, {5, false}, {7, true}, {8, false}}) {
        EXPECT_EQ(loader.CanLaunchTurnLeftLevel(level), offered) << "level " << level;
        if (offered) EXPECT_EQ(loader.SelectedTurnLeftLevelData()->Level, level - 1);
    }
    // Won at level 4: the crossing after level 3 is not offered there again.
    progress.SetCompletedTurnLeftLevel(3);
    EXPECT_FALSE(loader.CanLaunch(4));
    EXPECT_TRUE(loader.CanLaunch(7));
}

TEST_F(TurnLeftProgressTest, OffersALoopedLevelPastTheDesignedOnesEveryFewWonLevels) {
    Started();
    TurnLeftLoader& loader = Loader();
    // Refused at 0, 1 and 2 counted wins. The third increase reaches the configured 3, and the
    // request after the loop is accepted. Level 12 lies past both designed crossings.
    for (int won = 0; won < 3; won++) {
        EXPECT_FALSE(loader.CanLaunchTurnLeftLevel(12)) << won << " levels won";
        loader.IncreaseCompletedLevelsCount();
    }
    ASSERT_TRUE(loader.CanLaunchTurnLeftLevel(12));
    // Compares addresses, so the selected level must be one of the pool's own objects and not
    // merely an equal one.
    EXPECT_THAT(looping, testing::Contains(testing::Truly(
                             [&](const auto& data) { return data.get() == loader.SelectedTurnLeftLevelData(); })));
    loader.ResetCompletedLevelsCount();
    EXPECT_FALSE(loader.CanLaunchTurnLeftLevel(12)) << "the count starts again after a win";
}

TEST_F(TurnLeftProgressTest, DrawsEveryLoopedLevelOnceBeforeTheRotationStartsAgain) {
    TurnLeftProgressManager& progress = Started();
    TurnLeftLoader& loader = Loader(3);
    // The first index was drawn when the loader was switched on, so two more draws are enough to
    // see all three.
    std::vector<int> drawn = {progress.LoopedProgress()->CurrentLevel};
    for (int won = 0; won < 2; won++) {
        loader.ResetCompletedLevelsCount();
        drawn.push_back(progress.LoopedProgress()->CurrentLevel);
    }
    EXPECT_THAT(drawn, testing::UnorderedElementsAre(0, 1, 2));
    // The fourth draw finds nothing left, so the three indices are put back and one is taken,
    // which leaves two.
    loader.ResetCompletedLevelsCount();
    EXPECT_EQ(progress.LoopedProgress()->AvailableLevels.size(), 2u) << "refilled, and one drawn from it";
}

TEST_F(TurnLeftProgressTest, OffersNoLoopedLevelWhenThePoolIsEmpty) {
    TurnLeftProgressManager& progress = Started();
    TurnLeftLoader& loader = Loader(0);
    // Five wins are more than the three needed, so the count cannot be what refuses the level; the
    // empty pool is.
    for (int won = 0; won < 5; won++) loader.IncreaseCompletedLevelsCount();
    EXPECT_FALSE(loader.CanLaunchTurnLeftLevel(12));
    EXPECT_EQ(loader.SelectedTurnLeftLevelData(), nullptr);
    loader.ResetCompletedLevelsCount();
    EXPECT_EQ(progress.LoopedProgress()->CurrentLevel, -1) << "nothing to draw";
}

}  // namespace
