#pragma once

#include <memory>
#include <string>

#include "common/events/disposable_action.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "persistence/economy/inventory_item.h"

namespace Data::Merge {
struct CellData;
}

namespace Controllers::Merge {

/// One cell of the board's field or of its equipment row. It holds only the instance id of the inventory item in it;
/// the item itself is the inventory's.
class Cell final : public Object {
public:
    using ItemPtr = std::shared_ptr<Velmora::Inventory::InventoryItem<void>>;
    using ItemEvent = Velmora::DisposableActions::DisposableAction<ItemPtr>;

    Cell() = default;
    Cell(const Data::Merge::CellData& data, int index, bool isInventory);

    /// Position in its own list.
    int Index = 0;
    bool IsInventory = false;
    /// Empty when the cell holds nothing.
    std::string ItemId;
    /// A locked cell takes no item and cannot be dragged to or from.
    bool IsLocked = false;

    /// Holds the item (none empties the cell) and tells the views to redraw.
    void SetItem(const ItemPtr& item);
    /// The same, but the views show the item arriving.
    void CreateItem(const ItemPtr& item);

    /// Not saved: the cell's views listen while they are shown.
    ItemEvent& OnCreateItem() { return _onCreateItem; }
    ItemEvent& OnUpdate() { return _onUpdate; }

    BOOST_DESCRIBE_CLASS(Cell, (Object), (Index, IsInventory, ItemId, IsLocked), (), ())

private:
    ItemEvent _onCreateItem;
    ItemEvent _onUpdate;
};

}  // namespace Controllers::Merge
