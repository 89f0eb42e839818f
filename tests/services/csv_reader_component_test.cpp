/*
 * Checks that the CSVReader component logs its sheet once when the scene starts, and that its
 * static splitters match those of CsvReader.
 */
#include "services/online-tables/csv_reader_component.h"

#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace {

class CSVReaderTest : public EngineTest {};

TEST_F(CSVReaderTest, LogsTheSheetsSizeAndRowsOnceBeforeItsFirstFrame) {
    auto& reader = Scenes::NewObject("Sheet").Add<CSVReader>();
    // Two columns and three rows: the quoted comma does not split, and the final line feed adds an
    // empty row.
    reader.csvFile = "id,\"a,b\"\nx\n";
    EXPECT_FALSE(log.Contains("size = "));
    Step(3);
    EXPECT_EQ(log.Count("size = 2,3"), 1);
    EXPECT_EQ(log.Count("id|a,b|\nx||\n||\n"), 1);
}

TEST(CSVReaderSplitting, IsTheSheetReadersUnderTheComponentsName) {
    EXPECT_EQ(CSVReader::SplitCsvLine("a,,b,"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(CSVReader::SplitCsvGrid("a\nb"), CsvReader::SplitCsvGrid("a\nb"));
}

}  // namespace
