/*
 * Checks how the bonus percentages of owned items add up to one cash multiplier, using the real
 * inventory over an in-memory save. A test attaches a percentage to an item config as an
 * extension, puts the item into the inventory and reads the sum in both forms: as a factor, and as
 * a bare percentage.
 */
#include "collection/merge/inventory_manager_extension.h"

#include "collection/merge/bonus_cash_extension.h"
#include "collection/merge/register_merge_types.h"
#include "common/factory/object_creator.h"
#include "persistence/economy/inventory_item_factory.h"
#include "persistence/economy/inventory_manager.h"
#include "persistence/economy_fixture.h"

namespace EconomyTest {
namespace {

using namespace Velmora::Inventory;

/// Owned item kinds of three item classes, one below another, as the merge field and the inventory row hold them.
class BonusCashTest : public EconomyFixture {
protected:
    BonusCashTest() {
        Merge::RegisterTypes();
        services.BindInstance(progress);
        services.BindExisting(provider);
        services.Bind<Velmora::Factory::ObjectCreator>();
        services.Bind<InventoryItemFactory>();
        services.Bind<InventoryManager>();
        inventory = &services.Resolve<InventoryManager>();
        Await(inventory->Initialize());
    }

    // Takes the common base of the item configs, so one helper serves all three item classes. The
    // value is in whole percent: 10 adds 0.10 to the multiplier.
    static void GiveBonus(InventoryItemConfig<void>& config, int percent) {
        auto bonus = std::make_shared<BonusCashExtension>();
        bonus->Value = percent;
        config.Extensions.Add(bonus);
    }
    // On failure ASSERT_TRUE ends this helper alone; the calling test goes on with the failure
    // recorded.
    void Own(InventoryItemConfig<void>& config) { ASSERT_TRUE(inventory->TryIncreaseCount(config, 1, changes)); }

    Container services;
    InventoryManager* inventory = nullptr;
    const IReadOnlyInventoryChanges* changes = nullptr;
};

TEST_F(BonusCashTest, EveryOwnedItemWithABonusCountsWhateverItsItemClass) {
    // With nothing owned the sum is 0, which reads as a factor of 1.
    EXPECT_FLOAT_EQ(InventoryManagerExtension::GetBonusCashMultiplier(*inventory), 1.f);
    EXPECT_FLOAT_EQ(InventoryManagerExtension::GetBonusCashMultiplierInPercents(*inventory), 0.f);

    GiveBonus(*car, 10);
    GiveBonus(*sportsCar, 5);
    GiveBonus(*gear, 20);
    auto plain = std::make_shared<Velmora::Configs::ConfigCollection>();
    GearConfig* withoutBonus = Add<GearConfig>(*plain, "0b9f3c57-6a41-4d2e-9b1f-2c7e5d8a00a1");
    provider.Index(plain);
    for (InventoryItemConfig<void>* config :
         std::initializer_list<InventoryItemConfig<void>*>{car, sportsCar, gear, withoutBonus})
        Own(*config);

    // 10 + 5 + 20 = 35 percent; the item without a bonus adds nothing and does no harm.
    EXPECT_FLOAT_EQ(InventoryManagerExtension::GetBonusCashMultiplier(*inventory), 1.35f);
    EXPECT_FLOAT_EQ(InventoryManagerExtension::GetBonusCashMultiplierInPercents(*inventory), 35.f);

    // The sum follows what is owned at the moment of the call: without the gear's 20, 35 falls to
    // 15.
    ASSERT_TRUE(inventory->TryRemoveAllItemsByConfig(*gear, changes));
    EXPECT_FLOAT_EQ(InventoryManagerExtension::GetBonusCashMultiplier(*inventory), 1.15f)
        << "a sold item counts no more";
    EXPECT_FLOAT_EQ(InventoryManagerExtension::GetBonusCashMultiplierInPercents(*inventory), 15.f);
}

TEST_F(BonusCashTest, ItemKindsAuthoredWithTheBonusFindIt) {
    const Type* type = TypeRegistry::Find("BonusCashExtension");
    ASSERT_NE(type, nullptr);
    // The created object lives until the end of this statement, long enough for the cast that
    // proves its class.
    EXPECT_NE(dynamic_cast<BonusCashExtension*>(type->Create().get()), nullptr);
}

}  // namespace
}  // namespace EconomyTest
