/*
 * Checks the ordered list of named values behind each event: how two lists merge, how a value is
 * replaced, and how the values are written as JSON and as plain text. The order of names matters
 * throughout.
 */
#include "monetization/analytics/analytics_parameters.h"
#include "monetization/analytics/analytics_parameters_extensions.h"

#include <gmock/gmock.h>

using namespace Velmora::Analytics;

TEST(AnalyticsParameters, KeepTheirOrderAndTheEventWinsAClashWithTheGeneralOnes) {
    const AnalyticsParameters event{{"level_number", 3}, {"ab_group", std::string("mine")}};
    const AnalyticsParameters general{{"playtime", 12}, {"ab_group", std::string("general")}, {"soft_balance", 40}};

    const AnalyticsParameters merged = AnalyticsParametersExtensions::WithGeneralParameters(event, general);

    // The name ab_group is in both lists: the event's value stays in its place and the general one
    // is dropped. The other general parameters follow in their own order.
    EXPECT_EQ(merged,
              (AnalyticsParameters{
                  {"level_number", 3}, {"ab_group", std::string("mine")}, {"playtime", 12}, {"soft_balance", 40}}));
    // Merging builds a new list and leaves both inputs as they were.
    EXPECT_EQ(event.size(), 2u);
    EXPECT_EQ(general.size(), 3u);
}

TEST(AnalyticsParameters, SettingAPresentNameKeepsItsPlace) {
    AnalyticsParameters parameters{{"a", 1}, {"b", 2}};
    parameters.Set("a", 5);
    // The name is taken, so the call returns false and b keeps its 2.
    EXPECT_FALSE(parameters.SetIfAbsent("b", 9));
    EXPECT_EQ(ToJsonText(parameters), R"({"a":5,"b":2})");
}

TEST(AnalyticsParameters, TextFormsFollowTheirKind) {
    // A text literal is text, never the boolean a pointer would convert to.
    const AnalyticsParameters parameters{
        {"flag", true}, {"off", false}, {"count", 7},           {"big", std::int64_t(1) << 40}, {"time", 1.5f},
        {"whole", 2.f}, {"ratio", 0.1}, {"name", "cashchar_3"}, {"quote", "say \"hi\""}};

    // The two forms differ: JSON writes true and 2.0 where the plain text has True and 2. The big
    // value needs more than 32 bits.
    EXPECT_EQ(ToJsonText(parameters),
              R"({"flag":true,"off":false,"count":7,"big":1099511627776,"time":1.5,"whole":2.0,"ratio":0.1,)"
              R"("name":"cashchar_3","quote":"say \"hi\""})");
    std::vector<std::string> texts;
    for (const auto& [name, value] : parameters) texts.push_back(ToText(value));
    EXPECT_THAT(texts, testing::ElementsAre("True", "False", "7", "1099511627776", "1.5", "2", "0.1", "cashchar_3",
                                            "say \"hi\""));
}

// JSON has no infinity. The byte C3 only begins a two-byte UTF-8 character, so alone it is
// replaced, in names as well as values.
TEST(AnalyticsParameters, WhatJsonCannotCarryBecomesNullOrTheReplacementCharacter) {
    EXPECT_EQ(ToJsonText({{"time", std::numeric_limits<float>::infinity()}}), R"({"time":null})");
    // A name cut inside a character, as a truncated text would be.
    EXPECT_EQ(ToJsonText({{"caf\xC3", "cr\xC3"}}), "{\"caf\xEF\xBF\xBD\":\"cr\xEF\xBF\xBD\"}");
}
