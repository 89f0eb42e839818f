/*
 * Checks records kept as JSON under a preference key, GUID identifiers, and the lookup of types by
 * name. A PreferenceObject holds its value in memory, and only Load and Save move it to or from
 * the store, which here is an in-memory one installed for each test. The identifier and type tests
 * need no store, but both depend on what was read or looked up first.
 */
#include "common/utility/preference_object.h"

#include <gmock/gmock.h>

#include <regex>

#include "common/utility/type_cache.h"
#include "common/utility/unique_identifier.h"
#include "engine/json/json_exception.h"
#include "engine/reflect/type_registry.h"
#include "memory_preferences.h"

using namespace Velmora::Utility;

namespace {

// A fresh record has these defaults, so the tests compare with ClockState().
struct ClockState {
    std::int64_t QuitTicks = 0;
    std::string Source = "boot";
    std::vector<int> Days;

    bool operator==(const ClockState&) const = default;
};
// The serializer writes the members listed here, in this order, as the expected JSON text shows.
BOOST_DESCRIBE_STRUCT(ClockState, (), (QuitTicks, Source, Days))

class PreferenceObjectTest : public testing::Test {
protected:
    // Leaves no store behind for whatever test runs next.
    void TearDown() override { Device::Install(std::unique_ptr<IPreferences>()); }

    MemoryPreferences& store = MemoryPreferences::Install();
};

}  // namespace

TEST_F(PreferenceObjectTest, LoadsAFreshRecordWhenNothingOrNullIsStored) {
    for (const char* stored : {"", "null", " null\n"}) {
        // The empty case must come first: it skips SetString, so the key is absent, while the
        // later passes leave their text in the store.
        if (*stored) store.SetString("Velmora.TimeManager", stored);
        PreferenceObject<ClockState> clock("Velmora.TimeManager");
        // Changed first, so that a Load which merely left the record alone would be noticed.
        clock.Value().Source = "changed";
        clock.Load();
        EXPECT_EQ(clock.Value(), ClockState()) << "stored '" << stored << "'";
    }
    PreferenceObject<int> number("Count");
    store.SetString("Count", "null");
    number.Load();
    EXPECT_EQ(number.Value(), 0);
}

TEST_F(PreferenceObjectTest, SavesCompactJsonThatLoadsBackAndTheLastSaveWins) {
    // Two objects on one key share nothing in memory; a change passes between them by Save on one
    // and Load on the other.
    PreferenceObject<ClockState> first("Velmora.TimeManager"), second("Velmora.TimeManager");
    first.SetValue({.QuitTicks = 42, .Source = "web", .Days = {1, 2}});
    first.Save();
    EXPECT_EQ(store.GetString("Velmora.TimeManager", ""), R"({"QuitTicks":42,"Source":"web","Days":[1,2]})");
    // Save hands the text to the store but does not make the store save itself.
    EXPECT_EQ(store.saves, 0);

    second.Load();
    EXPECT_EQ(second.Value(), first.Value());
    second.Value().Source = "boot";
    second.Save();
    first.Load();
    EXPECT_EQ(first.Value().Source, "boot");
}

TEST_F(PreferenceObjectTest, RefusedTextLeavesTheRecordAsItWas) {
    // The text breaks off after the colon, so parsing fails and the 7 set below has to survive.
    store.SetString("Velmora.Auth", "{\"QuitTicks\":");
    PreferenceObject<ClockState> auth("Velmora.Auth");
    auth.Value().QuitTicks = 7;
    EXPECT_THROW(auth.Load(), JsonException);
    EXPECT_EQ(auth.Value().QuitTicks, 7);
}

TEST(UniqueIdentifier, NewOnesAreVersionFourGuidTexts) {
    // The third group starts with the version digit 4, the fourth with 8, 9, a or b for the
    // variant.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    const std::string made = UniqueIdentifier();
    EXPECT_TRUE(std::regex_match(made, guid)) << made;
    EXPECT_TRUE(std::regex_match(UniqueIdentifier::NewGuid(), guid));
    EXPECT_NE(UniqueIdentifier::NewGuid(), UniqueIdentifier::NewGuid());
}

TEST(UniqueIdentifier, AnEmptyOneGetsItsGuidWhenFirstReadAndKeepsIt) {
    UniqueIdentifier empty{""}, other{""};
    EXPECT_TRUE(empty == other);  // comparing fills nothing
    EXPECT_TRUE(empty.Value.empty());

    // Converting to a string counts as reading and fills the identifier; looking at `Value`
    // directly does not.
    const std::string text = empty;
    // 32 hex digits and 4 hyphens.
    EXPECT_EQ(text.size(), 36u);
    EXPECT_EQ(std::string(empty), text);
    // `other` has not been read and is still empty, so the two now differ.
    EXPECT_FALSE(empty == other);
}

TEST(UniqueIdentifier, EqualTextsAreEqualIdentifiersWithEqualHashes) {
    UniqueIdentifier a{"1c1e2d52-0000-4000-8000-000000000001"}, b{"1c1e2d52-0000-4000-8000-000000000001"};
    UniqueIdentifier c{"1C1E2D52-0000-4000-8000-000000000001"};
    EXPECT_TRUE(a == b);
    EXPECT_EQ(std::hash<UniqueIdentifier>()(a), std::hash<UniqueIdentifier>()(b));
    EXPECT_FALSE(a == c);  // ordinal, case-sensitive
    EXPECT_EQ(JsonSerializer().Write(a), R"({"Value":"1c1e2d52-0000-4000-8000-000000000001"})");
}

namespace {
// Has to stay unregistered until the last test looks it up, or there would be no miss to remember.
struct LateTruck : Object {};
struct KnownTruck : Object {};
}  // namespace

TEST(TypeCache, FindsRegisteredNamesAndRemembersAMissOnce) {
    TypeRegistry::Add<KnownTruck>();
    const std::string known = TypeOf<KnownTruck>().Name();
    EXPECT_EQ(TypeCache<>::GetTypeByName(known), &TypeOf<KnownTruck>());
    // What follows the comma is not part of the looked-up name.
    EXPECT_EQ(TypeCache<>::GetTypeByName(known + ", Game"), &TypeOf<KnownTruck>());
    EXPECT_EQ(&TypeCache<KnownTruck>::Value(), &TypeOf<KnownTruck>());

    const std::string late = TypeOf<LateTruck>().Name();
    EXPECT_EQ(TypeCache<>::GetTypeByName(late), nullptr);
    TypeRegistry::Add<LateTruck>();
    // The earlier miss is remembered and hides the registration, so a type must be registered
    // before its name is first asked for.
    EXPECT_EQ(TypeCache<>::GetTypeByName(late), nullptr);
}
