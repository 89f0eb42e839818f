#pragma once

namespace Velmora::Inventory {
class IInventoryManager;
}

/// The cash bonus of the owned items: fares, coins, the turn-left level and the result screen multiply their cash by
/// it, and the merge screen shows it as the income.
namespace InventoryManagerExtension {

/// 1 plus a hundredth of every owned item's bonus percentage; 1 without such items.
float GetBonusCashMultiplier(Velmora::Inventory::IInventoryManager& inventoryManager);
/// The plain sum of the owned items' bonus percentages.
float GetBonusCashMultiplierInPercents(Velmora::Inventory::IInventoryManager& inventoryManager);

}  // namespace InventoryManagerExtension
