/*
 * Finds the car's id among the item kind's extension parts, and clones the reward with its item
 * kind, amount and own parts kept.
 */
#include "collection/garage/inventory_car_reward.h"

#include "collection/garage/id.h"
#include "persistence/economy/inventory_item_config.h"

std::optional<int> InventoryCarReward::CarId() const {
    if (!ItemConfig) return std::nullopt;
    const Garage::Id* id = ItemConfig->Extensions.Get<Garage::Id>();
    if (!id) return std::nullopt;
    return id->Value;
}

std::shared_ptr<Velmora::Rewards::IReward> InventoryCarReward::Clone() const {
    auto copy = std::make_shared<InventoryCarReward>(ItemConfig, amount);
    copy->extensions = extensions;
    return copy;
}
