#pragma once

#include <memory>
#include <string>

#include "persistence/economy/inventory_item_reward.h"

/// One merge item as a reward: it lands in a random empty open field cell as a free item.
class InventoryMergeItemReward final : public Velmora::Inventory::InventoryItemReward {
public:
    using InventoryItemReward::InventoryItemReward;

    /// A merge item reward too, action included, so that it reaches the merge receiver again.
    std::shared_ptr<Velmora::Rewards::IReward> Clone() const override;

    /// The action the board reports when the item lands; empty for the free item's default.
    std::string ItemAction;

    BOOST_DESCRIBE_CLASS(InventoryMergeItemReward, (Velmora::Inventory::InventoryItemReward), (ItemAction), (), ())
};
