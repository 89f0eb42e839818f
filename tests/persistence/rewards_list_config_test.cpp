/*
 * Feeds small CSV sheets through Table into config objects and checks which rewards come out.
 * Parse turns a sheet into a Table of one record, and WriteRecord fills the config it is given.
 * The main test works in two stages: a rewards sheet fills a RewardsListConfig, and an offers
 * sheet then names one of those rewards by its id. The list has to be indexed in the provider
 * between the two, because that is where the offer's prize is found.
 */
#include "persistence/economy/rewards_list_config.h"

#include "economy_fixture.h"
#include "persistence/economy/currency_amount_converter.h"
#include "persistence/economy/currency_reward.h"
#include "persistence/economy/currency_reward_data.h"
#include "persistence/economy/inventory_item_reward.h"
#include "persistence/economy/inventory_item_reward_data.h"
#include "persistence/economy/reward_converter.h"
#include "services/online-tables/csv_reader.h"
#include "services/online-tables/table.h"

using namespace Velmora::Rewards;

namespace EconomyTest {
namespace {

/// A config of the game that reads a price and a prize from its sheet.
struct Offer : OnlineConfigBase {
    Velmora::Currency::CurrencyAmount* Price = nullptr;
    IReward* Prize = nullptr;
    static void Annotate(ShapeNotes& notes) {
        OnlineConfigBase::Annotate(notes);
        // The field name doubles as the prefix of its columns: Price is read from PriceCurrencyId
        // and PriceAmount, Prize from PrizeRewardId and PrizeRewardAmount.
        notes.Member("Price").Add(ParseField("Price", &TypeOf<Velmora::Currency::CurrencyAmountConverter>()));
        notes.Member("Prize").Add(ParseField("Prize", &TypeOf<RewardConverter>()));
    }
    BOOST_DESCRIBE_CLASS(Offer, (OnlineConfigBase), (Price, Prize), (), ())
};

class RewardsTableTest : public EconomyFixture {
protected:
    RewardsTableTest() {
        TypeRegistry::Add<Offer>("Test.Offer");
        // Tables are built on the engine's services, so the provider is bound there before the
        // first sheet is parsed.
        Engine::Services().BindExisting(provider);
    }

    Table Parse(const std::string& sheet) {
        auto records = CsvReader::ParseRecords(sheet, 0);
        // A sheet here describes a single config, however many rows it takes. With no record at
        // all, the at(0) below throws instead of reading past the end.
        EXPECT_EQ(records.size(), 1u);
        return Table(&Engine::Services(), records.at(0), &json);
    }

    JsonOptions json;
};

TEST_F(RewardsTableTest, EntriesTakeTheClassTheirRowNamesAndMakeTheRewardsThatOtherSheetsAskFor) {
    // The second row leaves ID empty, so it continues the record "rewards" and becomes the second
    // entry of its list.
    Table rewards =
        Parse(fmt::format("ID,RewardId,RewardType,CurrencyId,ItemId,\r\n"
                          "rewards,cash100,Velmora.Currency.CurrencyRewardData,{},,\r\n"
                          ",gear,Velmora.Inventory.InventoryItemRewardData,,{},\r\n",
                          CashId, GearId));
    auto list = std::make_unique<RewardsListConfig>();
    list->Id.Value = "0b9f3c57-6a41-4d2e-9b1f-2c7e5d8a0100";
    rewards.WriteRecord(*list);
    ASSERT_EQ(list->List.size(), 2u);
    EXPECT_EQ(list->List[0]->RewardId(), "cash100");
    // A dynamic_cast to a reference throws on the wrong class, so the cast itself checks that
    // RewardType chose the entry's class.
    EXPECT_EQ(dynamic_cast<Velmora::Currency::CurrencyRewardData&>(*list->List[0]).CurrencyConfig, cash);
    EXPECT_EQ(dynamic_cast<Velmora::Inventory::InventoryItemRewardData&>(*list->List[1]).ItemConfig, gear);

    auto tables = std::make_shared<Velmora::Configs::ConfigCollection>();
    // The collection takes the list over, and the local pointer is null from here on.
    tables->Configs.push_back(std::move(list));
    provider.Index(tables);
    Table offers =
        Parse(fmt::format("ID,PriceCurrencyId,PriceAmount,PrizeRewardId,PrizeRewardAmount,\r\n"
                          "offer,{},250,gear,3,\r\n",
                          GemsId));
    Offer offer;
    offers.WriteRecord(offer);
    ASSERT_NE(offer.Price, nullptr);
    EXPECT_EQ(offer.Price->CurrencyConfig, gems);
    EXPECT_EQ(offer.Price->Amount, 250);
    auto* prize = dynamic_cast<Velmora::Inventory::InventoryItemReward*>(offer.Prize);
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->ItemConfig, gear);
    EXPECT_EQ(prize->Amount(), 3);

    // No indexed list holds the id "nothing", so the prize stays null and the write does not
    // throw.
    Offer none;
    Parse("ID,PriceCurrencyId,PriceAmount,PrizeRewardId,PrizeRewardAmount,\r\noffer,,0,nothing,3,\r\n")
        .WriteRecord(none);
    EXPECT_EQ(none.Prize, nullptr);
}

TEST_F(RewardsTableTest, AnEntryOfAClassThatIsNoEntryIsAnErrorOfTheTable) {
    RewardsListConfig list;
    // The first class name is a currency config and no reward entry, the second belongs to no
    // class. Both have to stop the write.
    EXPECT_ANY_THROW(
        Parse("ID,RewardId,RewardType,\r\nrewards,x,Velmora.Currency.CurrencyConfig,\r\n").WriteRecord(list));
    EXPECT_ANY_THROW(Parse("ID,RewardId,RewardType,\r\nrewards,x,Nobody.Knows,\r\n").WriteRecord(list));
    log.TakeErrors();
}

}  // namespace
}  // namespace EconomyTest
