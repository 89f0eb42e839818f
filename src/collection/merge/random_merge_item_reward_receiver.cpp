/*
 * Spends a random reward by asking the merge manager for one item per unit and staging each item
 * with the reward manager.
 */
#include "collection/merge/random_merge_item_reward_receiver.h"

#include "collection/merge/inventory_merge_item_reward.h"
#include "collection/merge/merge_manager.h"
#include "engine/inject/injector.h"
#include "persistence/economy/reward_manager.h"

namespace Game {

void RandomMergeItemRewardReceiver::Inject(Injector& inject) {
    inject(_rewardManager);
    inject(_mergeManager);
}

void RandomMergeItemRewardReceiver::Receive(const Velmora::Analytics::PlacementPtr& placement,
                                            RandomMergeItemReward& reward) {
    // An amount of 3 makes three separate requests. A request that yields null stages nothing, and
    // an amount of 0 or less makes no request.
    for (std::int64_t i = 0; i < reward.Amount(); i++)
        if (std::shared_ptr<InventoryMergeItemReward> item = _mergeManager->GetRandomMergeItemReward(placement))
            _rewardManager->StageReward(placement, item, StageGroup);
}

}  // namespace Game
