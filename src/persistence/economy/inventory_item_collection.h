#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "persistence/economy/inventory_changes.h"

namespace Velmora::Inventory {

class IInventoryItemFactory;

using ItemList = std::vector<ItemPtr>;
using PlacementText = std::optional<std::string>;

/// All stacks of one item kind. It works on the saved list itself, fills stacks before it makes new ones and takes
/// units from the last stacks first. Every operation hands back the collection's one change record, started afresh;
/// a refused operation changes nothing and hands it back empty. Totals beyond 32 bits are refused.
class InventoryItemCollection {
public:
    /// Over the saved list; stacks of other kinds stay in it but are not counted.
    InventoryItemCollection(InventoryItemConfig<void>& config, ItemList& items, IInventoryItemFactory& factory);

    InventoryItemConfig<void>& ItemConfig() const { return _config; }
    std::int32_t ItemCount() const { return _itemCount; }
    /// Stacks in the list.
    int Count() const { return int(_items.size()); }
    ItemList::const_iterator begin() const { return _items.begin(); }
    ItemList::const_iterator end() const { return _items.end(); }
    const ItemList& Items() const { return _items; }

    bool TryGetItem(std::string_view instanceId, ItemPtr& item) const;
    /// Adds a stack made elsewhere.
    bool TryAddItem(const ItemPtr& item, InventoryChanges*& changes, const PlacementText& placement = {});
    bool TryRemoveItem(const ItemPtr& item, InventoryChanges*& changes, const PlacementText& placement = {});
    bool TryIncreaseCount(std::int32_t count, InventoryChanges*& changes, const PlacementText& placement = {});
    bool TryIncreaseCount(const ItemPtr& item, std::int32_t count, InventoryChanges*& changes,
                          const PlacementText& placement = {});
    /// Stacks that run empty are removed.
    bool TryReduceCount(std::int32_t count, InventoryChanges*& changes, const PlacementText& placement = {});
    /// The stack stays, also when it runs empty.
    bool TryReduceCount(const ItemPtr& item, std::int32_t count, InventoryChanges*& changes,
                        const PlacementText& placement = {});
    /// False, removing nothing, when the collection holds no units.
    bool Clear(InventoryChanges*& changes, const PlacementText& placement = {});

private:
    InventoryChanges& Start(InventoryChanges*& changes, const PlacementText& placement);
    /// Whether `count` more units fit under the kind's limit and in 32 bits.
    bool TotalAllows(std::int64_t count) const;
    bool Holds(const ItemPtr& item) const;

    InventoryItemConfig<void>& _config;
    ItemList& _items;
    IInventoryItemFactory& _factory;
    std::unordered_map<std::string, ItemPtr> _itemsById;
    ItemList _buffer;
    InventoryChanges _changes;
    std::int32_t _itemCount = 0;
};

}  // namespace Velmora::Inventory
