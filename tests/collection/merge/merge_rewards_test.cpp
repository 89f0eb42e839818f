/*
 * Checks how rewards reach the merge board. A random reward is split into single-item rewards that
 * wait under their placement, and each of these puts one free item on the field when it is
 * received. The remaining tests cover how reward objects merge, compare and copy, and which
 * parameters the merge analytics send.
 */
#include "collection/merge/random_merge_item_reward.h"

#include <fmt/format.h>

#include <set>

#include "collection/merge/inventory_merge_item_reward.h"
#include "collection/merge/merge_board_fixture.h"

namespace EconomyTest {
namespace {

using Data::Items::IMergeItemConfig;

class MergeRewardsTest : public MergeBoardFixture {
protected:
    MergeRewardsTest() { Start(); }

    Velmora::Analytics::PlacementPtr FreePass() const {
        return std::make_shared<Velmora::Analytics::Placement>("free_pass_reward", "implicit");
    }
};

TEST_F(MergeRewardsTest, ARandomRewardStagesItsItemsAtTheLowestLevelAndEachLandsAsAFreePassItem) {
    Put(cars[2], 0);
    Put(cars[1], 1);
    adapter.events.clear();

    // The lowest level on the field is 2, from cars[1], so all three staged items are of level 2.
    // Their kinds are chosen while staging and not when they are received.
    rewards->ReceiveRewardInstantly(FreePass(), std::make_shared<Game::RandomMergeItemReward>(3));
    const std::vector<Velmora::Rewards::RewardHandle> staged = rewards->GetStagedRewards("free_pass_reward");
    ASSERT_EQ(staged.size(), 3u);
    for (const Velmora::Rewards::RewardHandle& handle : staged) {
        auto* item = dynamic_cast<InventoryMergeItemReward*>(handle.Reward.get());
        ASSERT_TRUE(item);
        EXPECT_EQ(dynamic_cast<IMergeItemConfig*>(item->ItemConfig)->Level(), 2);
        EXPECT_EQ(item->ItemAction, "free_pass");
        EXPECT_EQ(handle.Placement->Place, "free_pass_reward");
    }
    EXPECT_EQ(merge->GetCountCellsWithItems(), 2) << "staged, not yet on the field";

    // staged is a copy, so the loop is not disturbed when receiving a handle takes it off the
    // staged list. Two items and three more fill the five open cells, which sets up the refusal
    // below.
    for (const Velmora::Rewards::RewardHandle& handle : staged) rewards->ReceiveRewardInstantly(handle);
    EXPECT_EQ(merge->GetCountCellsWithItems(), 5);
    EXPECT_THAT(Events(), testing::Each(std::string("meta_item_action free_pass")));
    EXPECT_EQ(Events().size(), 3u);
    EXPECT_TRUE(rewards->GetStagedRewards("free_pass_reward").empty());

    rewards->ReceiveRewardInstantly(FreePass(), std::make_shared<InventoryMergeItemReward>(cars[0], 1));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("No empty slot available for a new merge item!"))
        << "a full field takes no item, and the reward counts as received";
}

TEST_F(MergeRewardsTest, AMergeItemRewardGivesOneFreeItemOfItsKindOrARandomOne) {
    SetCash(0);
    // The amount of 5 has no effect here, since one reward places one item. A reward may also come
    // without a placement.
    rewards->ReceiveRewardInstantly(nullptr, std::make_shared<InventoryMergeItemReward>(cars[3], 5));
    EXPECT_EQ(merge->GetItemsInField(), std::vector<const IMergeItemConfig*>{cars[3]}) << "one item per reward";
    EXPECT_EQ(Cash(), 0);

    // For this kind the level follows the highest merged level. Nothing has been merged, so it is
    // 1, although the only item on the field is of level 4.
    auto foreign = std::make_shared<InventoryMergeItemReward>(gear, 1);
    rewards->ReceiveRewardInstantly(nullptr, foreign);
    std::multiset<int> levels;
    for (const IMergeItemConfig* kind : merge->GetItemsInField()) levels.insert(kind->Level());
    EXPECT_EQ(levels, (std::multiset<int>{1, 4}))
        << "a kind that is no merge item gives a random one by the level rule";
    EXPECT_THAT(Events(), testing::ElementsAre("meta_item_action get_ad", "meta_item_action get_ad"));

    // The cast fails if Clone gives back a plain item reward instead of this class.
    auto copy = std::dynamic_pointer_cast<InventoryMergeItemReward>(
        std::make_shared<InventoryMergeItemReward>(cars[0], 1)->Clone());
    ASSERT_TRUE(copy) << "a copy still reaches the merge receiver";
}

TEST_F(MergeRewardsTest, RandomRewardsOfOneAmountMergeAndHaveNoIdentity) {
    Game::RandomMergeItemReward two(2), alsoTwo(2), three(3);
    // Each call of Id() gives a new value, so it cannot be used to find or compare these rewards.
    EXPECT_NE(two.Id(), two.Id());
    // Merging needs equal amounts: 2 and 3 are refused and leave the 2 as it was, while 2 and 2
    // add up to 4.
    EXPECT_FALSE(two.Merge(three));
    EXPECT_EQ(two.Amount(), 2);
    EXPECT_TRUE(two.Merge(alsoTwo));
    EXPECT_EQ(two.Amount(), 4);
    // The amounts are equal here, so only the kind of reward makes the two differ.
    EXPECT_FALSE(two.SameAs(Velmora::Inventory::InventoryItemReward(cars[0], 4)));
    EXPECT_EQ(two.Clone()->Amount(), 4);
}

TEST_F(MergeRewardsTest, TheUnlockEventNamesTheAdAndTheCellCountedFromOne) {
    MergeAnalytics& analytics = services->Resolve<MergeAnalytics>();
    // The caller adds the one: cell index 4 is passed as 5, and the method sends the number as
    // given.
    analytics.ItemUnlock(fmt::format("watch_ad_{}", 3), 4 + 1);
    analytics.ItemUnlock("unlock", 5);
    // The level goes in as the number 2 and is sent as text.
    analytics.MetaItemAction("put_on", "car_2", "car", "rare", 2);
    ASSERT_EQ(adapter.events.size(), 3u);
    EXPECT_EQ(adapter.events[0].name, "item_unlock");
    EXPECT_EQ(adapter.events[0].parameters, (Velmora::Analytics::AnalyticsParameters{
                                                {"action", std::string("watch_ad_3")}, {"tile_num", std::int32_t(5)}}));
    EXPECT_EQ(adapter.events[2].parameters,
              (Velmora::Analytics::AnalyticsParameters{{"action", std::string("put_on")},
                                                       {"item_id", std::string("car_2")},
                                                       {"item_type", std::string("car")},
                                                       {"item_rarity", std::string("rare")},
                                                       {"item_lvl", std::string("2")}}));
}

}  // namespace
}  // namespace EconomyTest
