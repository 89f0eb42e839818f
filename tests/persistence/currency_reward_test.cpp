/*
 * Covers how currency and item rewards identify themselves, merge, expose their extension parts
 * and are created from table entries. Merge adds amounts when the two rewards count as the same
 * and otherwise returns false and changes nothing. The configs come from the economy fixture,
 * which is built anew for each test, so a test may alter them freely.
 */
#include "persistence/economy/currency_reward.h"

#include <limits>

#include "economy_fixture.h"
#include "persistence/economy/currency_reward_data.h"
#include "persistence/economy/inventory_item_reward.h"
#include "persistence/economy/inventory_item_reward_data.h"
#include "services/configs/composite_parts.h"

using namespace Velmora::Currency;
using Velmora::Inventory::InventoryItemReward;

namespace EconomyTest {
namespace {

using CurrencyRewardTest = EconomyFixture;

TEST_F(CurrencyRewardTest, IsTheSameAsAnyRewardOfItsCurrencyIdAndMergesTheirAmounts) {
    CurrencyReward reward(cash, 10);
    EXPECT_EQ(reward.Id(), CashId);
    EXPECT_EQ(reward.AsString(), fmt::format("{} : 10", CashId));
    EXPECT_TRUE(reward.Merge(CurrencyReward(cash, 5)));
    EXPECT_EQ(reward.Amount(), 15);
    EXPECT_FALSE(reward.Merge(CurrencyReward(gems, 5)));
    EXPECT_EQ(reward.Amount(), 15);
    // 15 plus the largest 64-bit value would overflow, so the sum has to stop at that maximum.
    EXPECT_TRUE(reward.Merge(CurrencyReward(cash, std::numeric_limits<std::int64_t>::max())));
    EXPECT_EQ(reward.Amount(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(CurrencyRewardTest, ItsOwnPartsComeFirstAndTheCurrencysStandBehindThem) {
    cash->Extensions.Add(std::make_shared<Velmora::Configs::Icon>());
    CurrencyReward plain(cash, 1);
    // Without parts of its own a reward returns the currency's very object, not a copy.
    EXPECT_EQ(plain.Extensions(), &cash->Extensions);
    CurrencyReward own(cash, 1);
    own.extensions = std::make_shared<Velmora::Configs::CompositeConfig>();
    own.extensions->Add(std::make_shared<Velmora::Configs::Int>());
    // Int comes from the reward and Icon from the currency, so one lookup reaches both sets.
    const Velmora::Configs::CompositeConfig* parts = own.Extensions();
    EXPECT_TRUE(parts->Has<Velmora::Configs::Int>());
    EXPECT_TRUE(parts->Has<Velmora::Configs::Icon>());
    auto copy = std::dynamic_pointer_cast<CurrencyReward>(own.Clone());
    // The pointers are equal, so a clone shares its parts with the original and a change made
    // through one shows in the other.
    EXPECT_EQ(copy->extensions, own.extensions);
    EXPECT_EQ(copy->currency, cash);
}

TEST_F(CurrencyRewardTest, AnItemRewardIsTheSameOnlyAsItemRewardsOfItsKind) {
    InventoryItemReward reward(gear, 2);
    EXPECT_EQ(reward.Id(), GearId);
    EXPECT_TRUE(reward.Merge(InventoryItemReward(gear, 3)));
    EXPECT_EQ(reward.Amount(), 5);
    EXPECT_FALSE(reward.Merge(InventoryItemReward(car, 3)));
    // Built while cash still has its own id. The last check can pass only because the reward reads
    // the id from its config at the time of asking.
    CurrencyReward sameId(cash, 1);
    cash->Id.Value = GearId;  // a currency that happens to share the id is still no item
    EXPECT_FALSE(reward.SameAs(sameId));
    // The other way round the id is all that counts, whatever the other reward's kind.
    EXPECT_TRUE(sameId.SameAs(reward));
}

TEST_F(CurrencyRewardTest, TableEntriesMakeRewardsOfTheirCurrencyOrItemKind) {
    CurrencyRewardData cashEntry;
    cashEntry.CurrencyConfig = cash;
    // CreateReward returns a general reward, so the cast also proves that a currency entry makes a
    // CurrencyReward. The amount comes from the argument, not from the entry.
    auto paid = std::dynamic_pointer_cast<CurrencyReward>(cashEntry.CreateReward(30));
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(paid->currency, cash);
    EXPECT_EQ(paid->Amount(), 30);
    Velmora::Inventory::InventoryItemRewardData gearEntry;
    gearEntry.ItemConfig = gear;
    EXPECT_EQ(gearEntry.CreateReward(2)->Id(), GearId);
}

}  // namespace
}  // namespace EconomyTest
