/*
 * Adds the merge feature's configs, save data, managers, rewards and receivers to the type
 * registry in one call. Nothing here runs by static initialisation, so these entries are made only
 * when `RegisterTypes` is called.
 */
#include "collection/merge/register_merge_types.h"

#include "collection/merge/bonus_cash_extension.h"
#include "collection/merge/car_inventory_item.h"
#include "collection/merge/car_inventory_item_config.h"
#include "collection/merge/cell.h"
#include "collection/merge/inventory_merge_item_reward.h"
#include "collection/merge/inventory_merge_item_reward_receiver.h"
#include "collection/merge/merge_analytics.h"
#include "collection/merge/merge_data.h"
#include "collection/merge/merge_manager.h"
#include "collection/merge/merge_manager_save_data.h"
#include "collection/merge/merged_car_inventory_item_config.h"
#include "collection/merge/merged_inventory_item_config.h"
#include "collection/merge/random_merge_item_reward.h"
#include "collection/merge/random_merge_item_reward_receiver.h"
#include "engine/reflect/type_registry.h"
#include "persistence/economy/currency_config.h"
#include "services/audio/audio_track.h"

void Merge::RegisterTypes() {
    TypeRegistry::Add<BonusCashExtension>();
    TypeRegistry::Add<CarInventoryItem>();
    TypeRegistry::Add<Data::Items::MergedInventoryItemConfig>();
    TypeRegistry::Add<Data::Items::MergedCarInventoryItemConfig>();
    TypeRegistry::Add<Data::Merge::MergeData>();
    TypeRegistry::Add<Controllers::Merge::Cell>();
    TypeRegistry::Add<Controllers::Merge::MergeManagerSaveData>();
    TypeRegistry::Add<Controllers::Merge::MergeManager>();
    TypeRegistry::Add<MergeAnalytics>();
    // The two reward kinds are linked: the receiver of the random reward stages objects of this
    // class, one for each item it is given.
    TypeRegistry::Add<InventoryMergeItemReward>();
    // This class and its receiver live in `Game`, which name lookup from `Merge::RegisterTypes`
    // does not search, so both need the qualifier.
    TypeRegistry::Add<Game::RandomMergeItemReward>();
    TypeRegistry::Add<InventoryMergeItemRewardReceiver>();
    TypeRegistry::Add<Game::RandomMergeItemRewardReceiver>();
}
