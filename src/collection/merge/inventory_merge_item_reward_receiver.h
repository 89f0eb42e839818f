#pragma once

#include "collection/merge/inventory_merge_item_reward.h"
#include "engine/core/object.h"
#include "persistence/economy/reward_receivers.h"

namespace Controllers::Merge {
class IMergeManager;
}

/// Puts one free item of the reward's kind on the field, whatever the reward's amount; a kind that is not a merge
/// item kind gives a random one.
class InventoryMergeItemRewardReceiver final
    : public Object,
      public Velmora::Rewards::IInstantRewardReceiver<InventoryMergeItemReward> {
public:
    void Inject(Injector& inject) override;
    void Receive(const Velmora::Analytics::PlacementPtr& placement, InventoryMergeItemReward& reward) override;

private:
    Controllers::Merge::IMergeManager* _mergeManager = nullptr;
};
