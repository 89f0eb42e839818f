/*
 * Makes the economy classes known to the reflection registry in one call, one namespace at a time:
 * the analytics placement, then currency, inventory and rewards. Configs, managers, saved records,
 * migrators and converters are added side by side with the reward classes. The reward classes
 * matter to saves in particular, because a staged reward is written with its class name and has to
 * be found again by that name.
 */
#include "persistence/economy/register_economy_types.h"

#include "engine/reflect/type_registry.h"
#include "persistence/economy/currency_amount.h"
#include "persistence/economy/currency_amount_converter.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/currency_reward.h"
#include "persistence/economy/currency_reward_data.h"
#include "persistence/economy/currency_reward_receiver.h"
#include "persistence/economy/inventory_config.h"
#include "persistence/economy/inventory_item.h"
#include "persistence/economy/inventory_item_config.h"
#include "persistence/economy/inventory_item_factory.h"
#include "persistence/economy/inventory_item_reward.h"
#include "persistence/economy/inventory_item_reward_data.h"
#include "persistence/economy/inventory_item_reward_receiver.h"
#include "persistence/economy/inventory_manager.h"
#include "persistence/economy/inventory_migrator.h"
#include "persistence/economy/placement.h"
#include "persistence/economy/reward_converter.h"
#include "persistence/economy/reward_data.h"
#include "persistence/economy/reward_data_converter.h"
#include "persistence/economy/reward_manager.h"
#include "persistence/economy/reward_migrator.h"
#include "persistence/economy/rewards_list_config.h"
#include "persistence/economy/wallet_manager.h"

void Persistence::RegisterEconomyTypes() {
    TypeRegistry::Add<Velmora::Analytics::Placement>();

    using namespace Velmora::Currency;
    TypeRegistry::Add<CurrencyConfig>();
    TypeRegistry::Add<CurrencyAmount>();
    TypeRegistry::Add<CurrencyAmountConverter>();
    TypeRegistry::Add<WalletManager>();
    // The record classes are written with their manager in front, since the wallet, inventory and
    // reward managers each nest a class called PersistentData.
    TypeRegistry::Add<WalletManager::PersistentData>();
    TypeRegistry::Add<CurrencyReward>();
    TypeRegistry::Add<CurrencyRewardData>();
    TypeRegistry::Add<CurrencyRewardReceiver>();

    using namespace Velmora::Inventory;
    // The name is spelled out and leaves off the template argument, so data has to use exactly
    // this text.
    TypeRegistry::Add<InventoryItemConfig<void>>("Velmora.Inventory.InventoryItemConfig");
    TypeRegistry::Add<InventoryItem<void>>("Velmora.Inventory.InventoryItem");
    TypeRegistry::Add<InventoryConfig>();
    TypeRegistry::Add<InventoryItemFactory>();
    TypeRegistry::Add<InventoryManager>();
    TypeRegistry::Add<InventoryManager::PersistentData>();
    TypeRegistry::Add<InventoryManager::PersistentData::Migrator>();
    TypeRegistry::Add<InventoryItemReward>();
    TypeRegistry::Add<InventoryItemRewardData>();
    TypeRegistry::Add<InventoryItemRewardReceiver>();

    using namespace Velmora::Rewards;
    // RewardDataConverter accepts the class that a table row names only if it is a RewardData and
    // can be created.
    TypeRegistry::Add<RewardData>();
    TypeRegistry::Add<RewardsListConfig>();
    TypeRegistry::Add<RewardDataConverter>();
    TypeRegistry::Add<RewardConverter>();
    TypeRegistry::Add<RewardManager>();
    TypeRegistry::Add<RewardManager::PersistentData>();
    // reward_manager.h only declares this nested class. Its definition is in reward_migrator.h, so
    // that include has to stay.
    TypeRegistry::Add<RewardManager::PersistentData::Migrator>();
}
