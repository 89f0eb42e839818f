/*
 * Checks the functions that turn a level number into a city, a table row and a driving side. Each
 * case is a plain call against an expected value, with no engine or fixture. The tables pin the
 * numbers on both sides of a change, where being off by one shows, and go below level one, which
 * must still give a usable answer.
 */
#include "gameplay/level/city_of_level.h"

#include <gmock/gmock.h>

namespace {

TEST(CityOfLevel, ChangesAfterFiveAndTwelveThenEveryTenLevels) {
    // London has eight levels, 13 to 20; from 21 a city lasts ten, and after 100 the round starts
    // again. Level 0 is not treated as level 1: it gives Egypt.
    for (auto [level, city] : {std::pair{1, Location::NewYorkCity},
                               {5, Location::NewYorkCity},
                               {6, Location::Egypt},
                               {12, Location::Egypt},
                               {13, Location::London},
                               {20, Location::London},
                               {21, Location::SouthKorea},
                               {31, Location::Paris},
                               {50, Location::Sydney},
                               {91, Location::Italy},
                               {100, Location::Italy},
                               {101, Location::NewYorkCity},
                               {111, Location::Egypt},
                               {0, Location::Egypt},
                               {-5, Location::Egypt},
                               {-9, Location::NewYorkCity},
                               {-25, Location::Italy}})
        EXPECT_EQ(CityOfLevel(level), city) << "level " << level;
}

TEST(CityOfLevel, TheLastLevelOfACityIsTheOneBeforeItChanges) {
    // Starts below one because the city changes between level 0 (Egypt) and level 1 (New York
    // City), yet 0 must not count as a last level.
    for (int level = -3; level <= 130; level++)
        EXPECT_EQ(IsLastLevelOfCity(level), level >= 1 && CityOfLevel(level + 1) != CityOfLevel(level))
            << "level " << level;
    EXPECT_FALSE(IsLastLevelOfCity(10));
}

TEST(LevelTableRow, TheFirstTwentyLevelsHaveTheirOwnRowsAndLaterOnesCycle) {
    // Past level 20 the row is 20 + (level - 21) % (rows - 20): level 45 of 30 rows gives 20 + 24
    // % 10 = 24.
    for (auto [level, rows, row] : {std::tuple{1, 30, 0},
                                    {20, 30, 19},
                                    {21, 30, 20},
                                    {30, 30, 29},
                                    {31, 30, 20},
                                    {45, 30, 24},
                                    {22, 21, 20},
                                    {0, 30, 19},
                                    {-7, 30, 12},
                                    {-40, 60, 39}})
        EXPECT_EQ(LevelTableRow(level, rows), row) << "level " << level << " of " << rows << " rows";
}

TEST(DriveSideOf, LondonSydneyAndIndiaKeepLeft) {
    for (int city = 0; city < LocationCount; city++) {
        const bool left = Location(city) == Location::London || Location(city) == Location::Sydney ||
                          Location(city) == Location::India;
        EXPECT_EQ(DriveSideOf(Location(city)), left ? DriveSide::Left : DriveSide::Right) << "city " << city;
    }
}

}  // namespace
