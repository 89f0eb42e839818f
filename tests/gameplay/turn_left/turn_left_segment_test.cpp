/*
 * Checks how many waiting cars a crossing uses, the order in which it hands them out, and the cash
 * paid for winning one. The segment tests build a crossing of empty pairs, let Init choose among
 * them, and read the result from the segment.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "gameplay/turn_left/car_path_pair.h"
#include "gameplay/turn_left/register_turn_left_types.h"
#include "gameplay/turn_left/turn_left_level_manager.h"
#include "gameplay/turn_left/turn_left_segment.h"
#include "support/engine_test.h"

namespace {

class TurnLeftSegmentTest : public EngineTest {
protected:
    TurnLeftSegmentTest() { GameplayTurnLeft::RegisterTypes(); }

    /// A crossing of `pairs` waiting places without cars.
    TurnLeftSegment& Crossing(int pairs) {
        SceneObject& root = Scenes::NewObject("Crossing");
        // Kept off until the pairs are in place, so the segment does not wake up without them.
        root.SetActive(false);
        auto& segment = root.Add<TurnLeftSegment>();
        for (int i = 0; i < pairs; i++)
            segment._carPathPairs.emplace_back(&root.AddChild("Pair " + std::to_string(i)).Add<CarPathPair>());
        root.SetActive(true);
        return segment;
    }
};

// The results fit a share running from 1 car at 0% to all of them at 100%. For 50% of 6 that is 1
// + 0.5 * 5 = 3.5, rounded to 4; for 50% of 4 it is 2.5, rounded to 2. Percentages outside 0 to
// 100 act like the nearer bound.
TEST_F(TurnLeftSegmentTest, DrawsAShareOfItsCarsRoundingHalvesToEven) {
    for (auto [percent, pairs, cars] :
         {std::tuple{0, 5, 1}, {100, 5, 5}, {50, 6, 4}, {50, 4, 2}, {75, 6, 5}, {-20, 3, 1}, {250, 3, 3}}) {
        TurnLeftSegment& segment = Crossing(pairs);
        segment.Init(percent);
        EXPECT_EQ(segment.TotalCarsAmount, cars) << percent << "% of " << pairs;
        int active = 0;
        for (const Ref<CarPathPair>& pair : segment._carPathPairs) active += pair->Owner().ActiveSelf();
        EXPECT_EQ(active, cars) << "only the chosen pairs are there";
    }
}

TEST_F(TurnLeftSegmentTest, HandsTheChosenPairsOverInTheLayoutsOrder) {
    TurnLeftSegment& segment = Crossing(6);
    segment.Init(50);
    std::vector<int> orders;
    // The segment hands out one pair per call and ends the loop by returning false. With 50% of
    // six pairs, that happens after four.
    for (Ref<CarPathPair> pair; segment.TryGetNextCarPathPair(pair);) orders.push_back(pair->Order);
    ASSERT_EQ(orders.size(), 4u);
    EXPECT_TRUE(std::ranges::is_sorted(orders));
    EXPECT_GE(orders.front(), 1);
    EXPECT_LE(orders.back(), 6);
    Ref<CarPathPair> none;
    EXPECT_FALSE(segment.TryGetNextCarPathPair(none)) << "none is left";
}

TEST(TurnLeftReward, GrowsWithEveryCrossingWonBefore) {
    // The figures follow 100 for each crossing including this one, doubled for vip, times the
    // multiplier. The last row gives 200 * 1.333 = 266.6 and expects 266, so the fraction is cut
    // off, not rounded.
    for (auto [before, vip, multiplier, cash] : {std::tuple{0, false, 1.f, 100},
                                                 {2, false, 1.f, 300},
                                                 {0, true, 1.f, 200},
                                                 {1, true, 1.f, 400},
                                                 {0, false, 1.25f, 125},
                                                 {1, false, 1.333f, 266}})
        EXPECT_EQ(TurnLeftLevelManager::RewardFor(before, vip, multiplier), cash)
            << before << " before, vip " << vip << ", x" << multiplier;
}

}  // namespace
