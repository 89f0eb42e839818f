#pragma once

#include <memory>
#include <string>

#include "engine/reflect/describe.h"
#include "persistence/economy/placement.h"
#include "persistence/economy/reward.h"

namespace Velmora::Rewards {

/// One staged reward, as it waits in the saved list until it is received.
struct RewardHandle {
    /// A GUID text, unique among the staged handles.
    std::string Id;
    /// The batch it belongs to; never empty.
    std::string Group;
    /// May be none.
    Analytics::PlacementPtr Placement;
    std::shared_ptr<IReward> Reward;
};
BOOST_DESCRIBE_STRUCT(RewardHandle, (), (Id, Group, Placement, Reward))

}  // namespace Velmora::Rewards
