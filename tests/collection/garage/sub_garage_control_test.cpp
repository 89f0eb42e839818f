/*
 * Checks static helpers of SubGarageControl without building a panel: the run of cars the roulette
 * highlights before its winner, and the unlock type and cost reported for a won car. The roulette
 * is random, so its rules are checked over many runs from a fixed seed rather than against one
 * exact sequence.
 */
#include "collection/garage/sub_garage_control.h"

#include <gmock/gmock.h>

#include <set>

#include "features/vip/vip_canvas_control.h"

namespace {

TEST(SubGarageRoulette, HighlightsFiveTimesALockedCarUpToTwentyThenNamesAWinnerThatNeverFollowsItself) {
    RandomGenerator random(3);
    // The count is five per locked car, capped at 20: 3 cars give 15, and 7 give 20 instead of 35.
    // A single car gives 0, as it could only follow itself.
    for (auto [locked, highlights] : {std::pair{1, 0}, {2, 10}, {3, 15}, {4, 20}, {7, 20}}) {
        std::vector<int> positions;
        // Positions start at 10, so a draw that returned an index instead of a position would fail
        // the check below.
        for (int car = 0; car < locked; car++) positions.push_back(10 + car);
        for (int run = 0; run < 50; run++) {
            const std::vector<int> draws = SubGarageControl::RouletteDraws(positions, random);
            // The winner is one more entry at the end: seven locked cars give 21 draws.
            ASSERT_EQ(int(draws.size()), highlights + 1) << locked << " locked";
            for (std::size_t i = 0; i < draws.size(); i++) {
                EXPECT_THAT(positions, testing::Contains(draws[i]));
                if (i > 0) EXPECT_NE(draws[i], draws[i - 1]) << "a car follows itself, " << locked << " locked";
            }
        }
    }
    EXPECT_TRUE(SubGarageControl::RouletteDraws({}, random).empty());
}

TEST(SubGarageRoulette, EveryLockedCarCanWin) {
    RandomGenerator random(11);
    std::set<int> winners;
    for (int run = 0; run < 200; run++) winners.insert(SubGarageControl::RouletteDraws({4, 5, 6}, random).back());
    EXPECT_EQ(winners, (std::set<int>{4, 5, 6}));
}

TEST(SubGarageUnlockReport, EachPanelKindNamesHowItsCarWasWon) {
    const std::vector<std::tuple<SubGarageType, std::string, int>> cases{{SubGarageType::Cash, "soft_random", 750},
                                                                         {SubGarageType::Chest, "key", 3},
                                                                         {SubGarageType::Percentage, "win_level", 0},
                                                                         {SubGarageType::legendary, "vip_access", 0},
                                                                         {SubGarageType::RaceMode, "race", 0}};
    for (const auto& [type, unlockType, cost] : cases) {
        // Only the cash panel reports the price passed in; the chest panel reports 3 although it
        // is given 750.
        const SubGarageControl::UnlockReport report = SubGarageControl::UnlockReportOf(type, 750);
        EXPECT_EQ(report.unlockType, unlockType);
        EXPECT_EQ(report.cost, cost) << unlockType;
    }
    // The VIP canvas opens the same cars and must report them alike.
    EXPECT_EQ(SubGarageControl::VipCarsUnlockType, Velmora::Vip::VipCanvasControl::VipCarsUnlockType);
}

}  // namespace
