/*
 * Works out how many units of a kind its two limits allow together, and names the default item
 * class.
 */
#include "persistence/economy/inventory_item_config.h"

#include "persistence/economy/inventory_item.h"

namespace Velmora::Inventory {

std::int32_t InventoryItemConfig<void>::MaxTotalCount() const {
    // Multiplied in 64 bits: 50 by 20 gives 1000, while 100000 by 100000 exceeds 32 bits and
    // becomes `Infinity`.
    const std::int64_t product = std::int64_t(MaxStackSize) * std::int64_t(MaxStackCount);
    return product > Infinity || product < -std::int64_t(Infinity) ? Infinity : std::int32_t(product);
}

const Type& InventoryItemConfig<void>::ItemType() const {
    return TypeOf<InventoryItem<void>>();
}

}  // namespace Velmora::Inventory
