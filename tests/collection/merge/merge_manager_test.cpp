/*
 * Drives the merge board through buying, merging, swapping, selling, restarting and rewards, and
 * checks the cells together with the money, the inventory, the saved counters and the analytics
 * events. Every test starts from a running board with six field cells, the last one locked, and
 * two equipment cells. Put places a chosen item and raises CountBuy as a purchase does, so a test
 * that needs an exact price sets the counter afterwards. In TrySwap and IsCanSwap the first cell
 * is the destination and the second gives the item. Restart runs the manager again on the same
 * save.
 */
#include "collection/merge/merge_manager.h"

#include <set>

#include "collection/merge/merge_board_fixture.h"
#include "common/events/observable_extensions.h"

namespace EconomyTest {
namespace {

using Data::Items::IMergeItemConfig;

class MergeManagerTest : public MergeBoardFixture {
protected:
    MergeManagerTest() { Start(); }

    /// The levels that free random items came out at over many draws, the field cleared after each.
    std::set<int> DrawnLevels() {
        std::set<int> levels;
        for (int i = 0; i < 60; i++) {
            // With no kind given the manager picks one itself. Five cells are open, so without the
            // clearing below the sixth draw would find no slot. Clearing leaves LastBuyedItemId
            // alone, so the rule against repeating a kind carries over from one draw to the next.
            EXPECT_TRUE(merge->TryBuyMergeItem(true, nullptr, -1, ""));
            for (const IMergeItemConfig* kind : merge->GetItemsInField()) levels.insert(kind->Level());
            merge->ClearAllCells();
        }
        return levels;
    }
};

TEST_F(MergeManagerTest, TheFirstStartBuildsTheFieldByColumnsWithItsOverridesAndTheRowFromTheDefault) {
    ASSERT_EQ(Board().FieldCells.size(), 6u);
    ASSERT_EQ(Board().InventoryCells.size(), 2u);
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(Field(i).Index, i);
        EXPECT_FALSE(Field(i).IsInventory);
        EXPECT_EQ(Field(i).IsLocked, i == 5) << "cell " << i;
    }
    for (int k = 0; k < 2; k++) {
        EXPECT_TRUE(Row(k).IsInventory);
        EXPECT_FALSE(Row(k).IsLocked) << "equipment cells take no overrides";
    }
    EXPECT_THROW(Field(6), OutOfRangeException);

    // A board built anew from this size would have 16 cells. The saved cells win, so a changed
    // size does not reach an existing save.
    data->sizeField = {4, 4};
    Restart();
    EXPECT_EQ(Board().FieldCells.size(), 6u) << "a saved board keeps its cells";
}

TEST_F(MergeManagerTest, ThePriceGrowsWithEveryItemPutOnTheFieldFreeOnesToo) {
    Board().CountBuy = 3;
    // With this data the price is 2 x (100 + CountBuy), so 206 at a count of 3. The price for
    // several items adds up the rising steps, 206 + 208 + 210 = 624, and is not three times the
    // first one.
    EXPECT_EQ(merge->GetNextItemPrice().Amount, 206);
    EXPECT_EQ(merge->GetNextItemPrice().CurrencyConfig, cash);
    EXPECT_EQ(merge->GetNextItemPrice(3).Amount, 206 + 208 + 210);
    EXPECT_EQ(merge->GetNextItemPrice(0).Amount, 0);

    SetCash(1000);
    ASSERT_TRUE(merge->TryBuyMergeItem(false, cars[0], -1, ""));
    EXPECT_EQ(Cash(), 1000 - 206);
    EXPECT_THAT(game.moves, testing::ElementsAre("buy_merge_item car_1 -206"));
    // The paid item took the counter to 4 and this free one takes it to 5, so the next price is 2
    // x 105 = 210.
    ASSERT_TRUE(merge->TryBuyMergeItem(true, cars[0], -1, ""));
    EXPECT_EQ(Cash(), 1000 - 206) << "a free item costs nothing";
    EXPECT_EQ(merge->GetNextItemPrice().Amount, 210) << "but raises the next price";
    EXPECT_EQ(Board().LastBuyedItemId, cars[0]->IdText());
    EXPECT_THAT(Events(), testing::ElementsAre("meta_item_action get_soft", "meta_item_action get_ad"));
}

TEST_F(MergeManagerTest, BuyingFailsOnAFullFieldBeforePayingAndWithoutEnoughMoneyChangesNothing) {
    int bought = 0;
    Velmora::DisposableActions::AddListener(merge->OnBuyItem(), [&] { bought++; });
    // The first price is 200, so 10 is too little. The refusal has to leave cash, field, inventory
    // and counter as they were; a purchase that stopped halfway would show in one of them.
    SetCash(10);
    EXPECT_FALSE(merge->TryBuyMergeItem(false, nullptr, -1, ""));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Not enough money!"));
    EXPECT_EQ(Cash(), 10);
    EXPECT_EQ(merge->GetCountCellsWithItems(), 0);
    EXPECT_TRUE(inventory->GetAllItems().empty());
    EXPECT_EQ(Board().CountBuy, 0);

    for (int i = 0; i < 5; i++) ASSERT_TRUE(merge->TryBuyMergeItem(true, nullptr, -1, ""));
    EXPECT_EQ(bought, 5);
    EXPECT_TRUE(Field(5).ItemId.empty()) << "the locked cell takes nothing";
    // With plenty of money the missing slot is the only reason left to refuse, and the unchanged
    // cash shows that the slot is looked for before the payment.
    SetCash(100000);
    EXPECT_FALSE(merge->TryBuyMergeItem(false, nullptr, -1, ""));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("No empty slot available for a new merge item!"));
    EXPECT_EQ(Cash(), 100000);
    EXPECT_EQ(bought, 5);
}

TEST_F(MergeManagerTest, BoughtLevelsFollowTheHighestMergedLevelAndAvoidTheLastKindWhileThereIsAChoice) {
    struct Case {
        int maxCarLevel;
        std::set<int> levels;
    };
    // Six kinds: the range is clamped to 1..6 whatever the levels the kinds have.
    for (const Case& c : {Case{0, {1}}, Case{1, {1}}, Case{3, {1, 2}}, Case{5, {1, 2, 3, 4}}}) {
        // The upper end of the range is one below the highest merged level, but at least 1: 3
        // allows levels 1 and 2, 5 allows 1 to 4, while 0 and 1 both give level 1.
        Board().MaxCarLevel = c.maxCarLevel;
        EXPECT_EQ(DrawnLevels(), c.levels) << "highest merged level " << c.maxCarLevel;
    }

    Board().MaxCarLevel = 0;
    for (int i = 0; i < 10; i++) {
        // Copied before the purchase, which overwrites the stored id.
        const std::string last = Board().LastBuyedItemId;
        ASSERT_TRUE(merge->TryBuyMergeItem(true, nullptr, -1, ""));
        EXPECT_NE(Board().LastBuyedItemId, last) << "two level-1 kinds alternate";
        merge->ClearAllCells();
    }

    Board().MaxCarLevel = 5;
    // This lifts the lower end of the range to 5 - 1 = 4, where the upper end already is. Only
    // cars[3] has that level and it is also the last kind bought, so the rule against repeats must
    // give way or there would be nothing to draw.
    data->RandomLevelSubtractMax = 1;
    Board().LastBuyedItemId = cars[3]->IdText();
    EXPECT_EQ(DrawnLevels(), std::set<int>{4}) << "the only kind in range is bought again";
}

TEST_F(MergeManagerTest, TwoEqualItemsMergeIntoTheNextLevelAndReportEachStepInOrder) {
    Put(cars[1], 0);
    Put(cars[1], 1);
    Put(gears[0], 2);
    const IMergeItemConfig* merged = nullptr;
    Velmora::DisposableActions::AddListener(merge->OnMergeItem(), [&](const IMergeItemConfig* kind) { merged = kind; });
    // Put raises events of its own; after this only those of the merge are left to compare.
    adapter.events.clear();

    // Between two field cells the first one keeps the result and the second is emptied. Two cars
    // of level 2 become one of level 3, and MaxCarLevel follows the new item.
    ASSERT_TRUE(merge->TryMerge(Field(1), Field(0)));
    EXPECT_EQ(KindIn(Field(1)), cars[2]);
    EXPECT_TRUE(Field(0).ItemId.empty());
    EXPECT_EQ(merged, cars[2]);
    EXPECT_EQ(Board().MaxCarLevel, 3);
    EXPECT_EQ(inventory->GetAllItems().size(), 2u) << "both sources are gone";
    EXPECT_THAT(Events(), testing::ElementsAre("meta_item_action disappear", "meta_item_action disappear", "meta_merge",
                                               "meta_item_action get_merge"));
    // The plain item fields describe the source kind and the new_ fields the result. items_tiles
    // lists what is on the field after the merge as type:rarity:level, here the new car and the
    // gear, which agrees with the 2 in tiles.
    const Velmora::Analytics::AnalyticsParameters expected{
        {"item_id", std::string("car_2")},    {"item_type", std::string("car")},
        {"item_rarity", std::string("rare")}, {"item_lvl", std::int32_t(2)},
        {"new_item_lvl", std::string("3")},   {"new_item_rarity", std::string("epic")},
        {"tiles", std::int32_t(2)},           {"items_tiles", std::string("car:epic:3/gear:common:1")}};
    EXPECT_EQ(adapter.Last("meta_merge").parameters, expected);
    // The variant index tells the held types apart: item_lvl is an integer in meta_merge but text
    // in meta_item_action.
    EXPECT_EQ(adapter.Last("meta_item_action").parameters.Find("item_lvl")->index(), 5u) << "a text here";
}

TEST_F(MergeManagerTest, AMergeWithAnEquipmentCellLeavesTheNewItemInTheRow) {
    struct Case {
        bool intoRow;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        Put(cars[0], 0);
        Put(cars[0], 1);
        // The second car goes from field cell 1 into the equipment cell, which leaves one equal
        // car on each side for the merge.
        ASSERT_TRUE(merge->TrySwap(Row(0), Field(1)));
        int created = 0;
        auto listening =
            Velmora::DisposableActions::AddListener(Row(0).OnCreateItem(), [&](const Cell::ItemPtr&) { created++; });
        // The result ends up in the equipment cell whichever way round the cells are passed. So
        // TryMerge(Field(0), Row(0)) empties its first cell, unlike a merge between two field
        // cells.
        ASSERT_TRUE(c.intoRow ? merge->TryMerge(Row(0), Field(0)) : merge->TryMerge(Field(0), Row(0)));
        EXPECT_EQ(KindIn(Row(0)), cars[1]) << (c.intoRow ? "into the row" : "out of the row");
        EXPECT_TRUE(Field(0).ItemId.empty());
        EXPECT_EQ(created, c.intoRow ? 1 : 0) << "only an item merged into the row arrives there";
        EXPECT_EQ(merge->GetEquipItems(), std::vector<const IMergeItemConfig*>{cars[1]});
        // The listener holds created by reference and that variable ends with this pass, so it has
        // to be removed before the next pass raises the event again. The sale then empties the
        // equipment cell for that pass.
        listening->Dispose();
        merge->SaleItem(Row(0));
    }
}

TEST_F(MergeManagerTest, SwapsMoveItemsButNotBetweenRowCellsLockedCellsOrEqualTopLevelItems) {
    Put(cars[3], 0);
    Put(cars[3], 1);
    // Two equal cars of the top level can neither merge nor swap, so this pair is refused both
    // ways.
    EXPECT_FALSE(merge->IsCanMerge(Field(0), Field(1))) << "no level above the top";
    EXPECT_FALSE(merge->TryMerge(Field(0), Field(1)));
    EXPECT_FALSE(merge->IsCanSwap(Field(0), Field(1)));

    Put(gears[0], 2);
    // The destination may be empty or hold a different kind, but it must not be locked, and the
    // giving cell must hold an item.
    EXPECT_TRUE(merge->IsCanSwap(Field(0), Field(2)));
    EXPECT_TRUE(merge->IsCanSwap(Field(3), Field(2))) << "onto an empty open cell";
    EXPECT_FALSE(merge->IsCanSwap(Field(5), Field(2))) << "onto a locked cell";
    EXPECT_FALSE(merge->IsCanSwap(Field(3), Field(4))) << "nothing to move";
    ASSERT_TRUE(merge->TrySwap(Field(3), Field(2)));
    EXPECT_EQ(KindIn(Field(3)), gears[0]);
    EXPECT_TRUE(Field(2).ItemId.empty());
    EXPECT_FALSE(merge->TrySwap(Field(5), Field(3)));

    // From here Row(0) holds a top-level car and Row(1) the gear, while field cell 1 still holds
    // the other car.
    ASSERT_TRUE(merge->TrySwap(Row(0), Field(0)));
    ASSERT_TRUE(merge->TrySwap(Row(1), Field(3)));
    EXPECT_FALSE(merge->TrySwap(Row(0), Row(1))) << "two equipment cells";
    EXPECT_FALSE(merge->IsCanSwap(Row(1), Field(1))) << "a car does not replace equipped gear";
    EXPECT_FALSE(merge->IsCanSwap(Row(0), Field(1))) << "nor an equal car";

    // Index 9 lies outside the six field cells. Such a cell is refused with a logged error,
    // whereas the ordinary refusals above log nothing.
    Cell stray;
    stray.Index = 9;
    EXPECT_FALSE(merge->IsCanSwap(stray, Field(0)));
    EXPECT_FALSE(merge->IsCanMerge(stray, Field(0)));
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre("Invalid slot indices for swapping.", "Invalid slot indices for merging."));
}

TEST_F(MergeManagerTest, SellingPaysHalfTheNextPriceAndRemovesTheItem) {
    Put(cars[2], 4);
    // Set after Put, which raises the counter itself. At 3 the next price is 206 and the sale pays
    // 103.
    Board().CountBuy = 3;
    // Copied now because the sale empties ItemId, and the money record names the sold instance.
    const std::string instance = Field(4).ItemId;
    std::int64_t heard = 0;
    Velmora::DisposableActions::AddListener(merge->OnSellItem(),
                                            [&](Velmora::Currency::CurrencyAmount price) { heard = price.Amount; });
    adapter.events.clear();

    merge->SaleItem(Field(4));
    EXPECT_EQ(Cash(), 103);
    // Listeners are told the full price and not the half that was paid out.
    EXPECT_EQ(heard, 206);
    EXPECT_TRUE(Field(4).ItemId.empty());
    EXPECT_TRUE(inventory->GetAllItems().empty());
    EXPECT_THAT(game.moves, testing::ElementsAre("sell_merge_item " + instance + " 103"));
    EXPECT_THAT(Events(), testing::ElementsAre("meta_item_action sell"));
    EXPECT_EQ(merge->GetNextItemPrice().Amount, 206) << "selling leaves the price";
}

TEST_F(MergeManagerTest, TheFieldIsFullWhenOnlyLockedCellsAreEmpty) {
    EXPECT_FALSE(merge->IsFullField(false));
    merge->FillAllCells();
    EXPECT_EQ(merge->GetCountCellsWithItems(), 5);
    EXPECT_TRUE(merge->IsFullField(false));
    // With true, a locked empty cell counts as room too, so five items in five open cells do not
    // make the field full.
    EXPECT_FALSE(merge->IsFullField(true));
    merge->ClearAllCells();
    EXPECT_EQ(merge->GetCountCellsWithItems(), 0);
    EXPECT_EQ(Cash(), 5 * 105) << "every item at the same price: 2 x (100 + 5), halved";
}

TEST_F(MergeManagerTest, TheBoardOutlastsARestartAndACellWhoseItemVanishedIsEmptied) {
    Put(cars[0], 0);
    Put(cars[0], 1);
    ASSERT_TRUE(merge->TryMerge(Field(1), Field(0)));
    Put(gears[0], 2);
    ASSERT_TRUE(merge->TrySwap(Row(1), Field(2)));
    Put(cars[3], 3);
    const std::string merged = Field(1).ItemId, equipped = Row(1).ItemId;
    // Gone from the inventory behind the board's back.
    const Velmora::Inventory::IReadOnlyInventoryChanges* changes = nullptr;
    // Field cell 3 now keeps an instance id that the inventory no longer knows, which start-up has
    // to clear.
    ASSERT_TRUE(inventory->TryRemoveItem(inventory->GetItemByInstanceId(Field(3).ItemId), changes));
    // This cell is open by default. Locking it lets the check below tell a cell that was emptied
    // from one that was replaced by a fresh one.
    Board().FieldCells[3]->IsLocked = true;

    Restart();
    EXPECT_EQ(Field(1).ItemId, merged);
    EXPECT_EQ(KindIn(Field(1)), cars[1]);
    EXPECT_EQ(Row(1).ItemId, equipped);
    EXPECT_EQ(KindIn(Row(1)), gears[0]);
    EXPECT_TRUE(Field(3).ItemId.empty());
    EXPECT_TRUE(Field(3).IsLocked) << "the emptied cell keeps its lock";
    // Four calls of Put count as four purchases; the merge and the swap add none.
    EXPECT_EQ(Board().CountBuy, 4);
    // Only merging raises this level. The level 4 car put on the field leaves it at 2, the level
    // of the merged car.
    EXPECT_EQ(Board().MaxCarLevel, 2);
    EXPECT_EQ(save->dirtyMarks["MergeManagerSaveData"], 1) << "written once after the clean-up";
}

TEST_F(MergeManagerTest, AdCountersImportTheOldKeysOnceAndGrowOnDemand) {
    preferences->SetInt("unlock_cell_2_showed", 2);
    preferences->SetInt("unlock_cell_4_showed", -3);
    // The constructor has already started a board on the first save, so the old keys are read only
    // if a new save is begun after they are set.
    save = std::make_shared<MemoryProgressManager>(converters.Options());
    Start();
    // There is one counter for each field cell, and the negative old value becomes 0.
    EXPECT_THAT(Board().UnlockCellAdShowedCounts, testing::ElementsAre(0, 0, 2, 0, 0, 0));
    EXPECT_TRUE(preferences->HasKey("unlock_cell_2_showed"));

    EXPECT_EQ(merge->GetUnlockCellAdShowedCount(-1), 0);
    EXPECT_EQ(merge->IncrementUnlockCellAdShowedCount(-1), 0);
    // Reading index 9 extends the list to ten entries filled with zeros, while a negative index
    // gives 0 and adds nothing.
    EXPECT_EQ(merge->GetUnlockCellAdShowedCount(9), 0);
    EXPECT_EQ(Board().UnlockCellAdShowedCounts.size(), 10u);
    EXPECT_EQ(merge->IncrementUnlockCellAdShowedCount(2), 3);

    // The old key now says 7, but the saved 3 stands; a second import would overwrite what was
    // counted since the first.
    preferences->SetInt("unlock_cell_2_showed", 7);
    Restart();
    EXPECT_EQ(merge->GetUnlockCellAdShowedCount(2), 3) << "imported once";
}

TEST_F(MergeManagerTest, ARandomItemRewardIsOfTheLowestLevelOnTheField) {
    auto free = std::make_shared<Velmora::Analytics::Placement>("free_pass_reward", "implicit");
    auto other = std::make_shared<Velmora::Analytics::Placement>("level", "win");
    auto reward = merge->GetRandomMergeItemReward(other);
    ASSERT_TRUE(reward);
    EXPECT_EQ(dynamic_cast<IMergeItemConfig*>(reward->ItemConfig)->Level(), 1) << "an empty field";
    EXPECT_EQ(reward->Amount(), 1);
    EXPECT_EQ(reward->ItemAction, "");

    Put(cars[2], 0);
    Put(cars[1], 3);
    // Levels 3 and 2 are on the field, so the reward is of level 2. This rule looks at the items
    // present and not at the highest merged level.
    reward = merge->GetRandomMergeItemReward(free);
    EXPECT_EQ(dynamic_cast<IMergeItemConfig*>(reward->ItemConfig)->Level(), 2);
    EXPECT_EQ(reward->ItemAction, "free_pass");

    Put(cars[3], 1);
    // Selling the cars of levels 2 and 3 leaves level 4 as the lowest, and its single kind makes
    // the random choice exact.
    merge->SaleItem(Field(3));
    merge->SaleItem(Field(0));
    EXPECT_EQ(merge->GetRandomMergeItemReward(other)->ItemConfig, cars[3]) << "the one level-4 kind";
}

}  // namespace
}  // namespace EconomyTest
