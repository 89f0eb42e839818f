#pragma once

#include "collection/merge/random_merge_item_reward.h"
#include "engine/core/object.h"
#include "persistence/economy/reward_receivers.h"

namespace Controllers::Merge {
class IMergeManager;
}
namespace Velmora::Rewards {
class IRewardManager;
}

namespace Game {

/// Turns a random merge item reward into as many one-item rewards of the field's lowest level, staged with the same
/// placement in the group "free_pass_reward" for the screen that shows and receives them.
class RandomMergeItemRewardReceiver final : public Object,
                                            public Velmora::Rewards::IInstantRewardReceiver<RandomMergeItemReward> {
public:
    static constexpr const char* StageGroup = "free_pass_reward";

    void Inject(Injector& inject) override;
    void Receive(const Velmora::Analytics::PlacementPtr& placement, RandomMergeItemReward& reward) override;

private:
    Velmora::Rewards::IRewardManager* _rewardManager = nullptr;
    Controllers::Merge::IMergeManager* _mergeManager = nullptr;
};

}  // namespace Game
