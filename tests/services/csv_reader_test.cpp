/*
 * Tests the three levels of sheet parsing, each with its own rules. A line is split into raw
 * fields, a grid cleans doubled quotes and pads the lines to one width, and records gather rows
 * into named columns under a header row.
 */
#include "services/online-tables/csv_reader.h"

#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Fields = std::vector<std::string>;

// Doubled quotes stay doubled at this level. A closing comma adds no field, but a carriage return
// at the end does: the first case ends in an empty one.
TEST(CsvLine, SplitsQuotedEmptyAndTrailingFieldsAsTheSheetServiceWritesThem) {
    const std::vector<std::pair<std::string, Fields>> cases = {
        {"a,\"b,\"\"c\",,d\r", {"a", "b,\"\"c", "", "d", ""}},
        {"a,b,", {"a", "b"}},
        {",a", {"", "a"}},
        {" a , b", {" a ", " b"}},
        // A quoted empty field is the empty text.
        {"a,\"\",b", {"a", "", "b"}},
        {"\"\"", {""}},
        {"\"open,b", {"\"open", "b"}},
    };
    for (const auto& [line, fields] : cases) EXPECT_EQ(CsvReader::SplitCsvLine(line), fields) << line;
}

TEST(CsvGrid, MakesDoubledQuotesSingleAndPadsShortLines) {
    auto grid = CsvReader::SplitCsvGrid("a,\"say \"\"hi\"\"\"\nb\n");
    ASSERT_EQ(grid.size(), 2u);
    // The first index is the column, the second the row. Two lines and a final line feed make
    // three rows.
    EXPECT_THAT(grid[0], ElementsAre("a", "b", ""));
    EXPECT_THAT(grid[1], ElementsAre("say \"hi\"", "", ""));
}

TEST(CsvRecords, ARecordRunsOverTheRowsWithoutAFirstCell) {
    const std::string sheet =
        "title row\r\n"
        "ID,Reward,Count\r\n"
        "car,cash,5\r\n"
        ",keys,1\r\n"
        ",\"\",2\r\n"
        "bus,gems,3\r\n";
    // The header is row 1, after the title. The two rows with an empty ID continue "car", so its
    // columns hold three values each.
    auto records = CsvReader::ParseRecords(sheet, 1);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_THAT(records[0].At("ID"), ElementsAre("car", "", ""));
    EXPECT_THAT(records[0].At("Reward"), ElementsAre("cash", "keys", ""));
    EXPECT_THAT(records[0].At("Count"), ElementsAre("5", "1", "2"));
    // CR LF lines give the last column the empty name; the final line feed adds a row to the last record.
    EXPECT_THAT(records[0].At(""), ElementsAre("", "", ""));
    EXPECT_THAT(records[1].At("Count"), ElementsAre("3", ""));
    EXPECT_EQ(records[1].Columns().size(), 4u);
}

TEST(CsvRecords, RepeatedColumnsAreDroppedAndMalformedSheetsFail) {
    LogCapture log;
    auto records = CsvReader::ParseRecords("ID,Price,Price\nbus,1,2", 0);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_THAT(records[0].At("Price"), ElementsAre("1"));
    // The first Price column wins and the second is logged and ignored.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Key = Price is duplicate")));

    // A first row without an ID has no record to continue; in the next sheet, the third cell has
    // no header above it.
    EXPECT_THROW(CsvReader::ParseRecords("ID,Price\n,1", 0), KeyNotFoundException);
    EXPECT_THROW(CsvReader::ParseRecords("ID,Price\nbus,1,extra", 0), KeyNotFoundException);
    EXPECT_TRUE(CsvReader::ParseRecords("ID,Price", 0).empty());
}

}  // namespace
