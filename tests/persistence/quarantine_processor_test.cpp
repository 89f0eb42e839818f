#include "persistence/save/quarantine_processor.h"

#include <gmock/gmock.h>

#include "persistence/progress_manager_fixture.h"

using namespace SaveTests;
using Segment = QuarantineProcessor::PathSegment;

namespace {

class QuarantineProcessorTest : public testing::Test {
protected:
    QuarantineProcessorTest() { RegisterTestTypes(); }

    QuarantineProcessor processor;
    LogCapture log;
};

TEST_F(QuarantineProcessorTest, ParsesNamesPositionsAndQuotedNames) {
    auto parts = [](std::string_view path) {
        std::vector<std::string> texts;
        for (const Segment& segment : QuarantineProcessor::ParsePath(path))
            texts.push_back(segment.IsArrayIndex ? "#" + std::to_string(segment.ArrayIndex) : segment.PropertyName);
        return texts;
    };
    EXPECT_THAT(parts(""), testing::IsEmpty());
    EXPECT_THAT(parts("Wallets.meta"), testing::ElementsAre("Wallets", "meta"));
    EXPECT_THAT(parts("Items[2].Prizes[0]"), testing::ElementsAre("Items", "#2", "Prizes", "#0"));
    EXPECT_THAT(parts("['a.b'][3]"), testing::ElementsAre("a.b", "#3"));
    EXPECT_THAT(parts("A[x]"), testing::ElementsAre("A")) << "a bracket without digits makes no segment";
    EXPECT_EQ(QuarantineProcessor::MemberPath("Items[2]", "first ride"), "Items[2]['first ride']");
}

TEST_F(QuarantineProcessorTest, CutsUnknownValuesWithTheirPlaceAndLeavesKnownOnes) {
    JsonValue root = JsonValue::parse(R"({
        "Bonus": {"$type": "Tests.Unknown, Game", "Amount": 1},
        "Stages": [{"Prizes": [{"$type": "Tests.CashPrize, Game"}, {"$type": "Tests.Unknown, Game"}]}],
        "$quarantine": [{"$type": "Tests.Unknown, Game"}]
    })");
    std::vector<QuarantineEntry> entries = processor.ExtractUnknown(root);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].ParentPath, "");
    EXPECT_EQ(entries[0].FieldName, "Bonus");
    EXPECT_FALSE(entries[0].IsArrayItem);
    EXPECT_EQ(entries[1].ParentPath, "Stages[0].Prizes");
    EXPECT_TRUE(entries[1].IsArrayItem);
    EXPECT_EQ(entries[1].Payload["$type"], "Tests.Unknown, Game");
    EXPECT_EQ(root["Stages"][0]["Prizes"].size(), 1u);
    EXPECT_EQ(root["$quarantine"].size(), 1u) << "the quarantine itself is never walked";
    EXPECT_TRUE(log.Contains("at '.Bonus'"));
    EXPECT_TRUE(log.Contains("at 'Stages[0].Prizes[1]'"));
}

TEST_F(QuarantineProcessorTest, OnlyADegradedLoadRemovesObjectsTheCutLeftEmpty) {
    const std::string text =
        R"({"Extra": {"Gift": {"$type": "Tests.Unknown, Game"}}, "List": [{"A": {"$type": "X"}}]})";
    for (bool degraded : {false, true}) {
        JsonValue root = JsonValue::parse(text);
        processor.ExtractUnknown(root, degraded);
        EXPECT_EQ(root.contains("Extra"), !degraded);
        EXPECT_EQ(root["List"].size(), 1u) << "list items stay where they are";
    }
}

TEST_F(QuarantineProcessorTest, PutsBackWhatResolvesRecreatingItsPathAndKeepsTheRest) {
    JsonValue root = JsonValue::parse(R"({"Prizes": [{"$type": "Tests.CashPrize, Game", "Amount": 1}]})");
    std::vector<QuarantineEntry> entries = {
        {"Prizes", std::nullopt, true, JsonValue::parse(R"({"$type": "Tests.CashPrize, Game", "Amount": 2})")},
        {"Stages[1].Box", "Gift", false, JsonValue::parse(R"({"$type": "Tests.CashPrize, Game", "Amount": 3})")},
        {"", "Later", false, JsonValue::parse(R"({"$type": "Tests.Unknown, Game"})")},
    };
    processor.SpliceKnown(root, entries);
    EXPECT_EQ(root["Prizes"][1]["Amount"], 2) << "appended at the end of the list";
    EXPECT_EQ(root["Stages"][1]["Box"]["Gift"]["Amount"], 3);
    EXPECT_TRUE(root["Stages"][0].is_object());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].FieldName, "Later");
}

TEST_F(QuarantineProcessorTest, EntriesRoundTripThroughTheirJsonForm) {
    QuarantineEntry item{"A[0]", std::nullopt, true, JsonValue::parse(R"({"$type":"X"})")};
    EXPECT_EQ(item.ToJson().dump(),
              R"({"ParentPath":"A[0]","FieldName":null,"IsArrayItem":true,"Payload":{"$type":"X"}})");
    auto back = QuarantineEntry::ListFromJson(QuarantineEntry::ToJson({item}));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].ParentPath, "A[0]");
    EXPECT_FALSE(back[0].FieldName);
    EXPECT_EQ(back[0].Payload, item.Payload);
}

}  // namespace
