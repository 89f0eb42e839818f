#pragma once

#include <vector>

#include "engine/reflect/describe.h"
#include "persistence/economy/reward_data.h"
#include "services/online-tables/online_config_base.h"

namespace Velmora::Rewards {

/// The rewards balance table: each entry's class comes from its "RewardType" column, and an entry runs from one
/// "RewardId" to the next.
class RewardsListConfig final : public OnlineConfigBase, public Configs::ISingletonConfig {
public:
    /// Entries made by the table's converter, which keeps them.
    std::vector<IRewardData*> List;

    static void Annotate(ShapeNotes& notes);
    BOOST_DESCRIBE_CLASS(RewardsListConfig, (OnlineConfigBase, Configs::ISingletonConfig), (List), (), ())
};

}  // namespace Velmora::Rewards
