#pragma once

#include <vector>

#include "engine/reflect/describe.h"
#include "services/configs/config.h"

/// The escape bonus of a level won with the police behind: a share of the level's cash for each number of stars.
class PoliceRewardConfig : public Velmora::Configs::TypedConfig {
public:
    /// The share for `stars` stars; 0 for no stars and for more stars than the table has.
    float GetStarBonusPercent(int stars) const;

    /// Fractions of the level's cash, for one to five stars.
    std::vector<float> _starBonusPercent{0.05f, 0.10f, 0.15f, 0.20f, 0.25f};

    BOOST_DESCRIBE_CLASS(PoliceRewardConfig, (Velmora::Configs::TypedConfig), (_starBonusPercent), (), ())
};
