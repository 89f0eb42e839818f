/*
 * Checks at which moment each kind of achievement completes and what is then sent to the platform.
 * A test adds its configs, may seed the save, calls Start, and then changes the level, the cars or
 * the bills through the real services. Reported hands over the platform calls made since it was
 * last read and empties the record, so each expectation covers just the step before it and the
 * order of the steps matters.
 */
#include "features/achievements/achievement_test_fixture.h"
#include "features/achievements/car_unlock_achievement.h"
#include "features/achievements/collected_bills_achievement.h"
#include "features/achievements/level_complete_achievement.h"
#include "framework/register_types.h"
#include "gameplay/car/register_car_types.h"
#include "gameplay/level/game_loader.h"
#include "gameplay/level/level_manager.h"
#include "support/bonus_level_flag.h"

namespace {

class GameAchievementsTest : public AchievementTest {
protected:
    // Writes the level straight into the save for the next Start to find, whereas SetLevel goes
    // through the running service.
    void SeedLevel(int level) {
        progress.Seed(LevelProgressManager::SAVE_KEY,
                      fmt::format(R"({{"MigratedFromPlayerPrefs":true,"CurrentLevel":{}}})", level));
    }
    void SetLevel(int level) { Service<LevelProgressManager>().SetCurrentLevel(level); }
    /// What reached the platform since the last look, start-up included.
    std::vector<std::string> Reported() {
        // The exchange leaves an empty list behind, so no call is returned twice.
        std::vector<std::string> calls = std::exchange(Platform().calls, {});
        // Initialization calls are dropped, so expectations need to name only unlocks and
        // progress.
        std::erase_if(calls, [](const std::string& call) { return call.starts_with("init"); });
        return calls;
    }
    using Calls = std::vector<std::string>;
};

TEST_F(GameAchievementsTest, TheLevelAchievementCountsFinishedLevelsOutsideTheBonusLevel) {
    Add<LevelCompleteAchievementConfig>("first_ride").MinCompletedLevel = 1;
    Add<LevelCompleteAchievementConfig>("ten_levels").MinCompletedLevel = 10;
    Start();
    EXPECT_EQ(Reported(), Calls{});

    auto& loader = AddGameLoader();
    // This flag is what makes the level count as a bonus level, so reaching level 2 completes
    // nothing although one level lies behind the player.
    loader.SetIsTurnLeft(true);
    SetLevel(2);
    EXPECT_EQ(Reported(), Calls{}) << "a bonus level is not a level of the game";
    loader.SetIsTurnLeft(false);
    // The move to level 3 catches up: two levels are finished, and first_ride needs one.
    SetLevel(3);
    EXPECT_EQ(Reported(), Calls{"unlock first_ride"});
    EXPECT_EQ(Saved("first_ride"), R"({"Progress":100.0,"IsCompleted":true})");
    SetLevel(4);
    EXPECT_EQ(Reported(), Calls{}) << "it is completed once";

    // The next run sends the completion again, in case the platform never heard it, and watches no more.
    SeedLevel(11);
    // On level 11 ten levels are finished, which is just enough for ten_levels, so it completes at
    // start-up beside the repeated first_ride.
    Start();
    EXPECT_EQ(Reported(), (Calls{"unlock first_ride", "unlock ten_levels"}));
    SetLevel(12);
    EXPECT_EQ(Reported(), Calls{});
}

TEST_F(GameAchievementsTest, ACityIsEarnedByFinishingItsLastLevel) {
    Add<LocationLevelCompleteAchievementConfig>("city_new_york").TargetLocation = Location::NewYorkCity;
    Add<LocationLevelCompleteAchievementConfig>("city_egypt").TargetLocation = Location::Egypt;
    Add<LocationLevelCompleteAchievementConfig>("city_london").TargetLocation = Location::London;
    Framework::RegisterTypes();
    GameplayCar::RegisterTypes();
    // New York ends with level 5 and Egypt with level 12. A player on level 12 has therefore
    // finished New York but is still playing Egypt's last level.
    SeedLevel(12);
    Start();
    EXPECT_EQ(Reported(), Calls{"unlock city_new_york"}) << "a player past New York earns it at start-up";

    SetLevel(13);
    EXPECT_EQ(Reported(), Calls{}) << "nothing counts without a level being played";
    // Going back to 12 lets the following moves to 13 count as finishing level 12 again.
    SetLevel(12);
    // From here on a level is being played, so the bonus flag alone holds the achievement back in
    // the next step.
    Scenes::NewObject("Level").Add<LevelManager>();
    auto& loader = AddGameLoader();
    loader.SetIsTurnLeft(true);
    SetLevel(13);
    EXPECT_EQ(Reported(), Calls{}) << "nor in the bonus level";
    loader.SetIsTurnLeft(false);
    // The city is judged by the level just finished, one below the new one: a move to 12 finishes
    // 11, and a move to 13 finishes 12.
    SetLevel(12);
    EXPECT_EQ(Reported(), Calls{}) << "level 11 is not Egypt's last";
    SetLevel(13);
    EXPECT_EQ(Reported(), Calls{"unlock city_egypt"});
    // Reaching 20 finishes only 19. London's last level is 20, so its achievement waits for level
    // 21.
    SetLevel(20);
    EXPECT_EQ(Reported(), Calls{});
    SetLevel(21);
    EXPECT_EQ(Reported(), Calls{"unlock city_london"});
}

TEST_F(GameAchievementsTest, TheCarAchievementsWatchTheUnlocks) {
    Add<CarUnlockAchievementConfig>("new_car");
    Add<AllCarsUnlockedAchievementConfig>("all_cars");
    Start();
    auto& skins = Service<CharacterSkinsManager>();
    skins.Unlock(CharacterSkinsManager::CashChar, 0);
    EXPECT_EQ(Reported(), Calls{}) << "the starter cab is no new car";
    // A car from the chest group counts as a new car just as one from the cash group would.
    skins.Unlock(CharacterSkinsManager::ChestChar, 2);
    EXPECT_EQ(Reported(), Calls{"unlock new_car"});
    skins.Unlock(CharacterSkinsManager::CashChar, 3);
    EXPECT_EQ(Reported(), Calls{});
    // Only all_cars is reported, since new_car was already completed by the chest car.
    skins.UnlockAllCars();
    EXPECT_EQ(Reported(), Calls{"unlock all_cars"});
}

TEST_F(GameAchievementsTest, ChainedBillsAchievementsCountTheSameTotalOneAfterTheOther) {
    auto& first = Add<CollectedBillsAchievementConfig>("bills_10");
    first.Threshold = 10;
    first.IsIncremental = true;
    auto& second = Add<CollectedBillsAchievementConfig>("bills_20");
    second.Threshold = 20;
    second.IsIncremental = true;
    second.PreviousAchievement = &first;
    Start();
    auto& bills = Service<BillsCollectedManager>();
    // An incremental achievement reports its standing at start-up, even at zero, while the chained
    // one stays silent.
    EXPECT_EQ(Reported(), (Calls{"progress bills_10 0/10"}));

    bills.Add(3, 1);
    // The save holds a percentage, 3 of 10 being 30, whereas the platform is sent the count and
    // the threshold.
    EXPECT_EQ(Saved("bills_10"), R"({"Progress":30.0,"IsCompleted":false})");
    bills.Add(4, 2);
    EXPECT_EQ(Reported(), (Calls{"progress bills_10 3/10", "progress bills_10 7/10"}))
        << "the second waits for the first";
    bills.Add(3, 2);
    // Completing the first lets the second report at once. It counts the same lifetime total, so
    // it begins at 10 of 20 and not at zero.
    EXPECT_EQ(Reported(), (Calls{"unlock bills_10", "progress bills_20 10/20"}));
    bills.Add(10, 3);
    // At the threshold the unlock is sent in place of a 20/20 progress report.
    EXPECT_EQ(Reported(), (Calls{"unlock bills_20"}));
    bills.Add(1, 3);
    EXPECT_EQ(Reported(), Calls{});
}

TEST_F(GameAchievementsTest, ABillsAchievementThatIsNotIncrementalOnlyCompletes) {
    Add<CollectedBillsAchievementConfig>("bills_5").Threshold = 5;
    // The saved total of 4 is one short of the threshold, so Start reports nothing, not even
    // progress, and a single bill completes the achievement.
    progress.Seed(
        BillsCollectedManager::SaveKey,
        R"({"MigratedFromPerLevelPrefs":true,"MigratedBillsPerLevelFromPlayerPrefs":true,"LifetimeTotal":4})");
    Start();
    auto& bills = Service<BillsCollectedManager>();
    EXPECT_EQ(Reported(), Calls{});
    bills.Add(1, 6);
    EXPECT_EQ(Reported(), Calls{"unlock bills_5"});
}

}  // namespace
