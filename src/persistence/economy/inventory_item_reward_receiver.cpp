#include "persistence/economy/inventory_item_reward_receiver.h"

#include <limits>

#include "engine/core/exceptions.h"
#include "engine/inject/injector.h"
#include "persistence/economy/inventory_item_config.h"
#include "persistence/economy/inventory_manager.h"

namespace Velmora::Inventory {

void InventoryItemRewardReceiver::Inject(Injector& inject) {
    inject(_inventoryManager);
}

void InventoryItemRewardReceiver::Receive(const Analytics::PlacementPtr&, InventoryItemReward& reward) {
    if (!reward.ItemConfig) throw InvalidOperationException("the reward names no item kind that this build knows");
    // Cutting the amount down to 32 bits would grant some other number of units.
    if (reward.amount < 0 || reward.amount > std::numeric_limits<std::int32_t>::max())
        throw InvalidOperationException(fmt::format("{} units do not fit in an item count", reward.amount));
    const IReadOnlyInventoryChanges* changes = nullptr;
    // The reward's placement is not passed on: the change record carries none.
    _inventoryManager->TryIncreaseCount(*reward.ItemConfig, std::int32_t(reward.amount), changes, std::nullopt);
}

}  // namespace Velmora::Inventory
