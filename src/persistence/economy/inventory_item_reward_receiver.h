#pragma once

#include "engine/core/object.h"
#include "persistence/economy/inventory_item_reward.h"
#include "persistence/economy/reward_receivers.h"

namespace Velmora::Inventory {

class IInventoryManager;

/// Adds the units of an item reward to the inventory. A full inventory takes what it can: nothing.
class InventoryItemRewardReceiver final : public Object, public Rewards::IInstantRewardReceiver<InventoryItemReward> {
public:
    using Rewards::IInstantRewardReceiver<InventoryItemReward>::Receive;

    void Inject(Injector& inject) override;
    /// A reward of a kind unknown to this build, or of more units than a count holds, is an
    /// `InvalidOperationException` and adds nothing.
    void Receive(const Analytics::PlacementPtr& placement, InventoryItemReward& reward) override;

private:
    IInventoryManager* _inventoryManager = nullptr;
};

}  // namespace Velmora::Inventory
