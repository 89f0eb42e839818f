/*
 * Checks how text cells become typed struct members through Boost.Describe reflection. A member is
 * found by its name, and `ValueText::Set` parses the text by the member's shape and writes through
 * its address. One test lists spellings that are accepted, the other those that throw.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/exceptions.h"
#include "engine/reflect/describe.h"
#include "engine/reflect/shape_of.h"
#include "engine/reflect/value_text.h"

namespace {

enum class Location { NewYorkCity, Egypt = 4 };
BOOST_DESCRIBE_ENUM(Location, NewYorkCity, Egypt)

struct Row {
    bool Enabled = false;
    int Level = 0;
    std::uint8_t Small = 0;
    float Price = 0;
    Location City = Location::NewYorkCity;
    std::string Title;
    DateTime Start;
    // Starts with a value, so an empty cell visibly clears it.
    std::optional<float> Bonus = 1;
    std::vector<int> Steps;
};
// Members are found by name through this list; a new field has to be added here as well.
BOOST_DESCRIBE_STRUCT(Row, (), (Enabled, Level, Small, Price, City, Title, Start, Bonus, Steps))

/// Sets the named member of `row` from `text` the way a sheet with decimal commas gives it.
void SetCell(Row& row, std::string_view member, std::string_view text) {
    // `member` has to be a described name, as the result of `Find` is dereferenced at once.
    const MemberShape& found = *ShapeOf<Row>().record->Find(member);
    ValueText::Set(found.In(&row), found.Value(), text, ',');
}

}  // namespace

TEST(ValueText, SetsMembersByNameFromCells) {
    Row row;
    // Spaces and letter case do not matter for a bool, while the title below keeps its spaces.
    SetCell(row, "Enabled", " TRUE ");
    SetCell(row, "Level", "-12");
    SetCell(row, "Small", "+255");
    SetCell(row, "Price", "2,5");
    SetCell(row, "City", "Egypt");
    SetCell(row, "Title", " as is ");
    SetCell(row, "Start", "2026-12-29T08:05:03Z");
    EXPECT_TRUE(row.Enabled);
    EXPECT_EQ(row.Level, -12);
    EXPECT_EQ(row.Small, 255);
    EXPECT_EQ(row.Price, 2.5f);
    EXPECT_EQ(row.City, Location::Egypt);
    EXPECT_EQ(row.Title, " as is ");
    EXPECT_EQ(row.Start, DateTime(2026, 12, 29, 8, 5, 3));
    // An enum also takes its number, not just its name.
    SetCell(row, "City", "0");
    EXPECT_EQ(row.City, Location::NewYorkCity);
    SetCell(row, "Price", "-1,5e3");
    EXPECT_EQ(row.Price, -1500);
    SetCell(row, "Bonus", "");
    EXPECT_EQ(row.Bonus, std::nullopt);
    SetCell(row, "Bonus", "0,25");
    EXPECT_EQ(row.Bonus, 0.25f);
}

TEST(ValueText, RefusesCellsThatAreNotValuesOfTheMember) {
    // The numbers sit just outside their types: 3000000000 is above 2147483647, 256 above 255, and
    // 1e39 above a float's 3.4e38. "2.5" fails because the decimal mark is a comma here, and
    // "egypt" because enum names are case-sensitive.
    for (auto [member, text] : {std::pair{"Enabled", "yes"},
                                {"Level", "1,5"},
                                {"Level", "3000000000"},
                                {"Level", ""},
                                {"Small", "256"},
                                {"Small", "-1"},
                                {"Price", "2.5"},
                                {"Price", "1e39"},
                                {"Price", "nan"},
                                {"City", "egypt"},
                                {"City", "Mars"},
                                {"Start", "soon"}}) {
        Row row;
        EXPECT_THROW(SetCell(row, member, text), FormatException) << member << " " << text;
    }
    Row row;
    // A list is no member a cell can fill, so the member is refused, not the format of the text.
    EXPECT_THROW(SetCell(row, "Steps", "1;2"), ArgumentException);
    // Without a mark given, the decimal point is used.
    ValueText::Set(&row.Price, ShapeOf<float>(), "2.5");
    EXPECT_EQ(row.Price, 2.5f);
}
