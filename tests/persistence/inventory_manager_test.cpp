/*
 * Runs the inventory manager against an in-memory save: stacks are added, removed and rewarded,
 * then committed and read back as JSON or by a second manager. Start builds a container around a
 * given save, resolves the manager and waits for it to initialize, so tests work on loaded data.
 * Listen counts change events, and the save's dirty marks tell whether an operation asked to be
 * written. The migration tests feed older JSON in through Start or directly through the migrator.
 */
#include "persistence/economy/inventory_manager.h"

#include <limits>

#include "common/events/observable_extensions.h"
#include "common/factory/object_creator.h"
#include "economy_fixture.h"
#include "persistence/economy/inventory_item_factory.h"
#include "persistence/economy/inventory_item_reward.h"
#include "persistence/economy/inventory_item_reward_receiver.h"
#include "persistence/economy/inventory_migrator.h"

using namespace Velmora::Inventory;
using Velmora::DisposableActions::AddListener;

namespace EconomyTest {
namespace {

constexpr std::int32_t Most = std::numeric_limits<std::int32_t>::max();
constexpr const char* UnknownId = "0b9f3c57-6a41-4d2e-9b1f-2c7e5d8a00ff";

class InventoryManagerTest : public EconomyFixture {
protected:
    InventoryManagerTest() { progress->AddMigrator(migrator); }

    // Each call builds a separate container, so a second call on the same stored files acts like a
    // restart. The containers stay in runs: the returned reference lives as long as its container,
    // and growth of the vector moves only the unique_ptrs.
    InventoryManager& Start(const std::shared_ptr<MemoryProgressManager>& save) {
        save->AddMigrator(migrator);
        auto& services = *runs.emplace_back(std::make_unique<Container>());
        services.BindInstance(save);
        services.BindExisting(provider);
        services.Bind<Velmora::Factory::ObjectCreator>();
        services.Bind<InventoryItemFactory>();
        services.Bind<InventoryManager>();
        services.Bind<InventoryItemRewardReceiver>();
        auto& manager = services.Resolve<InventoryManager>();
        Await(manager.Initialize());
        return manager;
    }

    /// How many change events the manager raised, and the last record's deletions.
    void Listen(InventoryManager& inventory) {
        AddListener(inventory.InventoryChangeAction(), [this](const IReadOnlyInventoryChanges* const& changes) {
            events++;
            // Copied out inside the handler, since the record may be reused by a later operation.
            deleted = changes->DeletedItems().size();
        });
    }

    InventoryManager::PersistentData::Migrator migrator;
    std::vector<std::unique_ptr<Container>> runs;
    const IReadOnlyInventoryChanges* changes = nullptr;
    int events = 0;
    std::size_t deleted = 0;
};

TEST_F(InventoryManagerTest, SavesEachKindsStacksUnderItsIdWithTheClassOfGameItemsAndReadsThemBack) {
    InventoryManager& inventory = Start(progress);
    EXPECT_TRUE(inventory.TryIncreaseCount(*gear, 12, changes, "shop"));
    EXPECT_TRUE(inventory.TryIncreaseCount(*car, 1, changes, "garage"));
    progress->StageAndCommitChanges();
    const JsonValue& file = progress->files.at("Inventory");
    EXPECT_EQ(file["$Version"], 1);
    const JsonValue& stacks = file["Collections"][GearId];
    ASSERT_EQ(stacks.size(), 2u);
    // The exact text shows what a plain stack is written with: the config as its id and no $type.
    // The car below has an item class of its own and does get one.
    EXPECT_EQ(stacks[0].dump(), fmt::format(R"({{"InstanceId":"{}","Config":"{}","Count":10}})",
                                            stacks[0]["InstanceId"].get<std::string>(), GearId));
    EXPECT_EQ(file["Collections"][CarId][0]["$type"], "Test.CarItem, Game");

    InventoryManager& again = Start(Restarted());
    EXPECT_EQ(again.GetItemCount(*gear), 12);
    auto cars = again.GetItemsByType<CarItem>();
    ASSERT_EQ(cars.size(), 1u);
    EXPECT_EQ(cars[0]->Config(), car);
    EXPECT_EQ(cars[0]->initializations, 1);
    std::shared_ptr<CarItem> byId;
    EXPECT_TRUE(again.TryGetItemByInstanceId(cars[0]->InstanceId, byId));
    EXPECT_EQ(byId, cars[0]);
    EXPECT_TRUE(again.TryGetItemByConfigId(CarId, byId));
    // The gear stack exists but is not a CarItem, and that mismatch throws; false is not used for
    // it.
    EXPECT_THROW(again.TryGetItemByConfig(*gear, byId), InvalidCastException);
    EXPECT_EQ(again.GetAllItems().size(), 3u);
}

TEST_F(InventoryManagerTest, KeepsTheListsOfKindsItDoesNotKnowAndRepairsStacksThatLostTheirKind) {
    // After formatting, {0} is the unknown id and {1} the gear id. Stack a lies under the unknown
    // kind; b and c lie under gear, b with the unknown id as its Config.
    progress->files["Inventory"] = JsonValue::parse(fmt::format(
        R"({{"Collections":{{"{0}":[{{"InstanceId":"a","Config":"{0}","Count":4}}],)"
        R"("{1}":[{{"InstanceId":"b","Config":"{0}","Count":2}},{{"InstanceId":"c","Config":"{1}","Count":3}}]}},"$Version":1}})",
        UnknownId, GearId));
    InventoryManager& inventory = Start(progress);
    EXPECT_EQ(log.TakeErrors().size(), 2u);  // the unknown kind, named twice
    // A stack whose kind is unknown, found in the gear list, is gear.
    EXPECT_EQ(inventory.GetItemCount(*gear), 5);
    EXPECT_EQ(inventory.GetItemByInstanceId("b")->Config(), gear);
    EXPECT_EQ(inventory.GetItemByInstanceId("a"), nullptr);
    EXPECT_FALSE(inventory.HasItem(*sportsCar));
    inventory.SetDirty();
    progress->StageAndCommitChanges();
    const JsonValue& collections = progress->files.at("Inventory")["Collections"];
    // The list survives under its id, which is now the only place that still names the kind, as
    // the stack's own Config is written as null.
    EXPECT_EQ(collections[UnknownId].dump(), R"([{"InstanceId":"a","Config":null,"Count":4}])");
    EXPECT_EQ(collections[SportsCarId].dump(), "[]");
}

TEST_F(InventoryManagerTest, RemovingARangeOverTwoKindsIsOneChangeAndStacksNotHeldAreNone) {
    InventoryManager& inventory = Start(progress);
    inventory.TryIncreaseCount(*gear, 15, changes);
    inventory.TryIncreaseCount(*car, 3, changes);
    Listen(inventory);
    // Taken as a baseline, because the two increases above may already have marked the save.
    const int marks = progress->dirtyMarks["Inventory"];
    std::vector<ItemPtr> strangers;
    // Create makes a stack without putting it into the inventory, so removing it must change
    // nothing: no event, no dirty mark.
    inventory.Create(*gear, 4, strangers);
    EXPECT_FALSE(inventory.TryRemoveItemsRange(strangers, changes));
    EXPECT_FALSE(inventory.TryRemoveItemsRange({}, changes));
    EXPECT_EQ(events, 0);
    EXPECT_EQ(progress->dirtyMarks["Inventory"], marks);

    // Two gear stacks, one car stack and the stranger make four; three are deleted and the
    // stranger is passed over. Both kinds together raise one event and one dirty mark.
    std::vector<ItemPtr> range = inventory.GetAllItems();
    range.push_back(strangers[0]);
    EXPECT_TRUE(inventory.TryRemoveItemsRange(range, changes, "merge_window"));
    EXPECT_EQ(events, 1);
    EXPECT_EQ(deleted, 3u);
    EXPECT_EQ(changes->Placement(), "merge_window");
    EXPECT_EQ(inventory.GetItemCount(*gear), 0);
    EXPECT_EQ(inventory.GetItemByInstanceId(range[0]->InstanceId), nullptr);
    EXPECT_EQ(progress->dirtyMarks["Inventory"], marks + 1);

    // Clearing what is empty still saves and tells.
    inventory.Clear(changes, "debug");
    EXPECT_EQ(events, 2);
    EXPECT_EQ(deleted, 0u);
    EXPECT_EQ(progress->dirtyMarks["Inventory"], marks + 2);
    EXPECT_FALSE(inventory.TryReduceCount(*gear, 1, changes));
    EXPECT_EQ(events, 2);
}

TEST_F(InventoryManagerTest, AnItemClassEventHearsOnlyStacksOfExactlyThatClass) {
    InventoryManager& inventory = Start(progress);
    int carEvents = 0, sportsEvents = 0;
    AddListener(inventory.GetOrCreateItemTypeChangeAction<CarItem>(),
                [&](const IReadOnlyInventoryChanges* const&) { carEvents++; });
    AddListener(inventory.GetOrCreateItemTypeChangeAction<SportsCarItem>(),
                [&](const IReadOnlyInventoryChanges* const&) { sportsEvents++; });
    inventory.TryIncreaseCount(*sportsCar, 1, changes);
    EXPECT_EQ(std::make_pair(carEvents, sportsEvents), std::make_pair(0, 1));
    inventory.TryIncreaseCount(*car, 1, changes);
    ItemPtr stack = inventory.GetItemByConfig(*car);
    inventory.TryIncreaseCount(stack, 2, changes);
    inventory.TryRemoveItem(stack, changes);
    // Creating the car stack, adding 2 to it and removing it are three events, whether the call
    // named the config or the stack.
    EXPECT_EQ(std::make_pair(carEvents, sportsEvents), std::make_pair(3, 1));
    EXPECT_TRUE(inventory.GetItemsByType<CarItem>().empty());
    EXPECT_EQ(inventory.GetItemsByType<SportsCarItem>().size(), 1u);
}

TEST_F(InventoryManagerTest, RoomLeftFollowsTheLimitsOfTheKind) {
    InventoryManager& inventory = Start(progress);
    inventory.TryIncreaseCount(*gear, 14, changes);
    // Three stacks of 10 less the 14 held leave 16. The car has no limits, so the width of a count
    // is its bound.
    EXPECT_EQ(inventory.RemainingToMaxCount(*gear), 16);
    EXPECT_EQ(inventory.RemainingToMaxCount(*car), Most);
    // 100000 stacks of 100000 would be 10^10 units, past 32 bits; the room is capped at Most and
    // then reduced by the 7 held.
    sportsCar->MaxStackSize = 100000;
    sportsCar->MaxStackCount = 100000;
    inventory.TryIncreaseCount(*sportsCar, 7, changes);
    EXPECT_EQ(inventory.RemainingToMaxCount(*sportsCar), Most - 7);
    inventory.TryIncreaseCount(*gear, 16, changes);
    EXPECT_TRUE(inventory.IsMaxCount(*gear));
}

TEST_F(InventoryManagerTest, AnItemRewardAddsItsUnitsAndOneBeyondACountAddsNone) {
    InventoryManager& inventory = Start(progress);
    auto& receiver = runs.back()->Resolve<InventoryItemRewardReceiver>();
    InventoryItemReward reward(gear, 5);
    receiver.Receive(Velmora::Analytics::Placement::FromPlace("chest"), reward);
    EXPECT_EQ(inventory.GetItemCount(*gear), 5);
    reward.SetAmount(26);  // more than the 25 still free: lost without a word
    receiver.Receive(nullptr, reward);
    EXPECT_EQ(inventory.GetItemCount(*gear), 5);
    // The amount is 64 bits wide, and widening Most before adding 1 keeps the sum from
    // overflowing. The car kind has no limits, so what the receiver refuses here is an amount that
    // no 32-bit count can hold.
    InventoryItemReward huge(car, std::int64_t(Most) + 1);
    EXPECT_THROW(receiver.Receive(nullptr, huge), InvalidOperationException);
    EXPECT_EQ(inventory.GetItemCount(*car), 0);
}

TEST_F(InventoryManagerTest, AnUpgradedSaveKeepsEveryStackWhetherItHadTheOldFormOrOnlyLackedItsVersion) {
    for (const char* form : {R"({{"Items":[{{"InstanceId":"a","Config":"{0}","Count":7}}]}})",
                             R"({{"Collections":{{"{0}":[{{"InstanceId":"a","Config":"{0}","Count":7}}]}}}})"}) {
        auto save = std::make_shared<MemoryProgressManager>(converters.Options());
        save->files["Inventory"] = JsonValue::parse(fmt::format(fmt::runtime(form), GearId));
        InventoryManager& inventory = Start(save);
        EXPECT_EQ(inventory.GetItemCount(*gear), 7) << form;
        inventory.SetDirty();
        save->StageAndCommitChanges();
        EXPECT_EQ(save->files.at("Inventory")["Collections"][GearId][0]["InstanceId"], "a") << form;
        EXPECT_EQ(save->files.at("Inventory")["$Version"], 1);
        EXPECT_FALSE(save->files.at("Inventory").contains("Items"));
    }
}

TEST(InventoryMigration, RegroupsTheOldListByKindAndLeavesTheNewFormAsItIs) {
    // The entry 7 is no object and the one with id x has no Config, so neither can be assigned to
    // a kind and both are left out. The rest keep their order within a group: 1 and 3 under A, 2
    // under B.
    const JsonValue old = JsonValue::parse(
        R"({"Items":[{"InstanceId":"1","Config":"A","Count":1},{"InstanceId":"2","Config":"B","Count":2},)"
        R"(7,{"InstanceId":"x"},{"InstanceId":"3","Config":"A","Count":3}]})");
    // ToVersion1 only reshapes the JSON; the $Version member seen in committed files is not in its
    // result.
    EXPECT_EQ(
        InventoryManager::PersistentData::Migrator::ToVersion1(old).dump(),
        R"({"Collections":{"A":[{"InstanceId":"1","Config":"A","Count":1},{"InstanceId":"3","Config":"A","Count":3}],)"
        R"("B":[{"InstanceId":"2","Config":"B","Count":2}]}})");
    // Saved in the new form but without its version: nothing to regroup, and nothing is lost.
    const JsonValue current = JsonValue::parse(R"({"Collections":{"A":[{"InstanceId":"1","Config":"A","Count":1}]}})");
    EXPECT_EQ(InventoryManager::PersistentData::Migrator::ToVersion1(current), current);
}

}  // namespace
}  // namespace EconomyTest
