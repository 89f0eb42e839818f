/*
 * Checks how a record type fills its own members from the columns of one sheet record. Prize notes
 * in Annotate which column feeds which member, and its constructor hands the TableColumns to Read.
 * The tests then compare each member with its default to see what was read, skipped or abandoned.
 * Problems do not throw here; they land in the captured log, which the failing cases take and
 * examine.
 */
#include "services/online-tables/base_csv_data.h"

#include "common/tables/parse_field.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

enum class Tier { Bronze, Silver, Gold };
BOOST_DESCRIBE_ENUM(Tier, Bronze, Silver, Gold)

struct Prize : BaseCsvData {
    // Runs in the constructor body, after the default member initialisers, so a member that Read
    // leaves alone still holds the default given below.
    explicit Prize(const TableColumns& record) { Read(*this, record); }

    std::string Name = "none";
    Tier Rank = Tier::Bronze;
    std::vector<int> Stages;
    int Cash = -1;
    bool Daily = false;
    std::vector<Tier> Tiers;
    // Carries no ParseField note, so even a column with its exact name must leave it at -1.
    int Unnoted = -1;

    static void Annotate(ShapeNotes& notes) {
        notes.Member("Name").Add(ParseField("name"));
        notes.Member("Rank").Add(ParseField("tier"));
        notes.Member("Stages").Add(ParseField("stage"));
        notes.Member("Cash").Add(ParseField("cash"));
        notes.Member("Daily").Add(ParseField("daily"));
        notes.Member("Tiers").Add(ParseField("tiers"));
    }
    BOOST_DESCRIBE_CLASS(Prize, (BaseCsvData), (Name, Rank, Stages, Cash, Daily, Tiers, Unnoted), (), ())
};

TableColumns Record(std::vector<TableColumns::Column> columns) {
    TableColumns record;
    for (auto& [name, values] : columns) record.Add(name, values);
    return record;
}

class BaseCsvDataTest : public EngineTest {};

TEST_F(BaseCsvDataTest, FillsNotedMembersFromTheirColumns) {
    Prize prize(Record({{"name", {"Top", "ignored"}},
                        {"tier", {"Gold"}},
                        {"stage", {"1", "2", "3"}},
                        {"cash", {"250"}},
                        {"daily", {"True"}},
                        {"tiers", {"Silver", "Gold"}},
                        {"Unnoted", {"5"}}}));
    EXPECT_EQ(prize.Name, "Top");
    EXPECT_EQ(prize.Rank, Tier::Gold);
    EXPECT_THAT(prize.Stages, ElementsAre(1, 2, 3));
    EXPECT_EQ(prize.Cash, 250);
    EXPECT_TRUE(prize.Daily);
    EXPECT_THAT(prize.Tiers, ElementsAre(Tier::Silver, Tier::Gold));
    EXPECT_EQ(prize.Unnoted, -1);
}

TEST_F(BaseCsvDataTest, SkipsMissingColumnsAndEmptyCellsWithTheirLogLine) {
    Prize prize(Record({{"name", {""}}, {"cash", {"7"}}}));
    EXPECT_EQ(prize.Name, "none");
    EXPECT_EQ(prize.Cash, 7);
    auto errors = log.TakeErrors();
    EXPECT_THAT(errors, testing::Contains(HasSubstr("Cant find 'tier' key for field 'Rank'")));
    // Four members have no column here: Rank, Stages, Daily and Tiers. The count matches them, so
    // the empty name cell keeps the default without an error of its own.
    EXPECT_EQ(errors.size(), 4u);
}

TEST_F(BaseCsvDataTest, TheFirstValueThatDoesNotConvertEndsTheReading) {
    Prize prize(Record({{"name", {"Top"}},
                        {"tier", {"Platinum"}},
                        {"stage", {"1"}},
                        {"cash", {"9"}},
                        {"daily", {"yes"}},
                        {"tiers", {"Gold"}}}));
    // Name comes before the bad tier and is kept, while Stages and Cash come after it and keep
    // their defaults although their cells are valid.
    EXPECT_EQ(prize.Name, "Top");
    EXPECT_EQ(prize.Rank, Tier::Bronze);
    EXPECT_TRUE(prize.Stages.empty());
    EXPECT_EQ(prize.Cash, -1);
    auto errors = log.TakeErrors();
    EXPECT_THAT(errors,
                testing::Contains(HasSubstr("Cant parse field 'Rank' with key 'tier' value of 'Platinum' to type")));
    EXPECT_EQ(errors.size(), 2u);

    // The message joins all cells of a list column with ", ". Contains is used because name and
    // tier have no column here either.
    Prize list(Record({{"stage", {"1", "x"}}}));
    EXPECT_THAT(log.TakeErrors(),
                testing::Contains(HasSubstr("Cant parse field 'Stages' with key 'stage' value of '1, x' to type")));
}

}  // namespace
