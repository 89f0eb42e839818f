/*
 * Keeps the player's stacks in one collection per item kind, over the lists of a saved record.
 * GetCollection builds a collection on first request and enters it in lookup maps by config id,
 * instance id and item class. The collections carry out the changes to stacks and counts; after a
 * success the manager updates the instance index, marks the save and raises the events, in that
 * order. Initialize swaps the record and drops the collections built before it, so references to
 * those must not be kept across it.
 */
#include "persistence/economy/inventory_manager.h"

#include <limits>
#include <unordered_set>

#include "engine/inject/injector.h"
#include "persistence/economy/inventory_item_config.h"
#include "persistence/economy/inventory_item_factory.h"
#include "persistence/save/progress_interfaces.h"
#include "services/configs/config_provider.h"

namespace Velmora::Inventory {

// GetCollection dereferences the record, so there has to be one even before Initialize.
InventoryManager::InventoryManager() : _record(std::make_shared<PersistentData>()) {}

InventoryManager::~InventoryManager() = default;

// GetCollection dereferences the item factory and Initialize the other two, so this has to run
// before either.
void InventoryManager::Inject(Injector& inject) {
    inject(_progressManager, _configProvider, _itemFactory);
}

Task<> InventoryManager::Initialize() {
    _record = _progressManager->GetOrCreateValue<PersistentData>(SaveKey);
    // Collections made over the throw-away record before now are not the player's.
    _collectionsByConfigId.clear();
    _collectionsByInstanceId.clear();
    _collectionsByItemType.clear();
    // The three maps hold raw pointers to the collections owned here, so they are emptied together
    // with it.
    _collections.clear();
    // The record's map is sorted by config id, so saved kinds load in that order. An id that
    // resolves to no item config fails the cast and is passed over. GetCollection indexes the same
    // map during the walk, which std::map tolerates because inserting leaves its iterators valid.
    for (const auto& [configId, items] : _record->Collections)
        if (auto* config = dynamic_cast<InventoryItemConfig<void>*>(_configProvider->TryGet(configId)))
            GetCollection(*config);
    return CompletedTask();
}

// Finds the kind's collection or builds it from the record. Queries such as GetItemCount come
// through here too, and a list added on the way does not mark the save.
InventoryItemCollection& InventoryManager::GetCollection(InventoryItemConfig<void>& config) {
    const std::string& id = config.IdText();
    if (auto found = _collectionsByConfigId.find(id); found != _collectionsByConfigId.end()) return *found->second;
    // Asking about a kind gives it a list in the record, also when nothing is added.
    ItemList& items = _record->Collections[id];
    // A stack whose kind did not resolve when it was read belongs to the list it is in.
    for (const ItemPtr& item : items)
        if (item && !item->Config()) item->SetConfig(&config);
    // Both references taken here last: std::map does not move its values when other kinds are
    // added, and the unique_ptr keeps the collection in place when the vector grows.
    auto& collection =
        *_collections.emplace_back(std::make_unique<InventoryItemCollection>(config, items, *_itemFactory));
    _collectionsByConfigId.emplace(id, &collection);
    // Stacks already in the record must be indexed here, because UpdateIndex sees only later
    // changes. If two stacks share an instance id, emplace keeps the first.
    for (const ItemPtr& item : items)
        if (item) _collectionsByInstanceId.emplace(item->InstanceId, &collection);
    // Several kinds can share an item class, so each class maps to a list of collections. The key
    // is the address of the Type, which makes the match exact.
    _collectionsByItemType[&config.ItemType()].push_back(&collection);
    return collection;
}

// Events are not removed while the manager lives, so a caller may hold on to the returned
// reference.
InventoryChangeEvent& InventoryManager::GetOrCreateItemTypeChangeAction(const Type& itemType) {
    auto& action = _itemTypeActions[&itemType];
    if (!action) action = std::make_unique<InventoryChangeEvent>();
    return *action;
}

std::int32_t InventoryManager::GetItemCount(InventoryItemConfig<void>& config) {
    return GetCollection(config).ItemCount();
}

bool InventoryManager::HasItem(InventoryItemConfig<void>& config) {
    return GetItemCount(config) > 0;
}

// With a maximum of 10, a count of 7 leaves 3 and a count of 12 gives -2. The result can therefore
// be negative and is not clamped.
std::int32_t InventoryManager::RemainingToMaxCount(InventoryItemConfig<void>& config) {
    if (config.MaxCountIsInfinity()) return std::numeric_limits<std::int32_t>::max();
    return config.MaxTotalCount() - GetItemCount(config);
}

// Compares with <= rather than == so that a kind already over its maximum also counts as full.
bool InventoryManager::IsMaxCount(InventoryItemConfig<void>& config) {
    return RemainingToMaxCount(config) <= 0;
}

// Works in two steps: the index names the collection, then the collection finds the stack. Stacks
// in record lists without a loaded collection are not found.
ItemPtr InventoryManager::GetItemByInstanceId(std::string_view instanceId) {
    auto found = _collectionsByInstanceId.find(std::string(instanceId));
    if (found == _collectionsByInstanceId.end()) return nullptr;
    ItemPtr item;
    found->second->TryGetItem(instanceId, item);
    return item;
}

// An id alone is not enough to build a collection, so a kind not loaded yet gives null and the
// record stays as it is. GetItemByConfig would load the kind instead.
ItemPtr InventoryManager::GetItemByConfigId(std::string_view configId) {
    auto found = _collectionsByConfigId.find(std::string(configId));
    if (found == _collectionsByConfigId.end() || found->second->Count() == 0) return nullptr;
    return found->second->Items().front();
}

ItemPtr InventoryManager::GetItemByConfig(InventoryItemConfig<void>& config) {
    const InventoryItemCollection& collection = GetCollection(config);
    return collection.Count() == 0 ? nullptr : collection.Items().front();
}

const InventoryItemCollection& InventoryManager::GetItemsByConfig(InventoryItemConfig<void>& config) {
    return GetCollection(config);
}

// Returns a new vector, so a caller can remove stacks from the inventory while walking the result.
std::vector<ItemPtr> InventoryManager::GetItemsByType(const Type& itemType) {
    std::vector<ItemPtr> items;
    auto found = _collectionsByItemType.find(&itemType);
    if (found == _collectionsByItemType.end()) return items;
    for (InventoryItemCollection* collection : found->second)
        for (const ItemPtr& item : *collection) items.push_back(item);
    return items;
}

// Deletions come second, so a stack listed as both created and deleted ends up out of the index.
void InventoryManager::UpdateIndex(const IReadOnlyInventoryChanges& changes, InventoryItemCollection& collection) {
    for (const ItemPtr& item : changes.CreatedItems()) _collectionsByInstanceId.emplace(item->InstanceId, &collection);
    for (const ItemPtr& item : changes.DeletedItems()) _collectionsByInstanceId.erase(item->InstanceId);
}

bool InventoryManager::Changed(bool succeeded, InventoryChanges* record, InventoryItemCollection& collection,
                               const IReadOnlyInventoryChanges*& changes) {
    // Handed out before the success test, so a failed operation sets the caller's pointer too.
    changes = record;
    if (!succeeded) return false;
    // The index and the save mark come before the events, so a listener that looks up a new stack
    // by instance id finds it.
    UpdateIndex(*record, collection);
    SetDirty();
    RaiseEvents(*record);
    return true;
}

bool InventoryManager::TryAddItem(const ItemPtr& item, const IReadOnlyInventoryChanges*& changes,
                                  const PlacementText& placement) {
    // Without a config there is no collection to ask. The manager starts a record of its own so
    // that the caller still gets one to read.
    if (!item || !item->Config()) {
        changes = &_changes.StartRecord(placement);
        return false;
    }
    InventoryItemCollection& collection = GetCollection(*item->Config());
    InventoryChanges* record = nullptr;
    return Changed(collection.TryAddItem(item, record, placement), record, collection, changes);
}

bool InventoryManager::TryRemoveItem(const ItemPtr& item, const IReadOnlyInventoryChanges*& changes,
                                     const PlacementText& placement) {
    if (!item || !item->Config()) {
        changes = &_changes.StartRecord(placement);
        return false;
    }
    InventoryItemCollection& collection = GetCollection(*item->Config());
    InventoryChanges* record = nullptr;
    return Changed(collection.TryRemoveItem(item, record, placement), record, collection, changes);
}

bool InventoryManager::TryRemoveAllItemsByConfig(InventoryItemConfig<void>& config,
                                                 const IReadOnlyInventoryChanges*& changes,
                                                 const PlacementText& placement) {
    InventoryItemCollection& collection = GetCollection(config);
    InventoryChanges* record = nullptr;
    return Changed(collection.Clear(record, placement), record, collection, changes);
}

// Removes what it can and returns true if at least one stack went. The whole batch marks the save
// once and raises one round of events with the merged record.
bool InventoryManager::TryRemoveItemsRange(const std::vector<ItemPtr>& items, const IReadOnlyInventoryChanges*& changes,
                                           const PlacementText& placement) {
    InventoryChanges& merged = _changes.StartRecord(placement);
    changes = &merged;
    // Kinds in the order they first appear, stacks in the order given.
    std::vector<std::pair<InventoryItemConfig<void>*, std::vector<ItemPtr>>> groups;
    for (const ItemPtr& item : items) {
        if (!item || !item->Config()) continue;
        // For stacks A1, B1, A2 of kinds A and B the groups become A: A1, A2 and B: B1. The search
        // is linear, which keeps the kinds in order of first appearance.
        auto group = std::ranges::find(groups, item->Config(), [](const auto& each) { return each.first; });
        // Inserting can reallocate the vector, so the iterator is taken again from insert.
        if (group == groups.end()) group = groups.insert(groups.end(), {item->Config(), {}});
        group->second.push_back(item);
    }
    bool removed = false;
    for (const auto& [config, stacks] : groups) {
        InventoryItemCollection& collection = GetCollection(*config);
        for (const ItemPtr& item : stacks) {
            InventoryChanges* record = nullptr;
            // A stack the collection refuses is skipped and does not stop the rest.
            if (!collection.TryRemoveItem(item, record, placement)) continue;
            UpdateIndex(*record, collection);
            merged.Merge(*record);
            removed = true;
        }
    }
    if (!removed) return false;
    SetDirty();
    RaiseEvents(merged);
    return true;
}

bool InventoryManager::TryIncreaseCount(InventoryItemConfig<void>& config, std::int32_t count,
                                        const IReadOnlyInventoryChanges*& changes, const PlacementText& placement) {
    InventoryItemCollection& collection = GetCollection(config);
    InventoryChanges* record = nullptr;
    return Changed(collection.TryIncreaseCount(count, record, placement), record, collection, changes);
}

bool InventoryManager::TryIncreaseCount(const ItemPtr& item, std::int32_t count,
                                        const IReadOnlyInventoryChanges*& changes, const PlacementText& placement) {
    // InventoryItemCollection overloads this name; the ItemCountChange parameter type selects the
    // overload that takes an item.
    return ChangeItemCount(&InventoryItemCollection::TryIncreaseCount, item, count, changes, placement);
}

bool InventoryManager::TryReduceCount(InventoryItemConfig<void>& config, std::int32_t count,
                                      const IReadOnlyInventoryChanges*& changes, const PlacementText& placement) {
    InventoryItemCollection& collection = GetCollection(config);
    InventoryChanges* record = nullptr;
    return Changed(collection.TryReduceCount(count, record, placement), record, collection, changes);
}

bool InventoryManager::TryReduceCount(const ItemPtr& item, std::int32_t count,
                                      const IReadOnlyInventoryChanges*& changes, const PlacementText& placement) {
    return ChangeItemCount(&InventoryItemCollection::TryReduceCount, item, count, changes, placement);
}

// Shared body of the two per-item count changes, which differ only in the collection method passed
// as `change`.
bool InventoryManager::ChangeItemCount(ItemCountChange change, const ItemPtr& item, std::int32_t count,
                                       const IReadOnlyInventoryChanges*& changes, const PlacementText& placement) {
    if (!item || !item->Config()) {
        changes = &_changes.StartRecord(placement);
        return false;
    }
    InventoryItemCollection& collection = GetCollection(*item->Config());
    InventoryChanges* record = nullptr;
    return Changed((collection.*change)(item, count, record, placement), record, collection, changes);
}

void InventoryManager::Clear(const IReadOnlyInventoryChanges*& changes, const PlacementText& placement) {
    InventoryChanges& merged = _changes.StartRecord(placement);
    changes = &merged;
    // Covers loaded collections only; record lists whose kind the configs do not know keep their
    // stacks.
    for (const auto& collection : _collections) {
        InventoryChanges* record = nullptr;
        if (!collection->Clear(record, placement)) continue;
        UpdateIndex(*record, *collection);
        merged.Merge(*record);
    }
    SetDirty();
    // If nothing was removed, the record lists no items, so only the general event fires and no
    // item class event does.
    RaiseEvents(merged);
}

void InventoryManager::Create(InventoryItemConfig<void>& config, std::int32_t count, std::vector<ItemPtr>& buffer) {
    _itemFactory->Create(config, count, buffer);
}

void InventoryManager::SetDirty() {
    // The pointer is null until Inject, and a change made before then has no save to mark.
    if (_progressManager) _progressManager->SetDirty(SaveKey);
}

std::vector<ItemPtr> InventoryManager::GetAllItems() {
    std::vector<ItemPtr> items;
    for (const auto& collection : _collections)
        for (const ItemPtr& item : *collection) items.push_back(item);
    return items;
}

// Calls the general event first, then the event of each touched item class that has one. Listeners
// of a class get the whole record, including items of other classes.
void InventoryManager::RaiseEvents(const IReadOnlyInventoryChanges& changes) {
    _inventoryChangeAction.Invoke(&changes);
    if (_itemTypeActions.empty()) return;
    // Exact classes only: a listener of a base class does not hear its subclasses.
    std::unordered_set<const Type*> types;
    // The set gives one call per class: two created stacks and one changed stack of the same class
    // invoke its event once. The order between classes is unspecified.
    for (const ItemPtr& item : changes.CreatedItems()) types.insert(&item->GetType());
    for (const auto& [item, difference] : changes.ChangedItems()) types.insert(&item->GetType());
    for (const ItemPtr& item : changes.DeletedItems()) types.insert(&item->GetType());
    for (const Type* type : types)
        if (auto found = _itemTypeActions.find(type); found != _itemTypeActions.end()) found->second->Invoke(&changes);
}

}  // namespace Velmora::Inventory
