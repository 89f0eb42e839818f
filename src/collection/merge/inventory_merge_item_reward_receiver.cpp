/*
 * Hands an instant reward to the merge board as a free buy, so it goes through the same report,
 * save and event as a paid item.
 */
#include "collection/merge/inventory_merge_item_reward_receiver.h"

#include "collection/merge/merge_item_config.h"
#include "collection/merge/merge_manager.h"
#include "engine/inject/injector.h"
#include "persistence/economy/inventory_item_config.h"

void InventoryMergeItemRewardReceiver::Inject(Injector& inject) {
    inject(_mergeManager);
}

void InventoryMergeItemRewardReceiver::Receive(const Velmora::Analytics::PlacementPtr&,
                                               InventoryMergeItemReward& reward) {
    // Slot -1 lets the board pick the cell.
    _mergeManager->TryBuyMergeItem(true, dynamic_cast<const Data::Items::IMergeItemConfig*>(reward.ItemConfig), -1,
                                   reward.ItemAction);
}
