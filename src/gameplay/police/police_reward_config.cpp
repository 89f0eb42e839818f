/*
 * Maps a star count, which starts at 1, to a table index, which starts at 0: with the default
 * table, 3 stars read entry 2, 0.15.
 */
#include "gameplay/police/police_reward_config.h"

float PoliceRewardConfig::GetStarBonusPercent(int stars) const {
    if (stars <= 0 || stars > int(_starBonusPercent.size())) return 0;
    return _starBonusPercent[std::size_t(stars - 1)];
}
