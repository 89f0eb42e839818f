/*
 * Checks three ways of cutting tab-separated text: a line into fields, a text into columns, and a
 * text into trimmed rows.
 */
#include "services/online-tables/tsv_parser.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

using Fields = std::vector<std::string>;

TEST(TsvLine, SplitsAtTabsAndLetsAQuotedFieldRunToTheLastQuote) {
    // A closing tab adds no empty field, but a closing carriage return does.
    const std::vector<std::pair<std::string, Fields>> cases = {
        {"a\t\tb\r", {"a", "", "b", ""}},
        {"\ta\t", {"", "a"}},
        {" a \tb", {" a ", "b"}},
        {"\"x\ty\"\tz", {"x\ty", "z"}},
        // Inside quotes a quote is any other character, so the field ends at the line's last quote.
        {"\"a\"\t\"b\"\tc", {"a\"\t\"b", "c"}},
        {"\"\"\tb", {"\"\"", "b"}},
        {"\"open\tb", {"\"open", "b"}},
    };
    for (const auto& [line, fields] : cases) EXPECT_EQ(TsvParser::SplitCsvLine(line), fields) << line;
}

TEST(TsvGrid, GivesColumnsAsLongAsTheTextHasLinesWithoutDoubledQuotes) {
    // The last line break opens a third, empty line, so both columns are filled up to three cells.
    auto columns = TsvParser::SplitCsvGrid("a\t\"say \"\"hi\"\"\"\nb\n");
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_THAT(columns[0], ElementsAre("a", "b", ""));
    EXPECT_THAT(columns[1], ElementsAre("say hi", "", ""));
}

TEST(TsvRows, TrimsCellsAndLeavesOutRowsWithoutAFirstCell) {
    // The row with "lost" goes because its first cell is blank once trimmed. Quotes stay in the
    // cells here.
    auto rows = TsvParser::ToGrid("id\t value \r\n \tlost\n\nnext\t\"q\"\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_THAT(rows[0], ElementsAre("id", "value"));
    EXPECT_THAT(rows[1], ElementsAre("next", "\"q\""));
}

}  // namespace
