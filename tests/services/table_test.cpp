/*
 * Writes parsed CSV records into described config objects and checks scalars, enums, lists, nested
 * records and references to other configs. The fixture registers the types and binds a provider
 * with one currency, because the converter finds its target by id. Further tests cover bad or
 * absent columns, the splitting of a column block into parts, and a whole experiment sheet.
 */
#include "services/online-tables/table.h"

#include "common/tables/parse_field.h"
#include "engine/json/json_options.h"
#include "engine/reflect/type_registry.h"
#include "services/configs/config_collection.h"
#include "services/configs/config_provider.h"
#include "services/configs/register_config_types.h"
#include "services/online-tables/csv_reader.h"
#include "services/online-tables/table_experiment.h"
#include "services/online-tables/table_record_converter.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

struct Currency : Velmora::Configs::Config, Velmora::Configs::ISearchableConfig {
    BOOST_DESCRIBE_CLASS(Currency, (Velmora::Configs::Config, Velmora::Configs::ISearchableConfig), (), (), ())
};

enum class Kind { Cash, Gems };
BOOST_DESCRIBE_ENUM(Kind, Cash, Gems)

struct Reward {
    int Amount = 0;
    Currency* Currency = nullptr;
    static void Annotate(ShapeNotes& notes) {
        notes.Member("Amount").Add(ParseField("Amount"));
        // The sheet's column is RewardCurrencyId: the list's Reward, then Currency, then Id. Its
        // cell says gems while the config's id is cur_gems, and the prefix given here bridges the
        // two.
        notes.Member("Currency").Add(ParseField("Currency", &TypeOf<ConfigConverter>(), false, {"cur_"}));
    }
    BOOST_DESCRIBE_CLASS(Reward, (), (Amount, Currency), (), ())
};

struct Offer : OnlineConfigBase {
    float Price = 0;
    Kind Kind = Kind::Cash;
    bool Hot = false;
    std::vector<int> Levels;
    std::vector<Reward> Rewards;
    static void Annotate(ShapeNotes& notes) {
        // This static function hides the base's, so the base's notes have to be added by an
        // explicit call.
        OnlineConfigBase::Annotate(notes);
        notes.Member("Price").Add(ParseField("Price"));
        notes.Member("Kind").Add(ParseField("Kind"));
        notes.Member("Hot").Add(ParseField("Hot"));
        // A list takes its values down the rows of one column, and empty cells add no element. For
        // Rewards, SkipEmpty makes a row with no RewardAmount add no Reward.
        notes.Member("Levels").Add(ParseField("Level"));
        notes.Member("Rewards").Add(ParseField("Reward")).Add(SkipEmpty("RewardAmount"));
    }
    BOOST_DESCRIBE_CLASS(Offer, (OnlineConfigBase), (Price, Kind, Hot, Levels, Rewards), (), ())
};

class TableTest : public EngineTest {
protected:
    void SetUp() override {
        Services::RegisterConfigTypes();
        TypeRegistry::Add<Currency>("Test.Currency");
        TypeRegistry::Add<Offer>("Test.Offer");
        TypeRegistry::Add<ConfigConverter>();
        auto collection = std::make_shared<Velmora::Configs::ConfigCollection>();
        auto gems = std::make_unique<Currency>();
        gems->Id.Value = "cur_gems";
        // Kept before the move below empties the local pointer; this-> is needed because the local
        // has the member's name.
        this->gems = gems.get();
        collection->Configs.push_back(std::move(gems));
        provider.Index(collection);
        Engine::Services().BindExisting(provider);
    }

    Table Parse(std::string_view sheet) {
        auto records = CsvReader::ParseRecords(sheet, 0);
        // An EXPECT lets the test go on, so with no records it is at(0) that stops it, by
        // throwing.
        EXPECT_EQ(records.size(), 1u);
        return Table(&Engine::Services(), records.at(0), &json);
    }

    Velmora::Configs::ConfigProvider provider;
    Currency* gems = nullptr;
    JsonOptions json;
};

TEST_F(TableTest, WritesCellsNestedRecordsAndConvertersIntoAConfig) {
    // Rows with an empty ID carry on the record above, so the three rows make one offer. Level is
    // filled in the first and third, giving 3 and 7. RewardAmount is filled in the first two,
    // giving two rewards, and "nothing" matches no config, so that reference is null.
    Table table = Parse(
        "ID,Price,Kind,Hot,Level,RewardAmount,RewardCurrencyId,\r\n"
        "offer,\"2,5\",Gems,TRUE,3,10,gems,\r\n"
        ",,,,,20,nothing,\r\n"
        ",,,,7,,,\r\n");
    EXPECT_EQ(table.ID(), "offer");
    Offer offer;
    table.WriteRecord(offer);
    EXPECT_EQ(offer.OnlineConfigId, "offer");
    EXPECT_FLOAT_EQ(offer.Price, 2.5f);
    EXPECT_EQ(offer.Kind, Kind::Gems);
    EXPECT_TRUE(offer.Hot);
    EXPECT_THAT(offer.Levels, ElementsAre(3, 7));
    ASSERT_EQ(offer.Rewards.size(), 2u);
    EXPECT_EQ(offer.Rewards[0].Amount, 10);
    EXPECT_EQ(offer.Rewards[0].Currency, gems);
    EXPECT_EQ(offer.Rewards[1].Amount, 20);
    EXPECT_EQ(offer.Rewards[1].Currency, nullptr);
}

TEST_F(TableTest, AFullStopIsNoDecimalSeparatorAndBadEnumsAreLeftAlone) {
    Offer offer;
    // Gems is not the default, so a reset to Cash would be noticed.
    offer.Kind = Kind::Gems;
    Table wrong = Parse("ID,Price,Kind,\r\noffer,2.5,Diamonds,\r\n");
    EXPECT_THROW(wrong.WriteRecord(offer), FormatException);
    EXPECT_EQ(offer.Kind, Kind::Gems);
    EXPECT_TRUE(log.Contains("parseFieldName : Price"));
    // Here the Price column is absent altogether, which fails as a missing key and not as a bad
    // format.
    Table missing = Parse("ID,Kind\noffer,Cash");
    EXPECT_THROW(missing.WriteRecord(offer), KeyNotFoundException);
}

TEST(DelimiterSplit, StartsAPartWhereTheValueChanges) {
    TableColumns record;
    record.Add("Before", {"x", "x", "x", "x"});
    record.Add("Group", {"A", "", "B", "B"});
    record.Add("Value", {"1", "2", "3", "4"});
    // The empty cell in the second row either continues part A, giving it values 1 and 2, or is
    // left out, giving it just 1. Part B has 3 and 4 both ways. Before stands left of the
    // delimiter column and is not carried into the parts.
    for (auto [allowEmpty, firstRows] : {std::pair{true, 2u}, {false, 1u}}) {
        auto parts = Table::SplitByDelimiter(record, SubConfigDelimiter("Group", allowEmpty));
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_EQ(parts[0].At("Value").size(), firstRows);
        EXPECT_THAT(parts[1].At("Value"), ElementsAre("3", "4"));
        EXPECT_FALSE(parts[0].Has("Before"));
    }
}

TEST_F(TableTest, TheExperimentSheetFillsExperimentsAndTheirGroups) {
    // A new experiment starts where experiment_name changes, so the row with Garage still belongs
    // to price and adds its second sheet and second group. The groups column does the same one
    // level down: g and g2 mark two groups.
    const std::string sheet =
        "ID,experiment_name,is_active,audience_percent,target_sheets,groups,group_name,group_weight,table_suffix,\r\n"
        "experiments,price,TRUE,\"47,5\",Shop,g,A,50,,\r\n"
        ",,,,Garage,g2,B,50,_b,\r\n"
        ",speed,FALSE,100,Cars,g,C,1,_c,\r\n";
    auto records = CsvReader::ParseRecords(sheet, 0);
    ASSERT_EQ(records.size(), 1u);
    TableExperiment experiments;
    Table(&Engine::Services(), records[0], &json).WriteRecord(experiments);
    ASSERT_EQ(experiments.Experiments.size(), 2u);
    const Experiment& price = experiments.Experiments[0];
    EXPECT_EQ(price.ExperimentName, "price");
    EXPECT_TRUE(price.IsActive);
    EXPECT_FLOAT_EQ(price.AudiencePercent, 47.5f);
    EXPECT_THAT(price.TargetSheets, ElementsAre("Shop", "Garage"));
    ASSERT_EQ(price.Groups.size(), 2u);
    EXPECT_EQ(price.Groups[1].GroupName, "B");
    EXPECT_EQ(price.Groups[1].TableSuffix, "_b");
    EXPECT_FALSE(experiments.Experiments[1].IsActive);
    EXPECT_EQ(experiments.Experiments[1].Groups.at(0).TableSuffix, "_c");
}

}  // namespace
