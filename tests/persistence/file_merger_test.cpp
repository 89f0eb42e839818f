/*
 * Checks how two saved JSON trees, the future and the backup, are merged into one under the
 * guidance of a described C++ type. The structs at the top supply the shapes: Progress and Rewards
 * carry no rules and exercise the defaults, Ruled attaches a rule to each member, and Misnoted
 * holds rules that get rejected. Most tests go through the fixture's Merge helper, which turns two
 * revision numbers into metadata roots and so settles which side counts as newer. The merged JSON
 * is then compared with a literal and, where the merger complains, the captured log is read too.
 */
#include "persistence/save/file_merger.h"

#include <gmock/gmock.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/factory/object_creator.h"
#include "engine/inject/container.h"
#include "engine/json/json_value.h"
#include "engine/reflect/type_registry.h"
#include "persistence/save/field_merger.h"
#include "persistence/save/merge_attribute.h"
#include "support/log_capture.h"

using Velmora::Factory::ObjectCreator;
using Velmora::SaveProgress::FileMerger;
using Velmora::SaveProgress::IFieldMerger;
using Velmora::SaveProgress::MergeAttribute;
using Velmora::SaveProgress::MergeStrategy;

namespace MergeTest {

struct Options {
    bool Music = true;
    std::vector<std::string> Seen;
};
BOOST_DESCRIBE_STRUCT(Options, (), (Music, Seen))

struct CarData {
    std::string InstanceId;
    int Level = 0;
    std::vector<std::string> Paints;
};
BOOST_DESCRIBE_STRUCT(CarData, (), (InstanceId, Level, Paints))

/// A save record whose members all merge by the defaults of their types.
struct Progress {
    std::int64_t Cash = 0;
    std::optional<int> Best;
    std::vector<std::string> Seen;
    std::map<std::string, std::int64_t> Amounts;
    std::array<int, 3> Stars{};
    std::vector<CarData> Cars;
    Options Settings;
};
BOOST_DESCRIBE_STRUCT(Progress, (), (Cash, Best, Seen, Amounts, Stars, Cars, Settings))

struct Reward : Object {
    std::string Id;
    int Amount = 0;
};
BOOST_DESCRIBE_STRUCT(Reward, (Object), (Id, Amount))

struct CarReward : Reward {
    std::vector<std::string> Tags;
};
BOOST_DESCRIBE_STRUCT(CarReward, (Reward), (Tags))

struct Rewards {
    std::vector<std::unique_ptr<Reward>> Staged;
};
BOOST_DESCRIBE_STRUCT(Rewards, (), (Staged))

/// Keeps the larger text, and counts how often the merger made one.
struct LongerText : Object, IFieldMerger {
    LongerText() { made++; }
    // Returning nullopt removes the member from the result, so a text held by one side only
    // disappears: "Al" against a missing backup gives {}. The text "boom" throws, to exercise the
    // merger's fallback. On equal length the future's text is returned, because the comparison is
    // >=.
    std::optional<JsonValue> Merge(const JsonValue* future, const JsonValue* backup) override {
        if (!future || !backup) return std::nullopt;
        if (future->get<std::string>() == "boom") throw InvalidOperationException("cannot merge boom");
        return future->get<std::string>().size() >= backup->get<std::string>().size() ? *future : *backup;
    }
    // Shared by all tests in the process, so a test that reads it has to set it to zero first.
    static inline int made = 0;
};

struct NotAMerger : Object {};

struct Slot {
    std::string Name;
    int Count = 0;
};
BOOST_DESCRIBE_STRUCT(Slot, (), (Name, Count))

/// A record that spells out a rule for every member.
struct Ruled {
    // The merger works on JSON tokens, so the int here narrows nothing: High of 3 against 4.5
    // comes out as 4.5.
    int High = 0, Low = 0, Total = 0;
    bool Any = false, All = false;
    std::vector<int> Best, Picks;
    int Theirs = 0, Mine = 0;
    std::vector<Slot> Slots;
    std::string Nickname;

    static void Annotate(ShapeNotes& notes) {
        notes.Member("High").Add(MergeAttribute(MergeStrategy::Max));
        notes.Member("Low").Add(MergeAttribute(MergeStrategy::Min));
        notes.Member("Total").Add(MergeAttribute(MergeStrategy::Sum));
        notes.Member("Any").Add(MergeAttribute(MergeStrategy::Or));
        notes.Member("All").Add(MergeAttribute(MergeStrategy::And));
        notes.Member("Best").Add(MergeAttribute(MergeStrategy::IndexWiseMax));
        notes.Member("Picks").Add(MergeAttribute(MergeStrategy::Union));
        notes.Member("Theirs").Add(MergeAttribute(MergeStrategy::BackupWins));
        notes.Member("Mine").Add(MergeAttribute(MergeStrategy::FutureWins));
        // Slot has no InstanceId, so the rule has to name the member that pairs the elements.
        notes.Member("Slots").Add(MergeAttribute(MergeStrategy::KeyedMerge, "Name"));
        notes.Member("Nickname").Add(MergeAttribute(&TypeOf<LongerText>()));
    }
};
BOOST_DESCRIBE_STRUCT(Ruled, (), (High, Low, Total, Any, All, Best, Picks, Theirs, Mine, Slots, Nickname))

/// Rules that cannot work.
struct Misnoted {
    std::string Motto;
    int Twice = 0;

    static void Annotate(ShapeNotes& notes) {
        notes.Member("Motto").Add(MergeAttribute(&TypeOf<NotAMerger>()));
        // Two rules on one member contradict each other: with 1 and 5, Max would give 5 and Min 1.
        // The merger applies neither and keeps the future's token.
        notes.Member("Twice").Add(MergeAttribute(MergeStrategy::Max)).Add(MergeAttribute(MergeStrategy::Min));
    }
};
BOOST_DESCRIBE_STRUCT(Misnoted, (), (Motto, Twice))

}  // namespace MergeTest

namespace {

using namespace MergeTest;

JsonValue J(std::string_view text) {
    return JsonValue::parse(text);
}

class FileMergerTest : public testing::Test {
protected:
    // Runs again for each test, since googletest builds a new fixture every time. The names given
    // here are the ones that $type strings in the test data refer to, as in "MergeTest.CarReward,
    // Game".
    FileMergerTest() {
        TypeRegistry::Add<Progress>("MergeTest.Progress");
        TypeRegistry::Add<Rewards>("MergeTest.Rewards");
        TypeRegistry::Add<Reward>("MergeTest.Reward");
        TypeRegistry::Add<CarReward>("MergeTest.CarReward");
        TypeRegistry::Add<Ruled>("MergeTest.Ruled");
        TypeRegistry::Add<Misnoted>("MergeTest.Misnoted");
        TypeRegistry::Add<LongerText>("MergeTest.LongerText");
        TypeRegistry::Add<NotAMerger>("MergeTest.NotAMerger");
        container.Bind<ObjectCreator>();
        container.Bind<FileMerger>();
    }

    /// Merged as T, the sides' metadata given by their revisions (none when negative).
    template <class T>
    JsonValue Merge(const JsonValue& future, const JsonValue& backup, int futureRevision = -1,
                    int backupRevision = -1) {
        // With both revisions left at -1 the roots are empty, neither side is newer, and undecided
        // values stay with the future. Doubled braces are fmt's escape: 9 becomes {"Revision":9}.
        JsonValue futureRoot = futureRevision < 0 ? J("{}") : J(fmt::format(R"({{"Revision":{}}})", futureRevision));
        JsonValue backupRoot = backupRevision < 0 ? J("{}") : J(fmt::format(R"({{"Revision":{}}})", backupRevision));
        return Merger().Merge(&future, &backup, &TypeOf<T>(), &futureRoot, &backupRoot);
    }
    FileMerger& Merger() { return container.Resolve<FileMerger>(); }

    // Declared before the container and so destroyed after it, which keeps the capture in place
    // while the container is torn down.
    LogCapture log;
    Container container;
};

TEST_F(FileMergerTest, SimpleValuesGoToTheNewerSaveByRevisionThenTimestampElseToTheFuture) {
    struct Case {
        const char* future;
        const char* backup;
        std::int64_t cash;
    };
    // Cash of 10 means the future was chosen, 20 the backup. A missing revision loses to a present
    // one, and equal revisions hand the decision to the timestamp. In the zone case 12:00 at
    // +03:00 is 09:00 UTC, an hour before the backup's 10:00, so the backup is newer. The value
    // 18446744073709551615 is above the signed 64-bit maximum and is ignored, which leaves a tie.
    const Case cases[] = {
        {R"({"Revision":5})", R"({"Revision":4})", 10},
        {R"({"Revision":5})", R"({"Revision":6})", 20},
        {R"({})", R"({"Revision":1})", 20},
        {R"({"Revision":5,"Timestamp":"2026-01-01T10:00:00Z"})", R"({"Revision":5,"Timestamp":"2026-01-01T10:00:00Z"})",
         10},
        {R"({"Revision":5,"Timestamp":"2026-01-01T10:00:00Z"})", R"({"Revision":5,"Timestamp":"2026-01-01T10:00:01Z"})",
         20},
        // A zone is converted; a date without one is UTC already.
        {R"({"Timestamp":"2026-01-01T12:00:00+03:00"})", R"({"Timestamp":"2026-01-01T10:00:00"})", 20},
        // A revision that is not a whole 64-bit number says nothing.
        {R"({"Revision":7.5})", R"({"Revision":"9"})", 10},
        {R"({"Revision":18446744073709551615})", R"({})", 10},
        {R"({})", R"({})", 10},
    };
    for (const Case& c : cases) {
        JsonValue future = J(R"({"Cash":10})"), backup = J(R"({"Cash":20})");
        JsonValue futureRoot = J(c.future), backupRoot = J(c.backup);
        JsonValue merged = Merger().Merge(&future, &backup, &TypeOf<Progress>(), &futureRoot, &backupRoot);
        EXPECT_EQ(merged["Cash"], c.cash) << c.future << " against " << c.backup;
    }
    // Without roots, each side's metadata is its own value's.
    JsonValue future = J(R"({"Cash":10,"Revision":1})"), backup = J(R"({"Cash":20,"Revision":2})");
    // The backup's revision 2 beats 1, so its Cash is taken. Revision itself is not a member of
    // Progress, so that token still comes from the future and stays 1.
    EXPECT_EQ(Merger().Merge(&future, &backup, &TypeOf<Progress>()), J(R"({"Cash":20,"Revision":1})"));
}

TEST_F(FileMergerTest, KeepsWhatTheFutureAddedAndTakesWhatOnlyTheBackupHas) {
    // The future is far newer, 9 against 1, yet Best and Seen are filled from the backup because
    // the future has no token for them. Retired is dropped, while the equally unknown Garage
    // stays.
    JsonValue merged = Merge<Progress>(J(R"({"Cash":10,"Garage":{"Doors":2}})"),
                                       J(R"({"Best":null,"Seen":["a"],"Retired":true})"), 9, 1);
    // Members the type does not know come from the future only; a JSON null counts as present.
    EXPECT_EQ(merged, J(R"({"Cash":10,"Garage":{"Doors":2},"Best":null,"Seen":["a"]})"));
}

TEST_F(FileMergerTest, WithoutABackupOrATypeTheResultIsACopyOfTheFuture) {
    JsonValue future = J(R"({"Cash":10,"Other":[1]})"), backup = J(R"({"Cash":20})");
    EXPECT_EQ(Merger().Merge(&future, nullptr, &TypeOf<Progress>()), future);
    EXPECT_EQ(Merger().Merge(&future, &backup, nullptr), future);
    EXPECT_EQ(Merger().Merge(nullptr, nullptr, &TypeOf<Progress>()), J("{}"));
    EXPECT_EQ(future, J(R"({"Cash":10,"Other":[1]})"));
}

TEST_F(FileMergerTest, DictionariesKeepTheEntriesOfBothSidesAndDecideSharedOnesByTheNewerSave) {
    JsonValue future = J(R"({"Amounts":{"cash":5,"gems":1}})"), backup = J(R"({"Amounts":{"keys":3,"cash":9}})");
    EXPECT_EQ(Merge<Progress>(future, backup, 2, 1), J(R"({"Amounts":{"cash":5,"gems":1,"keys":3}})"));
    EXPECT_EQ(Merge<Progress>(future, backup, 1, 2), J(R"({"Amounts":{"cash":9,"gems":1,"keys":3}})"));
    // The newer build wrote no dictionary where this one keeps one: the backup's entries survive.
    EXPECT_EQ(Merge<Progress>(J(R"({"Amounts":7})"), backup, 2, 1), J(R"({"Amounts":{"keys":3,"cash":9}})"));
}

TEST_F(FileMergerTest, ListsOfRecordsMatchByTheirIdAndMergeElementByElement) {
    JsonValue future = J(R"({"Cars":[
        {"InstanceId":"b","Level":2,"Paints":["red"]},
        {"InstanceId":"a","Level":5,"Paints":["red"]}]})");
    JsonValue backup = J(R"({"Cars":[
        {"InstanceId":"a","Level":4,"Paints":["blue","red"]},
        {"InstanceId":"c","Level":1,"Paints":[]},
        {"Level":9},
        {"Level":9}]})");
    // The future's order comes first and the backup's unmatched cars follow. Car a pairs up: Level
    // 5 is from the newer side, and its Paints are united to red, blue. Of the two identical cars
    // without an id the first is appended; the second is then already present and is skipped.
    EXPECT_EQ(Merge<Progress>(future, backup, 2, 1), J(R"({"Cars":[
        {"InstanceId":"b","Level":2,"Paints":["red"]},
        {"InstanceId":"a","Level":5,"Paints":["red","blue"]},
        {"InstanceId":"c","Level":1,"Paints":[]},
        {"Level":9}]})"));
    EXPECT_EQ(log.Count("found an item without key 'InstanceId'. Added only if not already present."), 2);
}

TEST_F(FileMergerTest, ListsOfTextsAreUnitedKeepingTheFuturesOwnDuplicates) {
    // The union adds to the future's list instead of rebuilding it as a set: a stays twice, b is
    // matched, and c is added once although the backup holds it twice.
    JsonValue merged = Merge<Progress>(J(R"({"Seen":["a","a","b"]})"), J(R"({"Seen":["c","b","c"]})"), 2, 1);
    EXPECT_EQ(merged, J(R"({"Seen":["a","a","b","c"]})"));
}

TEST_F(FileMergerTest, NestedRecordsMergeMemberByMemberAndAmbiguousArraysWarn) {
    // Settings is a described type, so its members merge one by one, and a missing Music takes the
    // backup's false, not the struct's default of true. Stars is not combined: the future's
    // [1,0,0], newer here, is taken whole.
    JsonValue merged = Merge<Progress>(J(R"({"Settings":{"Seen":["x"]},"Stars":[1,0,0]})"),
                                       J(R"({"Settings":{"Music":false,"Seen":["y"]},"Stars":[3,3,3]})"), 2, 1);
    EXPECT_EQ(merged, J(R"({"Settings":{"Seen":["x","y"],"Music":false},"Stars":[1,0,0]})"));
    EXPECT_TRUE(log.Contains("Default merge strategy for Progress.Stars (int32[3]) is ambiguous."));
    EXPECT_TRUE(log.Contains("Default merge strategy for Progress.Settings (Options) is not defined."));
}

TEST_F(FileMergerTest, ElementsMergeAsTheClassTheirTypeNames) {
    // The backup is newer here, so Amount becomes 2, while Tags is a union that still lists the
    // future's entries first. Had the element been read as a plain Reward, Tags would be an
    // unknown member and only "new" would remain. The element whose class is not registered is
    // carried over as it stands.
    JsonValue future = J(R"({"Staged":[{"$type":"MergeTest.CarReward, Game","Id":"a","Amount":1,"Tags":["new"]}]})");
    JsonValue backup = J(R"({"Staged":[{"$type":"MergeTest.CarReward, Game","Id":"a","Amount":2,"Tags":["old"]},
                                        {"$type":"Nowhere.Gone, Game","Id":"b","Amount":3}]})");
    EXPECT_EQ(Merge<Rewards>(future, backup, 1, 2), J(R"({"Staged":[
        {"$type":"MergeTest.CarReward, Game","Id":"a","Amount":2,"Tags":["new","old"]},
        {"$type":"Nowhere.Gone, Game","Id":"b","Amount":3}]})"));
}

TEST_F(FileMergerTest, RulesCombineBothSides) {
    // Best takes the larger value at each index, max(1,3) and max(5,1), and then the unmatched 2.
    // Theirs is set only in the future, and BackupWins honours the backup's absence, so the member
    // vanishes. Slot x is in both and keeps the newer Count of 1; y is appended.
    JsonValue future = J(R"({"High":3,"Low":3,"Total":3,"Any":false,"All":true,"Best":[1,5,2],"Picks":[1,2],
                             "Theirs":1,"Mine":1,"Slots":[{"Name":"x","Count":1}]})");
    JsonValue backup = J(R"({"High":4.5,"Low":7,"Total":4,"Any":true,"All":false,"Best":[3,1],"Picks":[2,3],
                             "Mine":2,"Slots":[{"Name":"y","Count":2},{"Name":"x","Count":5}]})");
    JsonValue merged = Merge<Ruled>(future, backup, 2, 1);
    EXPECT_EQ(merged, J(R"({"High":4.5,"Low":3,"Total":7,"Any":true,"All":false,"Best":[3,5,2],"Picks":[1,2,3],
                            "Mine":1,"Slots":[{"Name":"x","Count":1},{"Name":"y","Count":2}]})"));
    EXPECT_TRUE(merged["High"].is_number_float());
    EXPECT_TRUE(merged["Total"].is_number_integer());
    // The text is compared so that 7 and 7.0 differ: the maximum of two integers has to stay an
    // integer.
    EXPECT_EQ(Merge<Ruled>(J(R"({"High":3})"), J(R"({"High":7})"))["High"].dump(), "7");
}

TEST_F(FileMergerTest, NumbersAndBooleansFallBackToTheSideThatHasOne) {
    struct Case {
        const char* future;
        const char* backup;
        const char* merged;
    };
    // A value of the wrong kind gives way to a usable one from the other side, and when neither is
    // usable the future's token stays. An empty future takes the backup's token even if it is
    // unusable, as with "y". Best in the last case goes by index: 1 over 0, 2 over null, then "z"
    // from the longer list.
    const Case cases[] = {
        {R"({"High":"x","Any":"x"})", R"({"High":2,"Any":true})", R"({"High":2,"Any":true})"},
        {R"({"High":1,"Any":false})", R"({"High":null,"Any":null})", R"({"High":1,"Any":false})"},
        {R"({"High":"x","Any":"x"})", R"({"High":"y","Any":"y"})", R"({"High":"x","Any":"x"})"},
        {R"({})", R"({"High":"y","Best":[4],"Picks":5})", R"({"High":"y","Best":[4],"Picks":5})"},
        {R"({"Best":[1,null],"Picks":7})", R"({"Best":[0,2,"z"],"Picks":[7]})", R"({"Best":[1,2,"z"],"Picks":[7]})"},
    };
    for (const Case& c : cases) EXPECT_EQ(Merge<Ruled>(J(c.future), J(c.backup)), J(c.merged)) << c.future;
}

TEST_F(FileMergerTest, LargeWholeNumbersAddUpExactlyAndStopAtTheEndOfTheRange) {
    struct Case {
        const char* future;
        const char* backup;
        const char* total;
    };
    // The first case is 2^53 + 1, which a double cannot hold, so the sum has to be done on
    // integers. A total past the signed maximum moves into the unsigned range; beyond
    // 18446744073709551615 or below -9223372036854775808 it stays at that end. The mixed case is
    // 2^64 - 1 - 5 = 18446744073709551610.
    const Case cases[] = {
        {"9007199254740993", "2", "9007199254740995"},
        {"9223372036854775807", "1", "9223372036854775808"},
        {"18446744073709551615", "18446744073709551615", "18446744073709551615"},
        {"-9223372036854775808", "-1", "-9223372036854775808"},
        {"-5", "18446744073709551615", "18446744073709551610"},
    };
    for (const Case& c : cases) {
        JsonValue merged =
            Merge<Ruled>(J(fmt::format(R"({{"Total":{}}})", c.future)), J(fmt::format(R"({{"Total":{}}})", c.backup)));
        EXPECT_EQ(merged["Total"].dump(), c.total) << c.future << " + " << c.backup;
    }
}

TEST_F(FileMergerTest, CustomMergersAreMadeOnceAndAFailingMemberKeepsTheFuturesToken) {
    LongerText::made = 0;
    EXPECT_EQ(Merge<Ruled>(J(R"({"Nickname":"Al"})"), J(R"({"Nickname":"Alice"})")), J(R"({"Nickname":"Alice"})"));
    EXPECT_EQ(Merge<Ruled>(J(R"({"Nickname":"Al"})"), J(R"({})")), J(R"({})"));
    EXPECT_EQ(LongerText::made, 1);

    // The exception costs only its own member: Nickname falls back to the future's token, and Mine
    // is still merged by its rule.
    EXPECT_EQ(Merge<Ruled>(J(R"({"Nickname":"boom","Mine":1})"), J(R"({"Nickname":"Alice","Mine":2})")),
              J(R"({"Nickname":"boom","Mine":1})"));
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre("[SaveProgress] Merge of Ruled.Nickname (Custom) failed: cannot merge boom. "
                                     "FutureWins fallback."));
}

TEST_F(FileMergerTest, RulesThatCannotWorkKeepTheFuturesTokenAndSaySo) {
    // Motto yields two errors, one about the class and one about the fallback; Twice yields one.
    // ElementsAre requires exactly these, in this order.
    EXPECT_EQ(Merge<Misnoted>(J(R"({"Motto":"a","Twice":1})"), J(R"({"Motto":"b","Twice":5})")),
              J(R"({"Motto":"a","Twice":1})"));
    EXPECT_THAT(
        log.TakeErrors(),
        testing::ElementsAre(
            "[SaveProgress] Custom merger 'MergeTest.NotAMerger' does not implement IFieldMerger.",
            "[SaveProgress] Custom merger 'MergeTest.NotAMerger' could not be resolved; FutureWins fallback.",
            "[SaveProgress] Could not read [Merge] attribute on Misnoted.Twice: the member has more than one merge "
            "rule. Field uses FutureWins."));
}

TEST(MergeAttribute, ACustomRuleNeedsItsMergerClass) {
    try {
        MergeAttribute rule(nullptr);
        FAIL() << "no error";
    } catch (const ArgumentException& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("customMergerType"));
    }
    EXPECT_EQ(MergeAttribute(&TypeOf<LongerText>()).Strategy, MergeStrategy::Custom);
}

}  // namespace
