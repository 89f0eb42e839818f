/*
 * Keeps a cell's stored instance id in step with what its views are told: both setters write the
 * id first, so listeners already read the new state during the event.
 */
#include "collection/merge/cell.h"

#include "collection/merge/cell_data.h"

namespace Controllers::Merge {

Cell::Cell(const Data::Merge::CellData& data, int index, bool isInventory)
    : Index(index), IsInventory(isInventory), IsLocked(data.lockedType != Data::Merge::LockedType::Unlock) {}

void Cell::SetItem(const ItemPtr& item) {
    ItemId = item ? item->InstanceId : std::string();
    _onUpdate.Invoke(item);
}

void Cell::CreateItem(const ItemPtr& item) {
    ItemId = item ? item->InstanceId : std::string();
    _onCreateItem.Invoke(item);
}

}  // namespace Controllers::Merge
