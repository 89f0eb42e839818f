/*
 * Checks which city index a level number belongs to, including numbers below one and the return to
 * the first city after level 100.
 */
#include "features/achievements/location_progress_utility.h"

#include <gtest/gtest.h>

namespace {

TEST(CityOfLevel, ChangesAfterFiveAndTwelveThenEveryTenLevelsAndComesRound) {
    // Eleven cities, 0 to 10, take turns. The shorter early cities do not come back: level 21 is
    // in city 3, but level 121 is in city 2.
    for (auto [level, city] : {std::pair{-4, 0},
                               {0, 0},
                               {1, 0},
                               {5, 0},
                               {6, 1},
                               {12, 1},
                               {13, 2},
                               {20, 2},
                               {21, 3},
                               {100, 10},
                               {101, 0},
                               {110, 0},
                               {111, 1},
                               {121, 2}})
        EXPECT_EQ(LocationProgressUtility::DetermineCityForLevel(level), city) << "level " << level;
}

}  // namespace
