// A balance sheet as the sheet service may send it: the comma reader splits it into records, and the table binding
// writes each into the rewards table and into an offer with plain cells, a decimal comma, a choice, a list, nested
// records, a price and a prize. A sheet the binding refuses ends with an exception that the sheet service logs.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "common/tables/parse_field.h"
#include "engine/engine.h"
#include "engine/inject/container.h"
#include "engine/json/json_options.h"
#include "engine/reflect/type_registry.h"
#include "persistence/economy/currency_amount.h"
#include "persistence/economy/currency_amount_converter.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/register_economy_types.h"
#include "persistence/economy/reward.h"
#include "persistence/economy/reward_converter.h"
#include "persistence/economy/rewards_list_config.h"
#include "services/configs/config_collection.h"
#include "services/configs/config_provider.h"
#include "services/configs/register_config_types.h"
#include "services/online-tables/csv_reader.h"
#include "services/online-tables/table.h"

namespace {

enum class Kind { Cash, Gems };
BOOST_DESCRIBE_ENUM(Kind, Cash, Gems)

struct Bonus {
    int Amount = 0;
    std::string Note;
    static void Annotate(ShapeNotes& notes) {
        notes.Member("Amount").Add(ParseField("Amount"));
        notes.Member("Note").Add(ParseField("Note"));
    }
    BOOST_DESCRIBE_CLASS(Bonus, (), (Amount, Note), (), ())
};

struct Offer : OnlineConfigBase {
    float Price = 0;
    Kind Kind = Kind::Cash;
    bool Hot = false;
    std::int64_t Limit = 0;
    std::vector<int> Levels;
    std::vector<Bonus> Bonuses;
    Velmora::Currency::CurrencyAmount* Cost = nullptr;
    Velmora::Rewards::IReward* Prize = nullptr;
    static void Annotate(ShapeNotes& notes) {
        OnlineConfigBase::Annotate(notes);
        notes.Member("Price").Add(ParseField("Price"));
        notes.Member("Kind").Add(ParseField("Kind"));
        notes.Member("Hot").Add(ParseField("Hot"));
        notes.Member("Limit").Add(ParseField("Limit"));
        notes.Member("Levels").Add(ParseField("Level"));
        notes.Member("Bonuses").Add(ParseField("Bonus")).Add(SkipEmpty("BonusAmount"));
        notes.Member("Cost").Add(ParseField("Cost", &TypeOf<Velmora::Currency::CurrencyAmountConverter>()));
        notes.Member("Prize").Add(ParseField("Prize", &TypeOf<Velmora::Rewards::RewardConverter>()));
    }
    BOOST_DESCRIBE_CLASS(Offer, (OnlineConfigBase), (Price, Kind, Hot, Limit, Levels, Bonuses, Cost, Prize), (), ())
};

Engine* engine = nullptr;
Velmora::Configs::ConfigProvider* provider = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Services::RegisterConfigTypes();
    Persistence::RegisterEconomyTypes();
    TypeRegistry::Add<Offer>("Fuzz.Offer");
    engine = new Engine();
    auto collection = std::make_shared<Velmora::Configs::ConfigCollection>();
    auto cash = std::make_unique<Velmora::Currency::CurrencyConfig>();
    cash->Id.Value = "0b9f3c57-6a41-4d2e-9b1f-2c7e5d8a0001";
    cash->WalletId = "meta";
    collection->Configs.push_back(std::move(cash));
    static Velmora::Configs::ConfigProvider configs;
    configs.Index(collection);
    provider = &configs;
    Engine::Services().BindExisting(configs);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view sheet(reinterpret_cast<const char*>(data), size);
    static const JsonOptions json;
    try {
        for (const TableColumns& record : CsvReader::ParseRecords(sheet, 0)) {
            Table table(&Engine::Services(), record, &json);
            try {
                Velmora::Rewards::RewardsListConfig rewards;
                table.WriteRecord(rewards);
            } catch (const std::exception&) {
            }
            Offer offer;
            table.WriteRecord(offer);
        }
    } catch (const std::exception&) {
        // The sheet service logs a sheet it cannot bind and keeps the configs it had.
    }
    return 0;
}
