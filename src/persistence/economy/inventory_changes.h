#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/utility/ordered_set.h"

namespace Velmora::Inventory {

template <class TConfig>
class InventoryItem;
template <class TItem>
class InventoryItemConfig;

using ItemPtr = std::shared_ptr<InventoryItem<void>>;

/// What one inventory operation changed. The record is reused by the next operation of whoever handed it out, so read
/// it before then.
class IReadOnlyInventoryChanges {
public:
    virtual ~IReadOnlyInventoryChanges() = default;

    /// Where and why, as the caller gave it.
    virtual const std::optional<std::string>& Placement() const = 0;
    /// Stacks made or added.
    virtual const OrderedSet<ItemPtr>& CreatedItems() const = 0;
    /// The signed difference of units per stack; a created stack counts with all its units.
    virtual const std::map<ItemPtr, std::int32_t>& ChangedItems() const = 0;
    virtual const std::map<const InventoryItemConfig<void>*, std::int32_t>& ChangedItemByConfig() const = 0;
    virtual const OrderedSet<ItemPtr>& DeletedItems() const = 0;
};

class InventoryChanges final : public IReadOnlyInventoryChanges {
public:
    const std::optional<std::string>& Placement() const override { return _placement; }
    const OrderedSet<ItemPtr>& CreatedItems() const override { return _createdItems; }
    const std::map<ItemPtr, std::int32_t>& ChangedItems() const override { return _changedItems; }
    const std::map<const InventoryItemConfig<void>*, std::int32_t>& ChangedItemByConfig() const override {
        return _changedItemByConfig;
    }
    const OrderedSet<ItemPtr>& DeletedItems() const override { return _deletedItems; }

    /// Empties the record for a new operation.
    InventoryChanges& StartRecord(std::optional<std::string> placement);
    void Clear();
    /// Adds another record's changes to this one.
    void Merge(const IReadOnlyInventoryChanges& other);
    void CommitItemCountChanged(const ItemPtr& item, std::int32_t difference);
    void CommitItemCreated(const ItemPtr& item);
    /// A stack made and removed within one record leaves only its removal.
    void CommitItemDeleted(const ItemPtr& item);

private:
    std::optional<std::string> _placement;
    OrderedSet<ItemPtr> _createdItems;
    std::map<ItemPtr, std::int32_t> _changedItems;
    std::map<const InventoryItemConfig<void>*, std::int32_t> _changedItemByConfig;
    OrderedSet<ItemPtr> _deletedItems;
};

}  // namespace Velmora::Inventory
