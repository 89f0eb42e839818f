/*
 * Tests two ways of turning JSON into live objects. The config converters write a config pointer
 * as its id and look that id up in a provider when reading, either logging a miss or keeping
 * quiet. TypeJsonConverter instead builds a new object of the class named in the JSON, provided it
 * fits the declared interface. The fixture registers the classes, indexes one searchable config
 * and one singleton, and gives the provider to both config converters before any serializer runs.
 */
#include "services/configs/config_json_converter.h"

#include "engine/json/json_serializer.h"
#include "engine/json/json_value.h"
#include "engine/reflect/type_registry.h"
#include "services/configs/config_collection.h"
#include "services/configs/config_provider.h"
#include "services/configs/type_json_converter.h"
#include "services/configs/type_mappings.h"
#include "support/engine_test.h"

using namespace Velmora::Configs;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Searchable, so its id can be resolved, whereas Settings below is a singleton whose id must not
// be found.
struct Coin : Config, ISearchableConfig {
    BOOST_DESCRIBE_CLASS(Coin, (Config, ISearchableConfig), (), (), ())
};
struct Settings : TypedConfig {
    BOOST_DESCRIBE_CLASS(Settings, (TypedConfig), (), (), ())
};
struct Wallet {
    // A plain pointer into the provider's collection; reading a wallet yields the existing coin,
    // not a copy.
    Coin* Paid = nullptr;
    BOOST_DESCRIBE_CLASS(Wallet, (), (Paid), (), ())
};

struct IReward {
    virtual ~IReward() = default;
};
BOOST_DESCRIBE_STRUCT(IReward, (), ())
struct CashReward : Object, IReward {
    int Amount = 0;
    BOOST_DESCRIBE_CLASS(CashReward, (Object, IReward), (Amount), (), ())
};
/// A registered class that is no reward, as text from outside might name.
struct Stranger : Object {
    // Counts constructions, so a test can show that a refused class was never even instantiated.
    static inline int made = 0;
    Stranger() { made++; }
    BOOST_DESCRIBE_CLASS(Stranger, (Object), (), (), ())
};

constexpr std::string_view CoinId = "6f1c3a2b-1111-4c4c-8d8d-000000000001";
constexpr std::string_view SettingsId = "6f1c3a2b-1111-4c4c-8d8d-000000000002";

class ConfigJsonConverterTest : public EngineTest {
protected:
    void SetUp() override {
        TypeRegistry::Add<Coin>("Test.Coin");
        TypeRegistry::Add<Settings>("Test.Settings");
        TypeRegistry::Add<CashReward>("Test.CashReward");
        TypeRegistry::Add<Stranger>("Test.Stranger");
        auto collection = std::make_shared<ConfigCollection>();
        auto coin = std::make_unique<Coin>();
        coin->Id.Value = CoinId;
        // Taken before the unique_ptr is moved into the collection. Moving passes on ownership but
        // leaves the object at its address, so the pointer stays good while the collection lives.
        this->coin = coin.get();
        auto settings = std::make_unique<Settings>();
        settings->Id.Value = SettingsId;
        collection->Configs.push_back(std::move(coin));
        collection->Configs.push_back(std::move(settings));
        provider.Index(collection);
        logged.SetProvider(&provider);
        silent.SetProvider(&provider);
    }

    // Declared before the converters that point to it, so it is destroyed after them.
    ConfigProvider provider;
    Coin* coin = nullptr;
    ConfigJsonConverter logged;
    RuntimeConfigJsonConverter silent;
};

TEST_F(ConfigJsonConverterTest, StoresConfigsAsIdsAndReadsBackTheLiveOnes) {
    JsonConverters converters({&logged});
    JsonSerializer serializer(converters.Options());
    const std::string text = serializer.Write(Wallet{coin});
    EXPECT_EQ(text, fmt::format(R"({{"Paid":"{}"}})", CoinId));
    EXPECT_EQ(serializer.Read<Wallet>(text).Paid, coin);
    EXPECT_EQ(serializer.Read<Wallet>(R"({"Paid": null})").Paid, nullptr);
    // A value that is neither text nor null also reads as no config instead of throwing.
    EXPECT_EQ(serializer.Read<Wallet>(R"({"Paid": 7})").Paid, nullptr);
}

TEST_F(ConfigJsonConverterTest, UnknownIdsReadAsNoneLoudlyOrQuietly) {
    // A singleton that is not searchable cannot be found by id either.
    const std::string text = fmt::format(R"({{"Paid": "{}"}})", SettingsId);
    EXPECT_EQ(JsonSerializer(JsonConverters({&logged}).Options()).Read<Wallet>(text).Paid, nullptr);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr(fmt::format(
                    "Config with id '{}' not found. Make sure the config implements ISearchableConfig.", SettingsId))));
    // The lower order serves first; equal orders keep the binding order.
    EXPECT_EQ(JsonSerializer(JsonConverters({&silent, &logged}).Options()).Read<Wallet>(text).Paid, nullptr);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(ConfigJsonConverterTest, PolymorphicValuesAreBuiltOnlyAsClassesOfTheDeclaredOne) {
    TypeJsonConverter converter;
    TypeMappings mappings;
    converter.SetMappings(&mappings);
    JsonSerializer serializer;
    const Type& declared = TypeOf<IReward>();
    // The converter takes on the interface but declines the concrete class, which can be read
    // without a type name.
    EXPECT_TRUE(TypeJsonConverter::Accepts(declared));
    EXPECT_FALSE(TypeJsonConverter::Accepts(TypeOf<CashReward>()));

    // The text after the comma in "$type" does not hinder the lookup: "Test.CashReward, Game"
    // finds the class registered as "Test.CashReward".
    auto reward =
        converter.Read(JsonValue::parse(R"({"$type": "Test.CashReward, Game", "Amount": 40})"), declared, serializer);
    ASSERT_NE(dynamic_cast<CashReward*>(reward.get()), nullptr);
    EXPECT_EQ(dynamic_cast<CashReward&>(*reward).Amount, 40);
    EXPECT_EQ(converter.Read(JsonValue(nullptr), declared, serializer), nullptr);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());

    struct Case {
        const char* json;
        const char* error;
    };
    // Each case must give null and exactly one error. In the third, "$Type" is looked up in the
    // empty mappings and fails, even though a valid "$type" stands beside it. In the last, the
    // class is accepted but a member cannot be read, and the whole object is dropped.
    for (auto [json, error] : {Case{R"({"$type": "Test.Stranger, Game"})", "Stranger' is not a"},
                               {R"({"$type": "Nobody.Knows, Game"})", "no class is registered"},
                               {R"({"$Type": "Cash", "$type": "Test.CashReward"})", "no class is mapped to 'Cash'"},
                               {R"({"Amount": 3})", "Type is not defined"},
                               {R"({"$type": "Test.CashReward", "Amount": "many"})", "Amount"}}) {
        EXPECT_EQ(converter.Read(JsonValue::parse(json), declared, serializer), nullptr) << json;
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(error))) << json;
    }
    // The first case names this registered class, so a count of zero proves that the check against
    // the declared type comes before construction.
    EXPECT_EQ(Stranger::made, 0);
}

}  // namespace
