#pragma once

#include <string>
#include <vector>

#include "engine/reflect/describe.h"
#include "gameplay/investors/investor_config.h"
#include "services/configs/config.h"

/// A candidate investor and its weight, a percentage.
struct InvestorSpawnChance {
    InvestorConfig* Investor = nullptr;
    float Chance = 0;
};
BOOST_DESCRIBE_STRUCT(InvestorSpawnChance, (), (Investor, Chance))

/// Which investors may wait beside a passenger, and from which level on.
class InvestorsConfig final : public Velmora::Configs::TypedConfig, public Velmora::Configs::IABGroupConfig {
public:
    /// The A/B group the asset belongs to.
    std::string ABGroupId = "local_config";
    const std::string& GetABGroupId() const override { return ABGroupId; }
    std::vector<InvestorSpawnChance> InvestorSpawnChances;
    int MinLevelToInvestor = 3;

    BOOST_DESCRIBE_CLASS(InvestorsConfig, (Velmora::Configs::TypedConfig, Velmora::Configs::IABGroupConfig),
                         (ABGroupId, InvestorSpawnChances, MinLevelToInvestor), (), ())
};
