#pragma once

#include <optional>

#include "persistence/economy/inventory_item_reward.h"

/// A cash car as a reward: the car's items, which the garage opens into an owned car. The car is named by the
/// `Garage::Id` part of the item kind, not by the reward's own parts.
class InventoryCarReward final : public Velmora::Inventory::InventoryItemReward {
public:
    using InventoryItemReward::InventoryItemReward;

    /// The cash car's id; none when the item kind carries no id.
    std::optional<int> CarId() const;
    /// A car reward too, so that it reaches the car receiver again.
    std::shared_ptr<Velmora::Rewards::IReward> Clone() const override;

    BOOST_DESCRIBE_CLASS(InventoryCarReward, (Velmora::Inventory::InventoryItemReward), (), (), ())
};
