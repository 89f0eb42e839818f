/*
 * Changes the stacks of one kind while keeping three things in step: the saved list, the index by
 * instance id and the running total. The constructor builds the index and the total from the list;
 * after that, lookups trust the index and limit checks trust the total, so a change to one must
 * reach the others. A changing operation calls `Start` first, then checks, then edits and records.
 * The list, the configuration and the factory are held by reference and must outlive the
 * collection.
 */
#include "persistence/economy/inventory_item_collection.h"

#include <algorithm>
#include <limits>

#include "persistence/economy/inventory_item.h"
#include "persistence/economy/inventory_item_config.h"
#include "persistence/economy/inventory_item_factory.h"

namespace Velmora::Inventory {

namespace {

constexpr std::int64_t Most = std::numeric_limits<std::int32_t>::max();

}  // namespace

InventoryItemCollection::InventoryItemCollection(InventoryItemConfig<void>& config, ItemList& items,
                                                 IInventoryItemFactory& factory)
    : _config(config), _items(items), _factory(factory) {
    std::int64_t total = 0;
    for (const ItemPtr& item : _items) {
        // Null entries and stacks of other kinds stay out of the index too, so they cannot be
        // found by id.
        if (!item || item->Config() != &_config) continue;
        total += item->Count();
        _factory.InjectInstanceItem(*item);
        _itemsById[item->InstanceId] = item;
    }
    // Summed in 64 bits and then clamped, so a saved list with too many units gives the 32-bit
    // maximum instead of wrapping round.
    _itemCount = std::int32_t(std::clamp<std::int64_t>(total, 0, Most));
}

InventoryChanges& InventoryItemCollection::Start(InventoryChanges*& changes, const PlacementText& placement) {
    // Runs before any check, so the caller's pointer is set even on refusal. It also wipes the
    // previous operation's record, which is the same object.
    changes = &_changes.StartRecord(placement);
    return _changes;
}

bool InventoryItemCollection::TotalAllows(std::int64_t count) const {
    // Added in 64 bits: with 2147483600 units held, 47 more reach the maximum exactly and 48 are
    // refused, where a 32-bit sum would overflow.
    const std::int64_t total = std::int64_t(_itemCount) + count;
    if (total > Most) return false;
    // With stacks of 10 and at most 3 of them the limit is 30, so 25 held units leave room for 5
    // but not for 6.
    return _config.MaxCountIsInfinity() || total <= _config.MaxTotalCount();
}

bool InventoryItemCollection::Holds(const ItemPtr& item) const {
    return item && _itemsById.contains(item->InstanceId);
}

bool InventoryItemCollection::TryGetItem(std::string_view instanceId, ItemPtr& item) const {
    auto found = _itemsById.find(std::string(instanceId));
    item = found == _itemsById.end() ? nullptr : found->second;
    return item != nullptr;
}

bool InventoryItemCollection::TryAddItem(const ItemPtr& item, InventoryChanges*& changes,
                                         const PlacementText& placement) {
    InventoryChanges& record = Start(changes, placement);
    if (!item || _itemsById.contains(item->InstanceId) || item->Count() <= 0 ||
        item->Count() > _config.MaxStackSizeOrInfinity() ||
        _items.size() >= std::size_t(_config.MaxStackCountOrInfinity()))
        return false;
    // Keeps the 32-bit addition on the next line from overflowing.
    if (std::int64_t(_itemCount) + item->Count() > Most) return false;
    _itemCount += item->Count();
    _items.push_back(item);
    _itemsById[item->InstanceId] = item;
    record.CommitItemCreated(item);
    return true;
}

bool InventoryItemCollection::TryRemoveItem(const ItemPtr& item, InventoryChanges*& changes,
                                            const PlacementText& placement) {
    InventoryChanges& record = Start(changes, placement);
    if (!item) return false;
    auto found = _itemsById.find(item->InstanceId);
    if (found == _itemsById.end()) return false;
    // A copy of the pointer keeps the stack alive through both erasures, also when `item` refers
    // to an element of the list itself.
    const ItemPtr stack = found->second;
    _itemsById.erase(found);
    _itemCount -= stack->Count();
    if (auto at = std::ranges::find(_items, stack); at != _items.end()) _items.erase(at);
    record.CommitItemDeleted(stack);
    return true;
}

// With a stack size of 10 and stacks of 10 and 7, adding 8 puts 3 into the second stack and the
// factory makes a new one of 5. The record then holds +3 for the changed stack, the created stack
// with 5, and +8 for the kind.
bool InventoryItemCollection::TryIncreaseCount(std::int32_t count, InventoryChanges*& changes,
                                               const PlacementText& placement) {
    InventoryChanges& record = Start(changes, placement);
    if (count < 0 || !TotalAllows(count)) return false;
    _itemCount += count;
    const std::int32_t size = _config.MaxStackSizeOrInfinity();
    // `SetCount` calls listeners, so the walk goes over a copy that stays valid if one of them
    // alters the list.
    for (const ItemPtr& stack : std::vector<ItemPtr>(_items)) {
        if (!stack || stack->Config() != &_config || stack->Count() >= size) continue;
        const std::int32_t added = std::min(count, size - stack->Count());
        stack->SetCount(stack->Count() + added);
        record.CommitItemCountChanged(stack, added);
        count -= added;
        if (count <= 0) return true;
    }
    if (count <= 0) return true;
    _buffer.clear();
    _factory.Create(_config, count, _buffer);
    for (const ItemPtr& stack : _buffer) {
        _items.push_back(stack);
        _itemsById[stack->InstanceId] = stack;
        // Does nothing for a stack the factory has already initialized, since `Initialize` runs
        // its hook once.
        stack->Initialize();
        record.CommitItemCreated(stack);
    }
    _buffer.clear();
    return true;
}

bool InventoryItemCollection::TryIncreaseCount(const ItemPtr& item, std::int32_t count, InventoryChanges*& changes,
                                               const PlacementText& placement) {
    InventoryChanges& record = Start(changes, placement);
    if (count < 0 || !Holds(item) || !TotalAllows(count)) return false;
    // Units never spill into other stacks here: a stack of 7 with a limit of 10 takes 3 more, and
    // a request for 4 is refused whole.
    if (std::int64_t(item->Count()) + count > _config.MaxStackSizeOrInfinity()) return false;
    item->SetCount(item->Count() + count);
    _itemCount += count;
    record.CommitItemCountChanged(item, count);
    return true;
}

bool InventoryItemCollection::TryReduceCount(std::int32_t count, InventoryChanges*& changes,
                                             const PlacementText& placement) {
    InventoryChanges& record = Start(changes, placement);
    // All or nothing: asking for more than the total takes no units at all.
    if (count < 0 || _itemCount - count < 0) return false;
    _itemCount -= count;
    if (_items.empty() || count == 0) return true;
    // Walking backwards by index keeps erasing simple, as only entries already visited shift.
    // Taking 12 from stacks of 10, 10 and 5 removes the last stack and leaves 3 in the second.
    for (std::size_t i = _items.size(); i-- > 0 && count > 0;) {
        // Held by value, because the stack is still recorded after its list entry is erased.
        const ItemPtr stack = _items[i];
        if (!stack || stack->Config() != &_config) continue;
        const std::int32_t taken = std::min(count, stack->Count());
        stack->SetCount(stack->Count() - taken);
        count -= taken;
        if (stack->Count() == 0) {
            _itemsById.erase(stack->InstanceId);
            _items.erase(_items.begin() + std::ptrdiff_t(i));
            record.CommitItemDeleted(stack);
        } else {
            record.CommitItemCountChanged(stack, -taken);
        }
    }
    return true;
}

bool InventoryItemCollection::TryReduceCount(const ItemPtr& item, std::int32_t count, InventoryChanges*& changes,
                                             const PlacementText& placement) {
    InventoryChanges& record = Start(changes, placement);
    if (count < 0 || !Holds(item) || item->Count() < count) return false;
    item->SetCount(item->Count() - count);
    _itemCount -= count;
    record.CommitItemCountChanged(item, -count);
    return true;
}

bool InventoryItemCollection::Clear(InventoryChanges*& changes, const PlacementText& placement) {
    InventoryChanges& record = Start(changes, placement);
    if (_itemCount <= 0) return false;
    // Recorded before the list is emptied, as the list and the index may hold the last references
    // to the stacks.
    for (const ItemPtr& stack : _items)
        if (stack) record.CommitItemDeleted(stack);
    _items.clear();
    _itemsById.clear();
    _itemCount = 0;
    return true;
}

}  // namespace Velmora::Inventory
