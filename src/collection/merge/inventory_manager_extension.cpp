#include "collection/merge/inventory_manager_extension.h"

#include "collection/merge/bonus_cash_extension.h"
#include "persistence/economy/inventory_item_config.h"
#include "persistence/economy/inventory_manager.h"

namespace InventoryManagerExtension {

namespace {

/// Each stack counts once, whatever its count. The whole inventory is walked: asking by item class would find only the
/// kinds of exactly that class, and the field, the inventory row and every other owned item all count.
template <class Add>
void ForEachBonus(Velmora::Inventory::IInventoryManager& inventoryManager, Add add) {
    for (const Velmora::Inventory::ItemPtr& item : inventoryManager.GetAllItems()) {
        const Velmora::Inventory::InventoryItemConfig<void>* config = item ? item->Config() : nullptr;
        if (!config) continue;
        if (const BonusCashExtension* bonus = config->Extensions.Get<BonusCashExtension>()) add(bonus->Value);
    }
}

}  // namespace

float GetBonusCashMultiplier(Velmora::Inventory::IInventoryManager& inventoryManager) {
    float sum = 0;
    ForEachBonus(inventoryManager, [&](int percent) { sum += float(percent) / 100.f; });
    return 1.f + sum;
}

float GetBonusCashMultiplierInPercents(Velmora::Inventory::IInventoryManager& inventoryManager) {
    float sum = 0;
    ForEachBonus(inventoryManager, [&](int percent) { sum += float(percent); });
    return sum;
}

}  // namespace InventoryManagerExtension
