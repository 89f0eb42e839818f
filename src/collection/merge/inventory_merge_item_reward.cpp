/*
 * Copies a reward field by field, because the constructor takes only the kind and the amount.
 */
#include "collection/merge/inventory_merge_item_reward.h"

std::shared_ptr<Velmora::Rewards::IReward> InventoryMergeItemReward::Clone() const {
    auto copy = std::make_shared<InventoryMergeItemReward>(ItemConfig, amount);
    copy->extensions = extensions;
    copy->ItemAction = ItemAction;
    return copy;
}
