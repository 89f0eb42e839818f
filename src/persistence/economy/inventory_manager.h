#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/events/disposable_action.h"
#include "common/initialization/initializable_async.h"
#include "engine/core/exceptions.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "engine/reflect/type.h"
#include "persistence/economy/inventory_item.h"
#include "persistence/economy/inventory_item_collection.h"

namespace Velmora::SaveProgress {
class IProgressManager;
}
namespace Velmora::Configs {
class IConfigProvider;
}

namespace Velmora::Inventory {

class IInventoryItemFactory;

using InventoryChangeEvent = DisposableActions::DisposableAction<const IReadOnlyInventoryChanges*>;

/// The player's items, one collection of stacks per item kind. A successful change marks the save and raises
/// `InventoryChangeAction`, then the event of each item class it touched. `changes` receives the operation's change
/// record: read it before the next inventory operation. A placement names where and why ("garage").
class IInventoryManager {
public:
    virtual ~IInventoryManager() = default;

    /// The event of exactly that item class, made on first request.
    virtual InventoryChangeEvent& GetOrCreateItemTypeChangeAction(const Type& itemType) = 0;
    virtual InventoryChangeEvent& InventoryChangeAction() = 0;
    virtual std::int32_t GetItemCount(InventoryItemConfig<void>& config) = 0;
    virtual bool HasItem(InventoryItemConfig<void>& config) = 0;
    /// Room left under the kind's limits; 2147483647 without limits.
    virtual std::int32_t RemainingToMaxCount(InventoryItemConfig<void>& config) = 0;
    virtual bool IsMaxCount(InventoryItemConfig<void>& config) = 0;
    virtual ItemPtr GetItemByInstanceId(std::string_view instanceId) = 0;
    /// The first stack of a kind whose collection is loaded already.
    virtual ItemPtr GetItemByConfigId(std::string_view configId) = 0;
    virtual ItemPtr GetItemByConfig(InventoryItemConfig<void>& config) = 0;
    /// The kind's live collection.
    virtual const InventoryItemCollection& GetItemsByConfig(InventoryItemConfig<void>& config) = 0;
    /// Every stack of the kinds whose item class is exactly that class, at the time of the call.
    virtual std::vector<ItemPtr> GetItemsByType(const Type& itemType) = 0;
    virtual bool TryAddItem(const ItemPtr& item, const IReadOnlyInventoryChanges*& changes,
                            const PlacementText& placement = {}) = 0;
    virtual bool TryRemoveItem(const ItemPtr& item, const IReadOnlyInventoryChanges*& changes,
                               const PlacementText& placement = {}) = 0;
    virtual bool TryRemoveAllItemsByConfig(InventoryItemConfig<void>& config, const IReadOnlyInventoryChanges*& changes,
                                           const PlacementText& placement = {}) = 0;
    virtual bool TryRemoveItemsRange(const std::vector<ItemPtr>& items, const IReadOnlyInventoryChanges*& changes,
                                     const PlacementText& placement = {}) = 0;
    virtual bool TryIncreaseCount(InventoryItemConfig<void>& config, std::int32_t count,
                                  const IReadOnlyInventoryChanges*& changes, const PlacementText& placement = {}) = 0;
    virtual bool TryIncreaseCount(const ItemPtr& item, std::int32_t count, const IReadOnlyInventoryChanges*& changes,
                                  const PlacementText& placement = {}) = 0;
    virtual bool TryReduceCount(InventoryItemConfig<void>& config, std::int32_t count,
                                const IReadOnlyInventoryChanges*& changes, const PlacementText& placement = {}) = 0;
    virtual bool TryReduceCount(const ItemPtr& item, std::int32_t count, const IReadOnlyInventoryChanges*& changes,
                                const PlacementText& placement = {}) = 0;
    /// Empties every collection; marks the save and raises the events even when nothing was there.
    virtual void Clear(const IReadOnlyInventoryChanges*& changes, const PlacementText& placement = {}) = 0;
    /// New stacks, not yet in the inventory: add each with `TryAddItem`.
    virtual void Create(InventoryItemConfig<void>& config, std::int32_t count, std::vector<ItemPtr>& buffer) = 0;
    virtual void SetDirty() = 0;
    /// Every stack, kinds in the order they were loaded.
    virtual std::vector<ItemPtr> GetAllItems() = 0;

    template <class T>
    InventoryChangeEvent& GetOrCreateItemTypeChangeAction() {
        return GetOrCreateItemTypeChangeAction(TypeOf<T>());
    }
    /// `InvalidCastException` when the stack is not a T.
    template <class T>
    bool TryGetItemByInstanceId(std::string_view instanceId, std::shared_ptr<T>& item) {
        return As(GetItemByInstanceId(instanceId), item);
    }
    template <class T>
    bool TryGetItemByConfigId(std::string_view configId, std::shared_ptr<T>& item) {
        return As(GetItemByConfigId(configId), item);
    }
    template <class T>
    bool TryGetItemByConfig(InventoryItemConfig<void>& config, std::shared_ptr<T>& item) {
        return As(GetItemByConfig(config), item);
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetItemsByType() {
        std::vector<std::shared_ptr<T>> items;
        for (const ItemPtr& item : GetItemsByType(TypeOf<T>()))
            if (auto typed = std::dynamic_pointer_cast<T>(item)) items.push_back(std::move(typed));
        return items;
    }

private:
    template <class T>
    static bool As(ItemPtr found, std::shared_ptr<T>& item) {
        item = nullptr;
        if (!found) return false;
        item = std::dynamic_pointer_cast<T>(found);
        if (!item) throw InvalidCastException("the stack " + found->InstanceId + " is not a " + TypeOf<T>().Name());
        return true;
    }
};

/// Keeps the inventory as one saved record under "Inventory", whose lists are the collections' own.
class InventoryManager final : public Object, public IInventoryManager, public IInitializableAsync {
public:
    static constexpr const char* SaveKey = "Inventory";

    /// The saved record: the stacks of each item kind by config id.
    class PersistentData final : public Object {
    public:
        std::map<std::string, ItemList> Collections;

        class Migrator;

        BOOST_DESCRIBE_CLASS(PersistentData, (Object), (Collections), (), ())
    };

    InventoryManager();
    ~InventoryManager() override;

    void Inject(Injector& inject) override;
    /// Takes the saved record and loads the collection of every kind it names that the configs know; lists of kinds
    /// they don't know stay in the record as they are.
    Task<> Initialize() override;

    using IInventoryManager::GetItemsByType;
    using IInventoryManager::GetOrCreateItemTypeChangeAction;

    InventoryChangeEvent& GetOrCreateItemTypeChangeAction(const Type& itemType) override;
    InventoryChangeEvent& InventoryChangeAction() override { return _inventoryChangeAction; }
    std::int32_t GetItemCount(InventoryItemConfig<void>& config) override;
    bool HasItem(InventoryItemConfig<void>& config) override;
    std::int32_t RemainingToMaxCount(InventoryItemConfig<void>& config) override;
    bool IsMaxCount(InventoryItemConfig<void>& config) override;
    ItemPtr GetItemByInstanceId(std::string_view instanceId) override;
    ItemPtr GetItemByConfigId(std::string_view configId) override;
    ItemPtr GetItemByConfig(InventoryItemConfig<void>& config) override;
    const InventoryItemCollection& GetItemsByConfig(InventoryItemConfig<void>& config) override;
    std::vector<ItemPtr> GetItemsByType(const Type& itemType) override;
    bool TryAddItem(const ItemPtr& item, const IReadOnlyInventoryChanges*& changes,
                    const PlacementText& placement = {}) override;
    bool TryRemoveItem(const ItemPtr& item, const IReadOnlyInventoryChanges*& changes,
                       const PlacementText& placement = {}) override;
    bool TryRemoveAllItemsByConfig(InventoryItemConfig<void>& config, const IReadOnlyInventoryChanges*& changes,
                                   const PlacementText& placement = {}) override;
    bool TryRemoveItemsRange(const std::vector<ItemPtr>& items, const IReadOnlyInventoryChanges*& changes,
                             const PlacementText& placement = {}) override;
    bool TryIncreaseCount(InventoryItemConfig<void>& config, std::int32_t count,
                          const IReadOnlyInventoryChanges*& changes, const PlacementText& placement = {}) override;
    bool TryIncreaseCount(const ItemPtr& item, std::int32_t count, const IReadOnlyInventoryChanges*& changes,
                          const PlacementText& placement = {}) override;
    bool TryReduceCount(InventoryItemConfig<void>& config, std::int32_t count,
                        const IReadOnlyInventoryChanges*& changes, const PlacementText& placement = {}) override;
    bool TryReduceCount(const ItemPtr& item, std::int32_t count, const IReadOnlyInventoryChanges*& changes,
                        const PlacementText& placement = {}) override;
    void Clear(const IReadOnlyInventoryChanges*& changes, const PlacementText& placement = {}) override;
    void Create(InventoryItemConfig<void>& config, std::int32_t count, std::vector<ItemPtr>& buffer) override;
    void SetDirty() override;
    std::vector<ItemPtr> GetAllItems() override;

private:
    InventoryItemCollection& GetCollection(InventoryItemConfig<void>& config);
    /// Indexes what a change made and forgets what it removed.
    void UpdateIndex(const IReadOnlyInventoryChanges& changes, InventoryItemCollection& collection);
    using ItemCountChange = bool (InventoryItemCollection::*)(const ItemPtr&, std::int32_t, InventoryChanges*&,
                                                              const PlacementText&);
    /// One item's count changed in its own collection; an item without a configuration changes nothing.
    bool ChangeItemCount(ItemCountChange change, const ItemPtr& item, std::int32_t count,
                         const IReadOnlyInventoryChanges*& changes, const PlacementText& placement);
    /// After a successful change of one collection.
    bool Changed(bool succeeded, InventoryChanges* record, InventoryItemCollection& collection,
                 const IReadOnlyInventoryChanges*& changes);
    void RaiseEvents(const IReadOnlyInventoryChanges& changes);

    SaveProgress::IProgressManager* _progressManager = nullptr;
    Configs::IConfigProvider* _configProvider = nullptr;
    IInventoryItemFactory* _itemFactory = nullptr;
    InventoryChangeEvent _inventoryChangeAction;
    /// A throw-away record until `Initialize` takes the saved one.
    std::shared_ptr<PersistentData> _record;
    /// In the order they were loaded.
    std::vector<std::unique_ptr<InventoryItemCollection>> _collections;
    std::unordered_map<std::string, InventoryItemCollection*> _collectionsByConfigId;
    std::unordered_map<std::string, InventoryItemCollection*> _collectionsByInstanceId;
    std::unordered_map<const Type*, std::vector<InventoryItemCollection*>> _collectionsByItemType;
    std::unordered_map<const Type*, std::unique_ptr<InventoryChangeEvent>> _itemTypeActions;
    InventoryChanges _changes;
};

}  // namespace Velmora::Inventory
