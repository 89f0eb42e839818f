/*
 * Checks collections that are stored through plain lists, and the wrappers around a single list.
 * The dictionary and the set copy their content into lists in OnBeforeSerialize and rebuild it
 * from them in OnAfterDeserialize; between those calls the lists do not follow the content. The
 * tests call the two hooks by hand, and use the JSON serializer separately to see the written
 * shape.
 */
#include <gmock/gmock.h>

#include "common/utility/list_wrapper.h"
#include "common/utility/serializable_dictionary.h"
#include "common/utility/serializable_hash_set.h"
#include "engine/json/json_serializer.h"

using namespace Velmora::Utility;
using testing::ElementsAre;
using testing::Pair;
using Velmora::Utility::SerializableDictionaryUtility::ToSerializableDictionary;

TEST(SerializableDictionary, StoresAsTwoListsAndRebuildsFromThem) {
    SerializableDictionary<std::string, int> groups;
    groups["a"] = 1;
    groups["b"] = 2;
    groups.OnBeforeSerialize();
    EXPECT_THAT(groups.keyData, ElementsAre("a", "b"));
    EXPECT_THAT(groups.valueData, ElementsAre(1, 2));

    // Clears the entries but not the two lists, so the rebuild has something to work from.
    groups.clear();
    groups.OnAfterDeserialize();
    EXPECT_THAT(groups, ElementsAre(Pair("a", 1), Pair("b", 2)));
}

TEST(SerializableDictionary, RebuildsAsFarAsTheShorterListAndKeepsTheLaterOfRepeatedKeys) {
    struct Case {
        std::vector<std::string> keys;
        std::vector<int> values;
        std::map<std::string, int> expected;
    };
    // With keys a, b, c and values 1, 2 the c is dropped; a repeated key a with 1, 2 ends as 2; a
    // value without a key gives nothing.
    for (const Case& each : {Case{{"a", "b", "c"}, {1, 2}, {{"a", 1}, {"b", 2}}}, Case{{"a", "a"}, {1, 2}, {{"a", 2}}},
                             Case{{}, {1}, {}}}) {
        SerializableDictionary<std::string, int> dictionary;
        // Must be gone afterwards: the rebuild replaces the content rather than adding to it.
        dictionary["stale"] = 9;
        dictionary.keyData = each.keys;
        dictionary.valueData = each.values;
        dictionary.OnAfterDeserialize();
        const std::map<std::string, int>& rebuilt = dictionary;
        EXPECT_EQ(rebuilt, each.expected) << each.keys.size() << " keys";
    }

    int target = 0;
    SerializableDictionary<int*, int> byPointer;
    // The null key comes second, so the entry before it is already in when the rebuild throws, and
    // it stays.
    byPointer.keyData = {&target, nullptr};
    byPointer.valueData = {1, 2};
    EXPECT_THROW(byPointer.OnAfterDeserialize(), ArgumentException);
    EXPECT_EQ(byPointer.size(), 1u);
}

TEST(SerializableDictionary, IsWrittenByTheJsonSerializerAsAnObject) {
    SerializableDictionary<std::string, int> groups;
    groups["Ads"] = 2;
    // The entries become members of the object, and the two lists do not appear in the text.
    EXPECT_EQ(JsonSerializer().Write(groups), R"({"Ads":2})");
    EXPECT_EQ(JsonSerializer().Read<decltype(groups)>(R"({"Net":1})").at("Net"), 1);
}

TEST(ToSerializableDictionary, BuildsOneEntryPerSourceAndRefusesARepeatedKey) {
    struct Car {
        std::string id;
        int price;
    };
    const std::vector<Car> cars{{"cab", 100}, {"van", 300}};
    auto prices = ToSerializableDictionary(
        cars, [](const Car& car) { return car.id; }, [](const Car& car) { return car.price; });
    EXPECT_THAT(prices, ElementsAre(Pair("cab", 100), Pair("van", 300)));
    // Selectors may be member pointers as well as lambdas, and an empty source gives an empty
    // dictionary.
    EXPECT_TRUE(ToSerializableDictionary(std::vector<Car>{}, &Car::id, &Car::price).empty());

    const std::vector<Car> twice{{"cab", 100}, {"cab", 200}};
    // Stricter than the rebuild from lists, where a later value replaces the earlier one.
    EXPECT_THROW(ToSerializableDictionary(twice, &Car::id, &Car::price), DuplicateKeyException);
    // An empty std::function is refused as an argument.
    EXPECT_THROW(ToSerializableDictionary(cars, std::function<std::string(const Car&)>(), &Car::price),
                 ArgumentException);
}

TEST(SerializableHashSet, StoresInInsertionOrderAndCollapsesRepeats) {
    SerializableHashSet<std::string> seen;
    seen.insert("taxi");
    seen.insert("bus");
    seen.insert("taxi");
    seen.OnBeforeSerialize();
    // The second "taxi" neither adds an entry nor moves the first one.
    EXPECT_THAT(seen.valueData, ElementsAre("taxi", "bus"));

    seen.valueData = {"van", "cab", "van"};
    seen.OnAfterDeserialize();
    // Of the two "van" entries the first keeps its place, so the order is van, cab.
    EXPECT_THAT(seen, ElementsAre("van", "cab"));
    EXPECT_EQ(JsonSerializer().Write(seen), R"(["van","cab"])");
}

TEST(Serialization, WrapsACopyOfAListInATargetMember) {
    std::vector<int> values{3, 1};
    Serialization<int> wrapper(values);
    // The wrapper took its own copy, so this 4 never shows up, while the 7 pushed through ToList()
    // does, as that returns the wrapper's own list.
    values.push_back(4);
    wrapper.ToList().push_back(7);
    EXPECT_THAT(wrapper.ToList(), ElementsAre(3, 1, 7));
    EXPECT_EQ(JsonSerializer().Write(wrapper), R"({"target":[3,1,7]})");
    EXPECT_THAT(JsonSerializer().Read<Serialization<int>>(R"({"target":[5]})").ToList(), ElementsAre(5));
}

TEST(ListWrapper, HandsEveryOperationToItsList) {
    struct Laps : ListWrapper<int> {};
    Laps laps;
    laps.Add(3);
    laps.Add(5);
    // The list is now 1, 3, 5, which puts 5 at index 2. Removing 3 leaves 1, 5, and writing index
    // 0 makes it 2, 5.
    laps.Insert(0, 1);
    EXPECT_EQ(laps.Count(), 3);
    EXPECT_EQ(laps.IndexOf(5), 2);
    EXPECT_TRUE(laps.Remove(3));
    EXPECT_FALSE(laps.Remove(9));
    laps[0] = 2;
    EXPECT_THAT(laps.List, ElementsAre(2, 5));
    EXPECT_FALSE(laps.IsReadOnly());
}
