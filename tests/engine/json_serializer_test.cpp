/*
 * Checks how described C++ types are written to JSON and read back, and the shapes that make this
 * possible. The describe macros list a type's members, Annotate() adds notes to them, and
 * TypeRegistry holds the classes that a "$type" may name, so tests with polymorphic members call
 * RegisterFixtures() first. Pointers to shared objects go through a JsonReferences, here
 * Currencies, which turns them into ids and back. A failed read or write throws a JsonException,
 * whose text ErrorOf() returns; a bad value of an abstract class is logged and dropped instead.
 */
#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <set>

#include "engine/json/json_exception.h"
#include "engine/json/json_fragment.h"
#include "engine/json/json_serializer.h"
#include "engine/json/json_value.h"
#include "engine/reflect/describe.h"
#include "engine/reflect/type_registry.h"
#include "support/log_capture.h"

namespace Velmora::Saves {

// The gap makes value and position differ: Angry is the second enumerator but is stored as 5.
enum class Temper { Calm, Angry = 5 };
BOOST_DESCRIBE_ENUM(Temper, Calm, Angry)

struct Item {
    std::string Id;
    int Count = 0;
    bool operator==(const Item&) const = default;
};
BOOST_DESCRIBE_STRUCT(Item, (), (Id, Count))

struct PersistentData {
    // These defaults are part of the tests: a member that the document leaves out keeps the value
    // given here.
    int CurrentLevel = 1;
    float Speed = 0.1f;
    double Ratio = 0.1;
    bool Muted = false;
    std::string Name = "driver";
    // Being optional, this keeps null and empty text apart, which the plain Name above cannot.
    std::optional<std::string> Nick;
    Temper Mood = Temper::Calm;
    DateTime Timestamp;
    TimeSpan Played;
    std::vector<int> Levels = {1, 2, 3};
    std::set<std::string> Seen;
    std::map<std::string, float> Amounts;
    std::map<Temper, int> ByMood;
    // The size is fixed: a shorter list leaves zeros at the end, and a longer one is an error.
    std::array<std::uint8_t, 3> Best{};
    std::vector<Item> Items;
    Item Current;
};
// Members are written in the order listed here, and a member missing from the list is unknown to
// the serializer.
BOOST_DESCRIBE_STRUCT(PersistentData, (),
                      (CurrentLevel, Speed, Ratio, Muted, Name, Nick, Mood, Timestamp, Played, Levels, Seen, Amounts,
                       ByMood, Best, Items, Current))

struct Reward : Object {
    // This makes the class abstract, so a value has to name a concrete class in "$type" to be
    // built.
    virtual int Value() const = 0;
    int Amount = 0;
};
BOOST_DESCRIBE_STRUCT(Reward, (Object), (Amount))

struct CashReward : Reward {
    int Value() const override { return Amount; }
    std::string Currency = "cash";
};
// Naming Reward as the base brings in its members, ahead of those listed here: Amount comes before
// Currency.
BOOST_DESCRIBE_STRUCT(CashReward, (Reward), (Currency))

/// Never registered: a class of a newer build, as far as this one knows.
struct KeyReward : Reward {
    int Value() const override { return 1; }
};
BOOST_DESCRIBE_STRUCT(KeyReward, (Reward), ())

struct Vehicle : Object {
    // Vehicle is concrete, unlike Reward, so an object without "$type" can still be built as the
    // declared class.
    std::string Model = "cab";
};
BOOST_DESCRIBE_STRUCT(Vehicle, (Object), (Model))

struct Limousine : Vehicle {
    int Length = 7;
};
BOOST_DESCRIBE_STRUCT(Limousine, (Vehicle), (Length))

struct Garage {
    // Owning pointers are written as whole objects in place, with a "$type" where the object's
    // class differs from the declared one.
    std::unique_ptr<Reward> Prize;
    std::vector<std::shared_ptr<Reward>> Extras;
    std::unique_ptr<Vehicle> Car;
    std::unique_ptr<Item> Spare;
};
BOOST_DESCRIBE_STRUCT(Garage, (), (Prize, Extras, Car, Spare))

struct Currency : Object {
    std::string Id;
    int Rate = 1;
};
BOOST_DESCRIBE_STRUCT(Currency, (Object), (Id, Rate))

struct Wallet {
    // Plain pointers to const are links to objects owned elsewhere and are stored as ids.
    const Currency* Main = nullptr;
    std::vector<const Currency*> Others;
};
BOOST_DESCRIBE_STRUCT(Wallet, (), (Main, Others))

struct Tuned {
    int Visible = 0;
    int Internal = 0;
    float Cash = 0;
    std::optional<int> Extra;
    std::unique_ptr<Item> Spare;
    // Holds a piece of JSON as text, whatever its structure, and writes it back as part of the
    // document.
    JsonFragment Older;
    static void Annotate(ShapeNotes& notes);
};
BOOST_DESCRIBE_STRUCT(Tuned, (), (Visible, Internal, Cash, Extra, Spare, Older))

struct Column : MemberAttribute {
    // A note type of the tests' own: it does not change the JSON and is found again through the
    // member's Find<Column>().
    explicit Column(std::string name) : name(std::move(name)) {}
    std::string name;
};

// Members are looked up by their C++ names as text, so renaming one means changing it here too.
void Tuned::Annotate(ShapeNotes& notes) {
    notes.Member("Visible").StoredAs("v");
    notes.Member("Internal").NotSerialized();
    notes.Member("Cash").Add(Column("CashColumn"));
    notes.Member("Extra").OmittedWhenNull();
    notes.Member("Spare").OmittedWhenNull();
}

}  // namespace Velmora::Saves

using namespace Velmora::Saves;

namespace {

void RegisterFixtures() {
    // Several tests call this and may share a process, so adding a class a second time has to be
    // harmless.
    TypeRegistry::Add<Reward>();
    TypeRegistry::Add<CashReward>();
    TypeRegistry::Add<Vehicle>();
    // The explicit name replaces the one made from namespace and class, both when writing and when
    // looking up.
    TypeRegistry::Add<Limousine>("Garage.Limo");
    TypeRegistry::Add<Currency>();
}

/// Finds currencies by their id.
class Currencies : public JsonReferences {
public:
    std::optional<std::string> IdOf(const Object& target) const override {
        const auto& currency = dynamic_cast<const Currency&>(target);
        // Without an id there is nothing to store, and the link is written as null.
        if (currency.Id.empty()) return std::nullopt;
        return currency.Id;
    }
    Object* Find(std::string_view id, const Type& declared) const override {
        // The serializer passes the class that the member declares, which is the same for all
        // links in these tests.
        EXPECT_EQ(declared, TypeOf<Currency>());
        for (Currency* currency : {&cash, &gems})
            if (currency->Id == id) return currency;
        return nullptr;
    }

    // Mutable because the const Find() hands out pointers through which a read may change the
    // object. A class with virtual functions cannot be initialized from a list of its members, so
    // a lambda fills in the id.
    mutable Currency cash = [] {
        Currency currency;
        currency.Id = "cash";
        return currency;
    }();
    mutable Currency gems = [] {
        Currency currency;
        currency.Id = "gems";
        return currency;
    }();
};

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const JsonException& error) {
        return error.what();
    }
    // Returned as text so that a missing exception shows up as a mismatch in the comparison.
    return "no error";
}

}  // namespace

TEST(JsonSerializer, WritesMembersInOrderWithShortestNumbersAndIsoDates) {
    PersistentData data;
    // A whole float is written as 3.0, so it still looks like a float in the document.
    data.Speed = 3;
    data.Nick = "";
    // As a value an enum is written as its number, 5; as a dictionary key it is written by name,
    // "Angry".
    data.Mood = Temper::Angry;
    // 1,200,000 ticks are 0.12 s, and the trimmed date form ends the fraction there.
    data.Timestamp = DateTime(2026, 12, 29, 8, 5, 3, DateTimeKind::Utc) + TimeSpan(1'200'000);
    data.Played = TimeSpan::FromMinutes(90);
    data.Seen = {"b", "a"};
    // Written as 0.3, the shortest text that reads back as the same float, not with the digits its
    // double value would show.
    data.Amounts = {{"cash", 0.3f}};
    data.ByMood = {{Temper::Angry, 2}};
    data.Best = {9, 8, 7};
    data.Items = {{"wheel", 2}};
    EXPECT_EQ(JsonSerializer().Write(data),
              R"({"CurrentLevel":1,"Speed":3.0,"Ratio":0.1,"Muted":false,"Name":"driver","Nick":"","Mood":5,)"
              R"("Timestamp":"2026-12-29T08:05:03.12Z","Played":"01:30:00","Levels":[1,2,3],"Seen":["a","b"],)"
              R"("Amounts":{"cash":0.3},"ByMood":{"Angry":2},"Best":[9,8,7],"Items":[{"Id":"wheel","Count":2}],)"
              R"("Current":{"Id":"","Count":0}})");
    // Every float comes back exactly, however it was written.
    for (float value : {0.1f, 1.0f / 3, 16777216.0f, 1e-45f, 3.4028235e38f, -0.0f}) {
        // The values include the ends of the float range: 1e-45 becomes the smallest positive
        // float and 3.4028235e38 is the largest.
        data.Speed = value;
        EXPECT_EQ(JsonSerializer().Read<PersistentData>(JsonSerializer().Write(data)).Speed, value) << value;
    }
}

TEST(JsonSerializer, ReadsBackWhatItWrites) {
    PersistentData data;
    data.CurrentLevel = 42;
    data.Nick = "ace";
    data.Timestamp = DateTime(2026, 1, 2, 3, 4, 5, DateTimeKind::Utc);
    data.Played = TimeSpan(-7);
    data.Seen = {"x"};
    data.Amounts = {{"cash", 12.5f}, {"gems", 1e10f}};
    data.ByMood = {{Temper::Calm, 1}, {Temper::Angry, 2}};
    data.Best = {1, 2, 255};
    data.Items = {{"a", 1}, {"b", 2}};
    data.Current = {"c", 3};
    // JSON has no number for infinity or NaN, so the serializer needs a form of its own that it
    // can also read.
    data.Speed = std::numeric_limits<float>::infinity();
    data.Ratio = std::nan("");
    JsonSerializer serializer(JsonOptions{.indented = true});
    std::string text = serializer.Write(data);
    EXPECT_THAT(text, testing::HasSubstr("\n  \"CurrentLevel\": 42,\n"));
    auto read = serializer.Read<PersistentData>(text);
    // The texts are compared because NaN does not equal itself and PersistentData defines no
    // comparison.
    EXPECT_EQ(serializer.Write(read), text);
    EXPECT_EQ(read.Timestamp.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(read.Items, data.Items);
    EXPECT_TRUE(std::isnan(read.Ratio));
}

TEST(JsonSerializer, FillsDefaultsReplacesListsAndIgnoresUnknownMembers) {
    JsonSerializer serializer;
    auto data = serializer.Read<PersistentData>(
        R"({"Levels":[7],"Seen":["z"],"Unknown":{"deep":[1]},"$type":"Elsewhere, Game","Nick":null,"Name":null,)"
        R"("Best":[4],"Amounts":{"gems":2},"Current":{"Count":9}})");
    EXPECT_EQ(data.CurrentLevel, 1);
    EXPECT_EQ(data.Speed, 0.1f);
    // The default {1, 2, 3} is replaced, not extended.
    EXPECT_EQ(data.Levels, std::vector{7});
    EXPECT_EQ(data.Seen, std::set<std::string>{"z"});
    EXPECT_EQ(data.Best, (std::array<std::uint8_t, 3>{4, 0, 0}));
    // Members missing inside a nested object keep their defaults too, so Id stays as it was.
    EXPECT_EQ(data.Current, (Item{"", 9}));
    EXPECT_EQ(data.Nick, std::nullopt);
    // Null clears plain text instead of leaving the default "driver".
    EXPECT_EQ(data.Name, "");

    // Null and empty text differ; dictionaries keep what the document does not mention.
    PersistentData filled;
    filled.Amounts = {{"cash", 1}};
    // Populate() fills an existing object. Enum keys are accepted by number, "5", as well as by
    // name, and the case of a name does not matter: "angry" is Angry.
    serializer.Populate(R"({"Nick":"","Amounts":{"gems":2},"ByMood":{"5":1,"Calm":2},"Mood":"angry"})", filled);
    EXPECT_EQ(filled.Nick, "");
    EXPECT_EQ(filled.Amounts, (std::map<std::string, float>{{"cash", 1}, {"gems", 2}}));
    EXPECT_EQ(filled.ByMood, (std::map<Temper, int>{{Temper::Angry, 1}, {Temper::Calm, 2}}));
    EXPECT_EQ(filled.Mood, Temper::Angry);
}

TEST(JsonSerializer, NamesTheFileAndTheMemberThatFailed) {
    // The file name goes in front of each message, so that an error says which document it came
    // from.
    JsonSerializer serializer(JsonOptions{.fileName = "LevelProgressManager.json"});
    struct Case {
        std::string_view text;
        std::string_view error;
    };
    // The path starts at the type read and adds members after a dot and list positions or
    // dictionary keys in brackets. In {"Items":[{"Id":"a"},{"Count":1.5}]} the second item fails,
    // which gives PersistentData.Items[1].Count.
    for (auto [text, error] : {
             // A number is checked against the member's own type: 3000000000 is above the int32
             // limit of 2147483647, and 256 is one too many for a uint8. Broken syntax has no
             // member to name, so the message gives the byte, counted from 1: the stray brace is
             // the 17th.
             Case{R"({"CurrentLevel":"3"})", "PersistentData.CurrentLevel: expected a number, not text"},
             Case{R"({"CurrentLevel":3000000000})", "PersistentData.CurrentLevel: 3000000000 does not fit in int32"},
             Case{R"({"Items":[{"Id":"a"},{"Count":1.5}]})",
                  "PersistentData.Items[1].Count: expected a whole number, not 1.5"},
             Case{R"({"Best":[1,2,3,4]})", "PersistentData.Best: expected at most 3 items, not 4"},
             Case{R"({"Best":[1,256]})", "PersistentData.Best[1]: 256 does not fit in uint8"},
             Case{R"({"Mood":"Sad"})", "PersistentData.Mood: 'Sad' is not a Temper"},
             Case{R"({"ByMood":{"Sad":1}})", "PersistentData.ByMood[Sad]: 'Sad' is not a key of this dictionary"},
             Case{R"({"Timestamp":"yesterday"})", "PersistentData.Timestamp: expected a date, not text"},
             Case{R"({"Muted":null})", "PersistentData.Muted: expected true or false, not null"},
             Case{R"({"Speed":1e39})", "PersistentData.Speed: 1e+39 does not fit in float"},
             Case{R"({"Levels":{}})", "PersistentData.Levels: expected a list, not an object"},
             Case{R"({"CurrentLevel":})", "not valid JSON at byte 17"},
             Case{R"([1,2])", "PersistentData: expected an object, not a list"},
         })
        EXPECT_EQ(ErrorOf([&] { serializer.Read<PersistentData>(text); }),
                  fmt::format("LevelProgressManager.json: {}", error))
            << text;
}

TEST(JsonSerializer, RefusesDocumentsNestedDeeperThan128) {
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(JsonSerializer::Parse(nested(128)));
    EXPECT_THAT(ErrorOf([&] { JsonSerializer::Parse(nested(129), "deep.json"); }),
                testing::StartsWith("deep.json: the document nests deeper than 128"));
    // These brackets are not even closed. The limit has to stop the parser on the way down, before
    // it reaches the end of the text or uses up the stack.
    EXPECT_THAT(ErrorOf([&] { JsonSerializer::Parse(std::string(100'000, '[')); }), testing::HasSubstr("deeper"));
}

TEST(JsonSerializer, NamesTheClassOfValuesBelowTheDeclaredOne) {
    RegisterFixtures();
    Garage garage;
    auto cash = std::make_unique<CashReward>();
    cash->Amount = 50;
    garage.Prize = std::move(cash);
    garage.Extras.push_back(std::make_shared<CashReward>());
    // A null in a list keeps its place, so the positions of the others do not shift.
    garage.Extras.push_back(nullptr);
    garage.Car = std::make_unique<Vehicle>();
    garage.Spare = std::make_unique<Item>(Item{"tyre", 4});
    JsonSerializer serializer;
    // Prize is declared as a Reward but holds a CashReward, so its class is written. Car holds
    // exactly the declared Vehicle and needs no "$type".
    std::string text = serializer.Write(garage);
    EXPECT_EQ(text, R"({"Prize":{"$type":"Velmora.Saves.CashReward, Game","Amount":50,"Currency":"cash"},)"
                    R"("Extras":[{"$type":"Velmora.Saves.CashReward, Game","Amount":0,"Currency":"cash"},null],)"
                    R"("Car":{"Model":"cab"},"Spare":{"Id":"tyre","Count":4}})");

    auto read = serializer.Read<Garage>(text);
    ASSERT_NE(dynamic_cast<CashReward*>(read.Prize.get()), nullptr);
    EXPECT_EQ(read.Prize->Value(), 50);
    ASSERT_EQ(read.Extras.size(), 2u);
    EXPECT_NE(dynamic_cast<CashReward*>(read.Extras[0].get()), nullptr);
    EXPECT_EQ(read.Extras[1], nullptr);
    // Without a "$type" the declared class is built.
    EXPECT_EQ(read.Car->GetType(), TypeOf<Vehicle>());
    EXPECT_EQ(*read.Spare, (Item{"tyre", 4}));

    // A class registered under a name of its own is written and found by it.
    garage.Car = std::make_unique<Limousine>();
    EXPECT_THAT(serializer.Write(garage), testing::HasSubstr(R"("Car":{"$type":"Garage.Limo, Game","Model":"cab")"));
    // Model is left out here and keeps its default, while Length is read into the derived class.
    auto limo = serializer.Read<Garage>(R"({"Car":{"$type":"Garage.Limo, Game","Length":9}})");
    ASSERT_NE(dynamic_cast<Limousine*>(limo.Car.get()), nullptr);
    EXPECT_EQ(static_cast<Limousine&>(*limo.Car).Length, 9);
}

TEST(JsonSerializer, BuildsOnlyRegisteredClassesBelowTheDeclaredOne) {
    RegisterFixtures();
    JsonSerializer serializer(JsonOptions{.fileName = "Garage.json"});
    // Where the declared class is concrete, a wrong $type fails the read.
    for (auto [text, error] : {
             // A registered class that does not derive from the declared one is refused as well,
             // so a document cannot place a reward where a vehicle belongs.
             std::pair{R"({"Car":{"$type":"Velmora.Saves.CashReward, Game"}})",
                       "Garage.Car: 'Velmora.Saves.CashReward, Game' is not a Velmora.Saves.Vehicle"},
             {R"({"Car":{"$type":"Velmora.Saves.Bus, Game"}})",
              "Garage.Car: no class is registered as 'Velmora.Saves.Bus, Game'"},
             {R"({"Car":"cab"})", "Garage.Car: expected an object, not text"},
         })
        EXPECT_EQ(ErrorOf([&] { serializer.Read<Garage>(text); }), fmt::format("Garage.json: {}", error));

    // Where it is abstract, the value is logged and dropped and the rest is kept.
    LogCapture log;
    auto garage = serializer.Read<Garage>(
        R"({"Prize":{"$type":"Velmora.Saves.KeyReward, Game"},"Extras":[{"Amount":1},)"
        R"({"$type":"Velmora.Saves.CashReward","Amount":2},{"$type":"Velmora.Saves.CashReward, Game","Amount":"x"}],)"
        R"("Car":{"Model":"bus"}})");
    EXPECT_EQ(garage.Prize, nullptr);
    // Dropped items become null in place, so the list keeps its length and the good item stays at
    // position 1.
    ASSERT_EQ(garage.Extras.size(), 3u);
    EXPECT_EQ(garage.Extras[0], nullptr);
    // This item's "$type" has no ", Game" after the class name and is found all the same.
    EXPECT_EQ(garage.Extras[1]->Value(), 2);
    // One bad member drops the whole reward, not just its Amount.
    EXPECT_EQ(garage.Extras[2], nullptr);
    EXPECT_EQ(garage.Car->Model, "bus");
    EXPECT_THAT(
        log.TakeErrors(),
        testing::ElementsAre("Garage.json: Garage.Prize: no class is registered as 'Velmora.Saves.KeyReward, Game'",
                             "Garage.json: Garage.Extras[0]: Type is not defined",
                             "Garage.json: Garage.Extras[2].Amount: expected a number, not text"));

    // However many values are dropped, the rest of the document reads on.
    std::string many = R"({"Extras":[)";
    // 200 failures are more than the 128 levels a document may nest, so a depth count left raised
    // by each dropped value would show up here.
    for (int i = 0; i < 200; i++) many += R"({"$type":"Velmora.Saves.CashReward","Amount":"x"},)";
    many += R"({"$type":"Velmora.Saves.CashReward","Amount":2}]})";
    EXPECT_EQ(serializer.Read<Garage>(many).Extras.back()->Value(), 2);
    EXPECT_EQ(log.TakeErrors().size(), 200u);

    // Writing is stricter than reading: an unregistered class has no name to store, so the write
    // throws instead of dropping the reward.
    EXPECT_THAT(ErrorOf([&] { serializer.Write(Garage{.Prize = std::make_unique<KeyReward>()}); }),
                testing::HasSubstr("the class Velmora.Saves.KeyReward is not registered"));
}

TEST(JsonSerializer, StoresLinksToObjectsAsTheirIds) {
    RegisterFixtures();
    Currencies currencies;
    JsonSerializer serializer(JsonOptions{.references = &currencies});
    Currency unnamed;
    // The last link points to a currency without an id, for which IdOf() gives nothing, so it is
    // written as null like the null pointer before it.
    Wallet wallet{&currencies.gems, {&currencies.cash, nullptr, &unnamed}};
    std::string text = serializer.Write(wallet);
    EXPECT_EQ(text, R"({"Main":"gems","Others":["cash",null,null]})");
    // An id that is not found and a value that is not text both become null without failing the
    // read.
    auto read = serializer.Read<Wallet>(R"({"Main":"cash","Others":["gems","lost",5]})");
    EXPECT_EQ(read.Main, &currencies.cash);
    EXPECT_EQ(read.Others, (std::vector<const Currency*>{&currencies.gems, nullptr, nullptr}));
    // A linked object written out in full updates the shared one.
    serializer.Read<Wallet>(R"({"Main":{"Id":"gems","Rate":3}})");
    // The object is found by its "Id" and changed in place, from the default 1 to 3, although
    // Wallet points to it as const.
    EXPECT_EQ(currencies.gems.Rate, 3);

    // A serializer without references cannot turn a pointer into an id, so it fails and names the
    // member.
    EXPECT_THAT(ErrorOf([&] { JsonSerializer().Write(wallet); }), testing::HasSubstr("Wallet.Main: links to objects"));
}

TEST(JsonSerializer, ReadsAndWritesObjectsByTheirOwnClass) {
    RegisterFixtures();
    JsonSerializer serializer;
    Limousine limousine;
    limousine.Length = 12;
    // The run-time class decides which members are written. No "$type" is added at the top, so
    // whoever reads it back has to know the class.
    JsonValue json = serializer.ToJson(limousine);
    EXPECT_EQ(json.dump(), R"({"Model":"cab","Length":12})");

    json["Length"] = 3;
    serializer.FromJson(json, limousine);
    EXPECT_EQ(limousine.Length, 3);

    // Create() picks the class from "$type"; the declared one only limits the choice.
    std::unique_ptr<Object> made =
        serializer.Create(JsonValue::parse(R"({"$type":"Garage.Limo","Length":4})"), TypeOf<Vehicle>());
    ASSERT_NE(dynamic_cast<Limousine*>(made.get()), nullptr);
    EXPECT_EQ(static_cast<Limousine&>(*made).Length, 4);
    EXPECT_EQ(serializer.Create(nullptr, TypeOf<Vehicle>()), nullptr);
    // A failure at the top throws even for an abstract class; dropping with a log entry applies to
    // values inside a document.
    EXPECT_THAT(ErrorOf([&] { serializer.Create(JsonValue::object(), TypeOf<Reward>()); }),
                testing::EndsWith("Type is not defined"));
}

TEST(JsonSerializer, FindsClassesByTheirTypeNames) {
    RegisterFixtures();
    EXPECT_EQ(JsonSerializer::TypeNameOf(TypeOf<CashReward>()), "Velmora.Saves.CashReward, Game");
    // Only the part before the comma counts, with the spaces around it removed, so another name
    // after the comma makes no difference.
    for (std::string_view name :
         {"Velmora.Saves.CashReward, Game", "Velmora.Saves.CashReward", " Velmora.Saves.CashReward ,Other"})
        EXPECT_EQ(JsonSerializer::FindType(name), &TypeOf<CashReward>()) << name;
    // An unknown name gives a null pointer and does not throw.
    for (std::string_view name : {"", ", Game", "Velmora.Saves.KeyReward, Game"})
        EXPECT_EQ(JsonSerializer::FindType(name), nullptr) << name;
}

TEST(Shape, ListsMembersInOrderByKindForWalkersThatKnowNoClass) {
    RegisterFixtures();
    const Shape& shape = *ShapeOf<PersistentData>().record;
    std::vector<std::pair<std::string, ValueKind>> members;
    for (const MemberShape& member : shape.members) members.emplace_back(member.name, member.Value().kind);
    using enum ValueKind;
    // After the using declaration above, DateTime and TimeSpan mean the kinds in this function and
    // no longer the classes.
    EXPECT_THAT(members, testing::ElementsAre(
                             std::pair{"CurrentLevel", Integer}, std::pair{"Speed", Float}, std::pair{"Ratio", Float},
                             std::pair{"Muted", Bool}, std::pair{"Name", Text}, std::pair{"Nick", Optional},
                             std::pair{"Mood", Enum}, std::pair{"Timestamp", DateTime}, std::pair{"Played", TimeSpan},
                             std::pair{"Levels", List}, std::pair{"Seen", List}, std::pair{"Amounts", Dictionary},
                             std::pair{"ByMood", Dictionary}, std::pair{"Best", List}, std::pair{"Items", List},
                             std::pair{"Current", Record}));
    // Sets and fixed arrays are of kind List too, and flags tell them apart.
    EXPECT_TRUE(shape.Find("Seen")->Value().isSet);
    EXPECT_TRUE(shape.Find("Best")->Value().fixedSize);
    EXPECT_EQ(shape.Find("Nick")->Value().Unwrapped().kind, Text);
    EXPECT_EQ(shape.Find("ByMood")->Value().key().kind, Enum);
    EXPECT_EQ(shape.Find("Items")->Value().element().record->Find("Count")->Value().name, "int32");

    // Setting a member by name, as a table binding does, and growing a list in place.
    PersistentData data;
    const MemberShape& items = *shape.Find("Items");
    // In() gives the untyped address of the member inside its owner, and the operations of the
    // value's shape work on that address. Items starts empty, so this adds two default ones.
    items.Value().resize(items.In(&data), 2);
    // The address comes back without a type, so the cast has to name the real element type.
    static_cast<Item*>(items.Value().at(items.In(&data), 1))->Count = 4;
    EXPECT_EQ(data.Items, (std::vector<Item>{{}, {"", 4}}));
    // The elements of a set cannot be changed in place without breaking its order, so there is no
    // access by position.
    EXPECT_EQ(shape.Find("Seen")->Value().at, nullptr);
    const MemberShape& level = *shape.Find("CurrentLevel");
    // The result tells whether the member took the value.
    EXPECT_TRUE(level.Value().setSigned(level.In(&data), 17));
    EXPECT_EQ(data.CurrentLevel, 17);
    const MemberShape& mood = *shape.Find("Mood");
    EXPECT_THAT(mood.Value().enumValues, testing::SizeIs(2));
    EXPECT_EQ(mood.Value().enumValues[1].value, 5);

    // Bases' members come first, and the registry keeps the shape of what it can create.
    const Shape* cash = TypeOf<CashReward>().GetShape();
    ASSERT_NE(cash, nullptr);
    // Amount comes from Reward and Currency from the class itself.
    EXPECT_EQ(cash->members.size(), 2u);
    EXPECT_EQ(cash->members[0].name, "Amount");
    EXPECT_TRUE(TypeOf<Reward>().GetShape()->isAbstract);
}

TEST(Shape, CarriesTheNotesAClassMakesAboutItsMembers) {
    const Shape& shape = *ShapeOf<Tuned>().record;
    // A renamed member is found by its stored name and by its C++ name.
    EXPECT_EQ(shape.Find("v"), shape.Find("Visible"));
    ASSERT_NE(shape.Find("Cash")->Find<Column>(), nullptr);
    EXPECT_EQ(shape.Find("Cash")->Find<Column>()->name, "CashColumn");
    EXPECT_EQ(shape.Find("Visible")->Find<Column>(), nullptr);
    Tuned tuned{1, 2, 3};
    // Internal is not stored at all, and Extra and Spare are left out while null. Older has no
    // such note, so without text it is written as null.
    EXPECT_EQ(JsonSerializer().Write(tuned), R"({"v":1,"Cash":3.0,"Older":null})");
    // Zero is a value, so Extra now appears: leaving out goes by null, not by zero.
    tuned.Extra = 0;
    tuned.Spare = std::make_unique<Item>();
    tuned.Older = JsonFragment(R"({"1":true,"2":0.5})");
    EXPECT_EQ(JsonSerializer().Write(tuned),
              R"({"v":1,"Cash":3.0,"Extra":0,"Spare":{"Id":"","Count":0},"Older":{"1":true,"2":0.5}})");
    auto read = JsonSerializer().Read<Tuned>(R"({"v":5,"Internal":6,"Older":[1, {"a" : null}]})");
    // The "Internal" in the document is ignored, so the member keeps its default instead of
    // becoming 6.
    EXPECT_EQ(std::tuple(read.Visible, read.Internal), std::tuple(5, 0));
    // The fragment keeps the structure but not the spacing of the text it was read from.
    EXPECT_EQ(read.Older.Text(), R"([1,{"a":null}])");
    // The constructor accepts any text; that it is not valid JSON comes out when it is written.
    tuned.Older = JsonFragment("{oops");
    EXPECT_THAT(ErrorOf([&] { JsonSerializer().Write(tuned); }), testing::HasSubstr("Tuned.Older: the fragment"));
}

TEST(JsonSerializer, DamagedDocumentsFailCleanly) {
    RegisterFixtures();
    Currencies currencies;
    JsonSerializer serializer(JsonOptions{.references = &currencies});
    Garage garage;
    garage.Prize = std::make_unique<CashReward>();
    garage.Car = std::make_unique<Limousine>();
    garage.Spare = std::make_unique<Item>();
    PersistentData data;
    data.Items = {{"a", 1}};
    data.ByMood = {{Temper::Angry, 1}};
    // A damaged reward may be logged instead of thrown, and those entries are collected here.
    LogCapture log;
    // Every byte replaced in turn by characters that change what the JSON means: each damaged document either
    // reads or fails with a message, never anything worse.
    for (const std::string& original : {serializer.Write(garage), serializer.Write(data)}) {
        for (std::size_t at = 0; at < original.size(); at++) {
            for (char replacement : {'"', '{', '[', '0', '-', 'n', ',', '\xff'}) {
                // Each round starts from an intact copy, so exactly one byte is replaced at a
                // time.
                std::string damaged = original;
                damaged[at] = replacement;
                // Just JsonException counts as a proper refusal; an exception of another type
                // leaves the loop and fails the test.
                try {
                    // The character at 2 is the first letter of the first member: P of Prize for a
                    // Garage, C of CurrentLevel for a PersistentData. Another first member in
                    // Garage would break this choice.
                    if (original[2] == 'P')
                        serializer.Read<Garage>(damaged);
                    else
                        serializer.Read<PersistentData>(damaged);
                } catch (const JsonException&) {
                }
            }
        }
    }
}
