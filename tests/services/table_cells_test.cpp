/*
 * Turns one-record CSV sheets into a described struct and checks how date, time span and decimal
 * cells are read. The tests hand sheet text to the fixture's Write, which parses it, takes the
 * first record and writes it through the struct's reflected shape. They then compare the fields,
 * or the exception and the log.
 */
#include "common/tables/parse_field.h"
#include "engine/core/date_time.h"
#include "engine/core/exceptions.h"
#include "engine/json/json_options.h"
#include "engine/reflect/shape_of.h"
#include "services/online-tables/csv_reader.h"
#include "services/online-tables/table.h"
#include "support/engine_test.h"

namespace {

// Starts and Lasts default to 2020 and one hour, unlike the values expected of empty cells, so a
// cell that was skipped instead of written would show.
struct Season {
    DateTime Starts = DateTime(2020, 1, 1);
    TimeSpan Lasts = TimeSpan::FromHours(1);
    double Bonus = 0;
    static void Annotate(ShapeNotes& notes) {
        notes.Member("Starts").Add(ParseField("Starts"));
        notes.Member("Lasts").Add(ParseField("Lasts"));
        notes.Member("Bonus").Add(ParseField("Bonus"));
    }
    BOOST_DESCRIBE_CLASS(Season, (), (Starts, Lasts, Bonus), (), ())
};

class TableCellsTest : public EngineTest {
protected:
    Season Write(std::string_view sheet) {
        auto records = CsvReader::ParseRecords(sheet, 0);
        Season season;
        Table(&Engine::Services(), records.at(0), &json).WriteRecord(&season, *ShapeOf<Season>().record);
        return season;
    }
    JsonOptions json;
};

TEST_F(TableCellsTest, DatesAndSpansReadTheirOwnFormsBesideDecimalCommaNumbers) {
    // 1.02:00:00 is one day and two hours, hence 26 hours. The bonus is quoted because its decimal
    // comma would otherwise split the cell.
    Season season = Write("ID,Starts,Lasts,Bonus\ns,2026-03-01T12:30:00,1.02:00:00,\"0,25\"");
    EXPECT_EQ(season.Starts, DateTime(2026, 3, 1, 12, 30));
    EXPECT_EQ(season.Lasts, TimeSpan::FromHours(26));
    EXPECT_DOUBLE_EQ(season.Bonus, 0.25);
}

TEST_F(TableCellsTest, EmptyCellsGiveTheEarliestDateAndNoSpan) {
    Season season = Write("ID,Starts,Lasts,Bonus\ns,,,");
    EXPECT_EQ(season.Starts, DateTime::MinValue());
    EXPECT_EQ(season.Lasts, TimeSpan());
    EXPECT_EQ(season.Bonus, 0);
}

TEST_F(TableCellsTest, ADateThatIsNoDateFailsTheWrite) {
    EXPECT_THROW(Write("ID,Starts,Lasts,Bonus\ns,soon,,"), FormatException);
    EXPECT_TRUE(log.Contains("parseFieldName : Starts"));
}

}  // namespace
