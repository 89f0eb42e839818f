/*
 * Gathers what an inventory operation did to its stacks, as net differences per stack and per kind
 * beside the sets of created and deleted stacks. `StartRecord` opens a record, the commit methods
 * fill it, and `Merge` replays another record through those same methods. `Clear` leaves the
 * placement alone; `StartRecord` replaces it.
 */
#include "persistence/economy/inventory_changes.h"

#include <vector>

#include "persistence/economy/inventory_item.h"
#include "persistence/economy/inventory_item_config.h"

namespace Velmora::Inventory {

InventoryChanges& InventoryChanges::StartRecord(std::optional<std::string> placement) {
    Clear();
    _placement = std::move(placement);
    return *this;
}

void InventoryChanges::Clear() {
    _createdItems.clear();
    _changedItems.clear();
    _changedItemByConfig.clear();
    _deletedItems.clear();
}

void InventoryChanges::Merge(const IReadOnlyInventoryChanges& other) {
    // Copies first: merging a record into itself must not walk what it changes.
    const std::vector<std::pair<ItemPtr, std::int32_t>> changed(other.ChangedItems().begin(),
                                                                other.ChangedItems().end());
    const std::vector<ItemPtr> created(other.CreatedItems().begin(), other.CreatedItems().end());
    const std::vector<ItemPtr> deleted(other.DeletedItems().begin(), other.DeletedItems().end());
    for (const auto& [item, difference] : changed) CommitItemCountChanged(item, difference);
    for (const ItemPtr& item : created) CommitItemCreated(item);
    // Deletions go last, so a stack that this record created and the other one deleted ends up as
    // deleted only.
    for (const ItemPtr& item : deleted) CommitItemDeleted(item);
}

void InventoryChanges::CommitItemCountChanged(const ItemPtr& item, std::int32_t difference) {
    // A missing entry starts at zero. Differences add up: +5 and then -2 leave 3, while +3 and -3
    // leave an entry of 0 rather than none.
    _changedItems[item] += difference;
    _changedItemByConfig[item->Config()] += difference;
}

void InventoryChanges::CommitItemCreated(const ItemPtr& item) {
    _createdItems.insert(item);
    _changedItems[item] = item->Count();
    _changedItemByConfig[item->Config()] += item->Count();
}

void InventoryChanges::CommitItemDeleted(const ItemPtr& item) {
    _createdItems.erase(item);
    _changedItems.erase(item);
    if (auto found = _changedItemByConfig.find(item->Config()); found != _changedItemByConfig.end()) {
        // Takes back the units the stack still holds. A stack created with 5 units and deleted in
        // the same record brings its kind from 5 to 0, and the entry goes.
        found->second -= item->Count();
        if (found->second <= 0) _changedItemByConfig.erase(found);
    }
    _deletedItems.insert(item);
}

}  // namespace Velmora::Inventory
