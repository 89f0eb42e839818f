/*
 * Exercises a collection that holds the stacks of one kind of item, together with the factory that
 * splits a count into stacks. The fixture resolves the factory and owns the saved list; a test
 * builds its collection over both, calls Try operations that answer true or false, and reads the
 * change record they hand back. That record is reused, so it has to be read before the next
 * operation.
 */
#include "persistence/economy/inventory_item_collection.h"

#include <limits>

#include "common/factory/object_creator.h"
#include "economy_fixture.h"
#include "persistence/economy/inventory_item_factory.h"

using namespace Velmora::Inventory;

namespace EconomyTest {
namespace {

constexpr std::int32_t Most = std::numeric_limits<std::int32_t>::max();

class InventoryItemCollectionTest : public EconomyFixture {
protected:
    InventoryItemCollectionTest() {
        services.Bind<Velmora::Factory::ObjectCreator>();
        services.Bind<InventoryItemFactory>();
        factory = &services.Resolve<InventoryItemFactory>();
    }

    // Works only for a count that fits in one stack: 25 gear would come back as three and 0 as
    // none, and at(0) then throws instead of reading past the end.
    ItemPtr Stack(InventoryItemConfig<void>& config, std::int32_t count) {
        std::vector<ItemPtr> made;
        factory->Create(config, count, made);
        EXPECT_EQ(made.size(), 1u);
        return made.at(0);
    }
    static std::vector<std::int32_t> Counts(const InventoryItemCollection& collection) {
        std::vector<std::int32_t> counts;
        for (const ItemPtr& item : collection) counts.push_back(item->Count());
        return counts;
    }

    Container services;
    InventoryItemFactory* factory = nullptr;
    // The collection edits this list in place, so the list must outlive it; as a fixture member it
    // outlasts the locals of a test body.
    ItemList saved;
    InventoryChanges* changes = nullptr;
};

TEST_F(InventoryItemCollectionTest, FillsStacksBeforeMakingNewOnesWithinTheLimitsOfTheKind) {
    saved = {Stack(*gear, 10), Stack(*gear, 4)};
    InventoryItemCollection collection(*gear, saved, *factory);
    EXPECT_EQ(collection.ItemCount(), 14);

    // Gear allows three stacks of 10, so 14 units leave room for 16. A request for 17 is refused
    // as a whole, not filled up to the limit. The 16 then go as 6 into the second stack and 10
    // into a new one.
    EXPECT_FALSE(collection.TryIncreaseCount(17, changes, "shop"));
    EXPECT_THAT(Counts(collection), testing::ElementsAre(10, 4));
    EXPECT_EQ(collection.ItemCount(), 14);
    EXPECT_TRUE(changes->ChangedItems().empty());

    EXPECT_TRUE(collection.TryIncreaseCount(16, changes, "shop"));
    EXPECT_THAT(Counts(collection), testing::ElementsAre(10, 10, 10));
    EXPECT_EQ(saved.size(), 3u);  // the saved list is the collection's own
    EXPECT_EQ(changes->Placement(), "shop");
    EXPECT_EQ(changes->ChangedItems().at(saved[1]), 6);
    EXPECT_EQ(changes->ChangedItems().at(saved[2]), 10);
    EXPECT_THAT(changes->CreatedItems(), testing::ElementsAre(saved[2]));
    EXPECT_EQ(changes->ChangedItemByConfig().at(gear), 16);
    ItemPtr found;
    EXPECT_TRUE(collection.TryGetItem(saved[2]->InstanceId, found));
    EXPECT_EQ(found, saved[2]);
    EXPECT_EQ(saved[2]->InstanceId.size(), 36u);
}

TEST_F(InventoryItemCollectionTest, WithoutLimitsOneStackTakesEverythingUpToWhatACountHolds) {
    InventoryItemCollection collection(*car, saved, *factory);
    EXPECT_TRUE(collection.TryIncreaseCount(1000, changes));
    EXPECT_THAT(Counts(collection), testing::ElementsAre(1000));
    EXPECT_EQ(std::dynamic_pointer_cast<CarItem>(saved[0])->initializations, 1);
    // Beyond 32 bits the count would wrap round: refused, nothing changes.
    EXPECT_FALSE(collection.TryIncreaseCount(Most, changes));
    EXPECT_FALSE(collection.TryIncreaseCount(saved[0], Most, changes));
    EXPECT_EQ(collection.ItemCount(), 1000);
    EXPECT_THAT(Counts(collection), testing::ElementsAre(1000));
    // 1000 and Most - 1000 add up to exactly the largest 32-bit value, which is still accepted.
    EXPECT_TRUE(collection.TryIncreaseCount(Most - 1000, changes));
    EXPECT_EQ(collection.ItemCount(), Most);
}

TEST_F(InventoryItemCollectionTest, TakesUnitsFromTheLastStacksFirstAndDropsTheEmptiedOnes) {
    saved = {Stack(*gear, 10), Stack(*gear, 10), Stack(*gear, 5)};
    const ItemPtr last = saved[2], middle = saved[1];
    InventoryItemCollection collection(*gear, saved, *factory);
    EXPECT_FALSE(collection.TryReduceCount(26, changes));
    EXPECT_FALSE(collection.TryReduceCount(-1, changes));
    // The last stack gives its 5 and goes, then the middle one gives 7 and keeps 3. A deleted
    // stack is listed only among the deletions, which leaves one entry in ChangedItems.
    EXPECT_TRUE(collection.TryReduceCount(12, changes));
    EXPECT_THAT(Counts(collection), testing::ElementsAre(10, 3));
    EXPECT_THAT(changes->DeletedItems(), testing::ElementsAre(last));
    EXPECT_EQ(changes->ChangedItems().size(), 1u);
    EXPECT_EQ(changes->ChangedItems().at(middle), -7);
    ItemPtr gone;
    EXPECT_FALSE(collection.TryGetItem(last->InstanceId, gone));

    // One stack brought to nothing stays; a collection without units has nothing to clear.
    EXPECT_TRUE(collection.TryReduceCount(saved[0], 10, changes));
    EXPECT_TRUE(collection.TryReduceCount(saved[1], 3, changes));
    EXPECT_FALSE(collection.TryReduceCount(saved[1], 1, changes));
    EXPECT_THAT(Counts(collection), testing::ElementsAre(0, 0));
    // Two stacks are there but both hold 0, and Clear goes by units. Once one of them has 2 units,
    // Clear succeeds and deletes both, the empty one included.
    EXPECT_FALSE(collection.Clear(changes));
    EXPECT_EQ(collection.Count(), 2);
    EXPECT_TRUE(collection.TryIncreaseCount(saved[1], 2, changes));
    EXPECT_TRUE(collection.Clear(changes));
    EXPECT_EQ(changes->DeletedItems().size(), 2u);
    EXPECT_EQ(collection.Count(), 0);
    EXPECT_TRUE(saved.empty());
}

TEST_F(InventoryItemCollectionTest, AddsOnlyNewStacksThatFit) {
    InventoryItemCollection collection(*gear, saved, *factory);
    const ItemPtr first = Stack(*gear, 5);
    EXPECT_TRUE(collection.TryAddItem(first, changes, "garage"));
    EXPECT_THAT(changes->CreatedItems(), testing::ElementsAre(first));
    EXPECT_FALSE(collection.TryAddItem(first, changes));
    // A refused call also empties the record, so nothing of the previous success is left to read.
    EXPECT_TRUE(changes->CreatedItems().empty());
    const ItemPtr empty = Stack(*gear, 5);
    empty->SetCount(0);
    EXPECT_FALSE(collection.TryAddItem(empty, changes));
    const ItemPtr tooBig = Stack(*gear, 5);
    tooBig->SetCount(11);
    EXPECT_FALSE(collection.TryAddItem(tooBig, changes));
    EXPECT_TRUE(collection.TryAddItem(Stack(*gear, 1), changes));
    EXPECT_TRUE(collection.TryAddItem(Stack(*gear, 1), changes));
    // The stacks of 5, 1 and 1 use up the three allowed, so a fourth is refused although each of
    // them has room for more units.
    EXPECT_FALSE(collection.TryAddItem(Stack(*gear, 1), changes));
    EXPECT_EQ(collection.ItemCount(), 7);

    EXPECT_TRUE(collection.TryRemoveItem(first, changes));
    EXPECT_THAT(changes->DeletedItems(), testing::ElementsAre(first));
    EXPECT_FALSE(collection.TryRemoveItem(first, changes));
    EXPECT_EQ(collection.ItemCount(), 2);
}

TEST_F(InventoryItemCollectionTest, ARecordReadAfterTheNextOperationShowsThatOperation) {
    InventoryItemCollection collection(*gear, saved, *factory);
    InventoryChanges* first = nullptr;
    EXPECT_TRUE(collection.TryIncreaseCount(4, first));
    EXPECT_TRUE(collection.TryReduceCount(1, changes));
    // Both pointers name the same record: the +4 of the first call has been replaced by -1.
    EXPECT_EQ(first, changes);
    EXPECT_EQ(first->ChangedItemByConfig().at(gear), -1);
    EXPECT_TRUE(first->CreatedItems().empty());
}

TEST_F(InventoryItemCollectionTest, LoadsOnlyTheStacksOfItsKindFromTheSavedList) {
    saved = {Stack(*gear, 3), Stack(*car, 100), Stack(*gear, 2)};
    saved[2]->InstanceId = saved[0]->InstanceId;  // a later duplicate wins the index
    InventoryItemCollection collection(*gear, saved, *factory);
    // Units are 3 + 2, without the car's 100, whereas Count() gives 3, the length of the list with
    // the car stack in it.
    EXPECT_EQ(collection.ItemCount(), 5);
    EXPECT_EQ(collection.Count(), 3);
    ItemPtr found;
    EXPECT_TRUE(collection.TryGetItem(saved[0]->InstanceId, found));
    EXPECT_EQ(found, saved[2]);
}

TEST(InventoryStacks, SplitIntoFullStacksAndOneWithTheRestWithoutLosingUnits) {
    struct Case {
        std::int32_t count, size;
        std::int64_t stacks;
    };
    // Rounding up must hold at the edges. A size of 0 gives no stacks instead of a division by
    // zero. 16777217 is 2^24 + 1, which a float would round to 2^24 and so lose a stack. Adding
    // size - 1 to Most in 32 bits would overflow.
    for (auto [count, size, stacks] : {Case{25, 10, 3},
                                       {20, 10, 2},
                                       {1, 10, 1},
                                       {0, 10, 0},
                                       {5, 0, 0},
                                       {16777217, 16777216, 2},
                                       {Most, Most, 1},
                                       {Most, 1000, 2147484}})
        EXPECT_EQ(InventoryItemFactory::StackCountFor(count, size), stacks) << count << " by " << size;
}

TEST_F(InventoryItemCollectionTest, TheFactoryMakesStacksOfTheKindsItemClass) {
    std::vector<ItemPtr> made;
    gear->MaxStackSize = 10;
    factory->Create(*gear, 25, made);
    std::vector<std::int32_t> counts;
    for (const ItemPtr& item : made) counts.push_back(item->Count());
    EXPECT_THAT(counts, testing::ElementsAre(10, 10, 5));
    EXPECT_NE(made[0]->InstanceId, made[1]->InstanceId);
    made.clear();
    factory->Create(*car, 2, made);
    ASSERT_EQ(made.size(), 1u);
    // Comparing type descriptors demands exactly CarItem; a cast would also accept a class derived
    // from it.
    EXPECT_EQ(&made[0]->GetType(), &TypeOf<CarItem>());
    EXPECT_EQ(std::dynamic_pointer_cast<CarItem>(made[0])->Config(), car);
    EXPECT_TRUE(made[0]->Initialized());
}

}  // namespace
}  // namespace EconomyTest
