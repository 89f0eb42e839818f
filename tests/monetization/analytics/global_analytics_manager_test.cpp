/*
 * Checks the nine general parameters that `GlobalAnalyticsManager` adds to an event, from level
 * counts and balances to play time and the A/B group, and that the crash-report context shows
 * matching state. The fixture builds a garage and a currency in memory, and `Start` binds the
 * services in a fresh container over saves that outlive it, so calling it again plays a second
 * run. Saves are seeded before `Start`, the test initializes the manager, and `Snapshot` then
 * reads what an event would carry. Each snapshot counts as an event and moves the play-time clock.
 */
#include "monetization/analytics/global_analytics_manager.h"

#include "collection/garage/car_item_config.h"
#include "collection/garage/garage_manager_config.h"
#include "collection/garage/id.h"
#include "collection/garage/inventory_car_reward.h"
#include "collection/garage/register_garage_types.h"
#include "collection/skins/character_skins_manager.h"
#include "collection/skins/register_skin_types.h"
#include "engine/device/device.h"
#include "gameplay/level/game_loader.h"
#include "gameplay/level/level_progress_manager.h"
#include "gameplay/level/register_level_types.h"
#include "gameplay/pickups/keys_manager.h"
#include "gameplay/pickups/register_pickups_types.h"
#include "gameplay/turn_left/register_turn_left_types.h"
#include "gameplay/turn_left/turn_left_progress_manager.h"
#include "monetization/analytics/register_analytics_types.h"
#include "monetization/crash/crashlytics_context_updater.h"
#include "monetization/remoteconfig/register_remote_config_types.h"
#include "persistence/economy/register_economy_types.h"
#include "services/configs/config_collection.h"
#include "services/configs/config_provider.h"
#include "support/bonus_level_flag.h"
#include "support/crash_report_journal.h"
#include "support/engine_test.h"
#include "support/memory_preferences.h"
#include "support/memory_progress_manager.h"
#include "support/memory_wallets.h"

using Velmora::Analytics::AnalyticsParameters;

namespace {

class GlobalAnalyticsManagerTest : public EngineTest {
protected:
    GlobalAnalyticsManagerTest() {
        Velmora::Analytics::RegisterAnalyticsTypes();
        Game::RemoteConfig::RegisterTypes();
        GameplayLevel::RegisterTypes();
        GameplayPickups::RegisterTypes();
        GameplayTurnLeft::RegisterTypes();
        Skins::RegisterTypes();
        Persistence::RegisterEconomyTypes();
        Device::Install(std::make_unique<MemoryPreferences>());

        auto collection = std::make_shared<Velmora::Configs::ConfigCollection>();
        auto bucks = std::make_unique<Velmora::Currency::CurrencyConfig>();
        bucks->AssetName = "Bucks";
        bucks->WalletId = "meta";
        // Kept so that tests can set this currency's balance; taken before the move empties
        // `bucks`. The config itself lives as long as the collection that `configs` is given.
        soft = bucks.get();
        collection->Configs.push_back(std::move(bucks));
        // The garage's cash cars: the first five, each item kind naming its car, and a reward with no car.
        Garage::RegisterTypes();
        auto garage = std::make_unique<GarageManagerConfig>();
        for (int id = 0; id < 5; id++) {
            auto kind = std::make_unique<CarItemConfig>();
            auto part = std::make_shared<Garage::Id>();
            part->Value = id;
            // The id sits in an extension part of the item kind and not on the reward, so a reward
            // leads to its car by way of the kind.
            kind->Extensions.parts.push_back(part);
            // The reward is built from the kind's address, so this has to come before the move
            // below, which empties `kind` but leaves the object where it is.
            garage->CashCarRewards.push_back(std::make_shared<InventoryCarReward>(kind.get(), 1));
            collection->Configs.push_back(std::move(kind));
        }
        // Without an id part this reward names no car, so counting cars has to pass over it and
        // not fail.
        auto nameless = std::make_unique<CarItemConfig>();
        garage->CashCarRewards.push_back(std::make_shared<InventoryCarReward>(nameless.get(), 1));
        collection->Configs.push_back(std::move(nameless));
        // Moved last, because the loop and the nameless case still add rewards through `garage`.
        collection->Configs.push_back(std::move(garage));
        configs->Index(collection);
    }
    ~GlobalAnalyticsManagerTest() override {
        // The container goes first, so that the services in it are destroyed while the preferences
        // are still installed.
        container.reset();
        // The type is spelled out to say which part of the device is taken away, which a bare null
        // pointer would not.
        Device::Install(std::unique_ptr<IPreferences>());
    }

    /// The player's services as the game binds them, started, with or without the save.
    Game::GlobalAnalyticsManager& Start(bool withServices = true) {
        // Replaces the container of an earlier call, so references obtained from that run are dead
        // afterwards.
        container = std::make_unique<Container>();
        if (withServices) {
            // The empty deleter lends the fixture's own object to the container without giving it
            // away, so the same saves serve a second `Start`.
            container->BindInstance(std::shared_ptr<MemoryProgressManager>(&progress, [](auto*) {}));
            container->BindInstance(configs, As::Interfaces);
            container->BindInstance(std::shared_ptr<MemoryWallets>(&wallets, [](auto*) {}));
            container->Bind<LevelProgressManager>();
            container->Bind<KeysManager>();
            container->Bind<Game::TurnLeftProgressManager>();
            container->Bind<CharacterSkinsManager>();
            container->Resolve<LevelProgressManager>().Initialize().Result();
            container->Resolve<KeysManager>().Initialize().Result();
            container->Resolve<Game::TurnLeftProgressManager>().Initialize().Result();
            container->Resolve<CharacterSkinsManager>().Initialize().Result();
        }
        container->Bind<Game::GlobalAnalyticsManager>();
        // Unlike the services above, the manager is only resolved. Tests initialize it themselves,
        // which lets one look at it beforehand.
        return container->Resolve<Game::GlobalAnalyticsManager>();
    }

    // Takes the parameters by value, so the caller's set is untouched, and returns them with the
    // general ones added. A value already there is kept over a general one of the same name.
    AnalyticsParameters Snapshot(Game::GlobalAnalyticsManager& manager, AnalyticsParameters parameters = {}) {
        manager.AddGeneralParameters(parameters);
        return parameters;
    }

    MemoryProgressManager progress;
    MemoryWallets wallets;
    std::shared_ptr<Velmora::Configs::ConfigProvider> configs = std::make_shared<Velmora::Configs::ConfigProvider>();
    Velmora::Currency::CurrencyConfig* soft = nullptr;
    std::unique_ptr<Container> container;
};

TEST_F(GlobalAnalyticsManagerTest, ANewPlayerIsOnTheFirstLevelWithNothingCountedYet) {
    auto& manager = Start();
    EXPECT_TRUE(Snapshot(manager).empty()) << "nothing before start-up";
    manager.Initialize().Result();
    // Zero and empty values are sent, not left out. The car balance starts at 1, since a new
    // player already owns one of the cash cars, and the level number starts at 1, not 0.
    EXPECT_EQ(Snapshot(manager), (AnalyticsParameters{{"global_level_count", 0},
                                                      {"level_complete_count", 0},
                                                      {"playtime", 0},
                                                      {"ab_group", std::string()},
                                                      {"soft_balance", 0},
                                                      {"key_balance", 0},
                                                      {"car_balance", 1},
                                                      {"global_level_number", 1},
                                                      {"current_events", std::string()}}));
}

TEST_F(GlobalAnalyticsManagerTest, TheSnapshotFollowsThePlayersState) {
    // Seeded before `Start`, because the services are initialized in there and would otherwise
    // begin as for a new player.
    progress.Seed("AnalyticsManager", R"({"TotalGames":7})");
    progress.Seed(LevelProgressManager::SAVE_KEY, R"({"MigratedFromPlayerPrefs":true,"CurrentLevel":9})");
    progress.Seed("FirebaseRemoteConfigProvider", R"({"AB_Group":"fast_cars","ForceChanged":false})");
    auto& manager = Start();
    manager.Initialize().Result();
    // This unlock raises `car_balance` from the initial 1 to 2. The chest one after it does not,
    // as it is not among the garage's cash rewards.
    container->Resolve<CharacterSkinsManager>().Unlock(CharacterSkinsManager::CashChar, 4);
    container->Resolve<CharacterSkinsManager>().Unlock(CharacterSkinsManager::ChestChar, 1);
    // Two calls with the same argument still count as two keys.
    container->Resolve<KeysManager>().OnKeyCollected(9);
    container->Resolve<KeysManager>().OnKeyCollected(9);

    // Cut to 32 bits, then never below 0.
    for (auto [amount, reported] : {std::pair<std::int64_t, int>{1234, 1234},
                                    {(std::int64_t(1) << 32) + 17, 17},
                                    {std::int64_t(0xFFFFFFFF), 0}}) {
        // 2^32 + 17 keeps its low 32 bits, which are 17. 0xFFFFFFFF becomes -1 as a signed 32-bit
        // number and is then raised to 0.
        wallets.wallet.SetCurrencyAmount(*soft, amount, nullptr);
        EXPECT_EQ(*Snapshot(manager).Find("soft_balance"), Velmora::Analytics::AnalyticsValue(reported)) << amount;
    }
    const AnalyticsParameters general = Snapshot(manager, {{"ab_group", std::string("event's own")}});
    EXPECT_EQ(*general.Find("global_level_count"), Velmora::Analytics::AnalyticsValue(7));
    // With level 9 the current one, eight are complete.
    EXPECT_EQ(*general.Find("level_complete_count"), Velmora::Analytics::AnalyticsValue(8));
    EXPECT_EQ(*general.Find("global_level_number"), Velmora::Analytics::AnalyticsValue(9));
    EXPECT_EQ(*general.Find("key_balance"), Velmora::Analytics::AnalyticsValue(2));
    EXPECT_EQ(*general.Find("car_balance"), Velmora::Analytics::AnalyticsValue(2)) << "cash cars only";
    EXPECT_EQ(*general.Find("ab_group"), Velmora::Analytics::AnalyticsValue(std::string("event's own")));
    EXPECT_EQ(*Snapshot(manager).Find("ab_group"), Velmora::Analytics::AnalyticsValue(std::string("fast_cars")))
        << "the saved A/B group";

    auto& loader = AddGameLoader();
    // From here the level figures come from the turn-left progress and no longer from the saved
    // level 9. The two are set separately: the temporary count gives `level_complete_count`, while
    // the level number follows the last bonus level finished.
    loader.SetIsTurnLeft(true);
    auto& turnLeft = container->Resolve<Game::TurnLeftProgressManager>();
    turnLeft.SetTemporaryCompletedLevelsCount(3);
    AnalyticsParameters bonus = Snapshot(manager);
    EXPECT_EQ(*bonus.Find("level_complete_count"), Velmora::Analytics::AnalyticsValue(3));
    EXPECT_EQ(*bonus.Find("global_level_number"), Velmora::Analytics::AnalyticsValue(1))
        << "no bonus level finished yet still reports the first";
    // Reported as it stands, with no step on to the next level: 5 stays 5.
    turnLeft.SetCompletedTurnLeftLevelNum(5);
    EXPECT_EQ(*Snapshot(manager).Find("global_level_number"), Velmora::Analytics::AnalyticsValue(5));
}

TEST_F(GlobalAnalyticsManagerTest, PlayTimeCountsOnlyTheTimeTheGameHadTheFocus) {
    auto& manager = Start();
    manager.Initialize().Result();
    // The manager is a parameter because the second run has a new one. The snapshot comes first,
    // as it is what brings the stored seconds up to date.
    auto playtime = [&](Game::GlobalAnalyticsManager& at) {
        Snapshot(at);
        return at.Data()->PlaytimeSeconds;
    };
    EXPECT_EQ(*Snapshot(manager).Find("playtime"), Velmora::Analytics::AnalyticsValue(0)) << "the first event ever";
    StepSeconds(10);
    // Simulated time is a sum of frame steps and need not come to exactly 10, hence the tolerance.
    EXPECT_NEAR(playtime(manager), 10, 0.01);
    engine.SetPaused(true);
    // Has to be taken while paused: this is the event without focus that keeps the next 30 seconds
    // out of the total.
    EXPECT_NEAR(playtime(manager), 10, 0.01);
    StepSeconds(30);
    engine.SetPaused(false);
    EXPECT_NEAR(playtime(manager), 10, 0.01) << "the game had no focus at the event before";
    StepSeconds(5);
    EXPECT_NEAR(playtime(manager), 15, 0.01);
    // The event carries whole seconds, cut and not rounded, so the expected value is cut from the
    // stored one: 14.99 would be reported as 14.
    EXPECT_EQ(*Snapshot(manager).Find("playtime"),
              Velmora::Analytics::AnalyticsValue(int(manager.Data()->PlaytimeSeconds)));
    // The prefix ends after the first digit of the seconds, so that both 15 and 14.99 would match.
    EXPECT_THAT(progress.Saved(Game::GlobalAnalyticsManager::SAVE_KEY),
                testing::StartsWith(R"({"PlaytimeInitialized":true,"PlaytimeSeconds":1)"));

    // A new run's clock starts again: the time between two runs, or a reading of the last one, is no play time.
    progress.Restart();
    // Ends the first run, so `manager` must not be used below this line.
    auto& next = Start();
    next.Initialize().Result();
    // Twenty seconds pass before this run's first event. That event only sets the starting point,
    // so the total stays at 15; the two seconds after it are counted and make 17.
    StepSeconds(20);
    EXPECT_NEAR(playtime(next), 15, 0.01);
    StepSeconds(2);
    EXPECT_NEAR(playtime(next), 17, 0.01);
}

TEST_F(GlobalAnalyticsManagerTest, WithoutTheServicesEachParameterFallsBack) {
    auto& manager = Start(false);
    manager.Initialize().Result();
    const AnalyticsParameters general = Snapshot(manager);
    // All nine parameters are present even when the services are not bound, so a report keeps its
    // shape.
    EXPECT_EQ(general.size(), 9u);
    EXPECT_EQ(*general.Find("global_level_number"), Velmora::Analytics::AnalyticsValue(1));
    EXPECT_EQ(*general.Find("soft_balance"), Velmora::Analytics::AnalyticsValue(0));
    EXPECT_EQ(*general.Find("car_balance"), Velmora::Analytics::AnalyticsValue(0));
}

}  // namespace

// The crash reports tell the same state as the events, with the game mode and the scene beside it.
TEST_F(GlobalAnalyticsManagerTest, CrashReportsCarryTheSameStateAndTheGameMode) {
    progress.Seed("AnalyticsManager", R"({"TotalGames":7})");
    progress.Seed(LevelProgressManager::SAVE_KEY, R"({"MigratedFromPlayerPrefs":true,"CurrentLevel":9})");
    // The analytics manager is resolved but not initialized here, so the figures below do not
    // depend on its start-up.
    Start();
    auto& skins = container->Resolve<CharacterSkinsManager>();
    skins.Unlock(CharacterSkinsManager::CashChar, 4);
    // The selected skin supplies `skin_id`: the kind in small letters, an underscore and the
    // number, giving "cashchar_4".
    skins.SetSelected(CharacterSkinsManager::CashChar, 4);
    wallets.wallet.SetCurrencyAmount(*soft, 1234, nullptr);
    CrashReportJournal journal;
    container->BindExisting(journal);
    container->Bind<Analytics::CrashlyticsContextUpdater>(As::Self);
    auto& context = container->Resolve<Analytics::CrashlyticsContextUpdater>();

    context.SyncGameState();
    EXPECT_TRUE(journal.keys.empty()) << "nothing is read of the services before they have started";
    Await(context.Initialize());
    context.SyncGameState();
    // The order of the keys is part of the check. With no game loader added yet the mode is
    // unknown, and `last_window` is left out until a window has been set.
    EXPECT_THAT(journal.keys, testing::ElementsAre("level_number=9", "level_count=7", "ab_group=", "game_mode=unknown",
                                                   "scene=" + Scenes::Active().Name(), "soft_balance=1234",
                                                   "key_balance=0", "car_balance=2", "skin_id=cashchar_4"));

    auto& loader = AddGameLoader();
    context.SetLastWindow("garage");
    // Cleared after the window is set, so that what is found next was written by the sync and not
    // by the setter.
    journal.keys.clear();
    context.SyncGameState();
    EXPECT_THAT(journal.keys, testing::Contains("game_mode=default"));
    EXPECT_EQ(journal.keys.back(), "last_window=garage") << "the last window comes back at every sync";
    loader.SetIsTurnLeft(true);
    journal.keys.clear();
    context.SyncGameState();
    EXPECT_THAT(journal.keys, testing::Contains("game_mode=turn_left"));
    // The number falls from 9 to 1, since in turn-left mode it follows the bonus progress, just as
    // it does in the events.
    EXPECT_THAT(journal.keys, testing::Contains("level_number=1")) << "no bonus level finished yet";
}
