/*
 * Reads the entry's item config from the table and pairs it with an amount to make the reward.
 */
#include "persistence/economy/inventory_item_reward_data.h"

#include "persistence/economy/inventory_item_config.h"
#include "persistence/economy/inventory_item_reward.h"
#include "services/online-tables/table_record_converter.h"

namespace Velmora::Inventory {

void InventoryItemRewardData::Annotate(ShapeNotes& notes) {
    RewardData::Annotate(notes);
    // The table calls this field "Item", while the member is ItemConfig.
    notes.Member("ItemConfig").Add(ParseField("Item", &TypeOf<ConfigConverter>()));
}

std::shared_ptr<Rewards::IReward> InventoryItemRewardData::CreateReward(std::int32_t amount) {
    return std::make_shared<InventoryItemReward>(ItemConfig, amount);
}

}  // namespace Velmora::Inventory
