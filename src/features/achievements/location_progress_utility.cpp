/*
 * Maps a level number to a city index from 0 to 10, treating numbers below 1 as level 1.
 */
#include "features/achievements/location_progress_utility.h"

#include <algorithm>

namespace {
constexpr int CityCount = 11;
}

int LocationProgressUtility::DetermineCityForLevel(int level) {
    level = std::max(level, 1);
    if (level < 6) return 0;
    if (level < 13) return 1;
    // Level 13 gives 2, level 100 gives 10, and level 101 wraps to 0.
    return ((level - 1) / 10 + 1) % CityCount;
}
