#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/events/disposable_action.h"
#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "persistence/economy/currency_amount.h"
#include "persistence/economy/placement.h"

class IMergeAnalytics;
class InventoryMergeItemReward;
namespace Analytics {
class IGameAnalytics;
}
namespace Data::Items {
class IMergeItemConfig;
}
namespace Data::Merge {
class MergeData;
}
namespace Game::Audio {
class AudioTrack;
class IAudioManager;
}  // namespace Game::Audio
namespace Velmora::Configs {
class IConfigProvider;
}
namespace Velmora::Currency {
class IWalletManager;
}
namespace Velmora::Inventory {
class IInventoryManager;
template <class TConfig>
class InventoryItem;
}  // namespace Velmora::Inventory
namespace Velmora::SaveProgress {
class IProgressManager;
}

namespace Controllers::Merge {

class Cell;
class MergeManagerSaveData;

/// The merge board's rules: buying, merging, swapping, selling and what the field holds. Refusals answer false or
/// nothing and log why; nothing throws.
class IMergeManager {
public:
    using MergeItemEvent = Velmora::DisposableActions::DisposableAction<const Data::Items::IMergeItemConfig*>;
    using SellEvent = Velmora::DisposableActions::DisposableAction<Velmora::Currency::CurrencyAmount>;

    virtual ~IMergeManager() = default;

    /// After a merge, with the new item's kind.
    virtual MergeItemEvent& OnMergeItem() = 0;
    virtual Velmora::DisposableActions::DisposableAction<>& OnMergeSwap() = 0;
    /// After a sale, with the next buy price at the time of the sale.
    virtual SellEvent& OnSellItem() = 0;
    /// After an item was put on the field, bought or received.
    virtual Velmora::DisposableActions::DisposableAction<>& OnBuyItem() = 0;
    /// `InvalidOperationException` before start-up.
    virtual const Data::Merge::MergeData& Config() const = 0;
    /// One item of a random kind of the lowest level on the field (1 on an empty field); none without such a kind.
    virtual std::shared_ptr<InventoryMergeItemReward> GetRandomMergeItemReward(
        const Velmora::Analytics::PlacementPtr& placement) = 0;
    /// Puts one item on the field. `itemConfig` none draws a kind; `slotNum` -1 takes a random empty open cell;
    /// an empty `itemAction` reports "get_ad" for a free item and "get_soft" for a bought one.
    virtual bool TryBuyMergeItem(bool isFree, const Data::Items::IMergeItemConfig* itemConfig, int slotNum,
                                 const std::string& itemAction) = 0;
    /// The price of the next purchase.
    virtual Velmora::Currency::CurrencyAmount GetNextItemPrice() const = 0;
    /// The price of the next `count` purchases together.
    virtual Velmora::Currency::CurrencyAmount GetNextItemPrice(int count) const = 0;
    virtual bool IsCanMerge(const Cell& toCell, const Cell& fromCell) = 0;
    /// The new item stays in the equipment row when either cell is in it.
    virtual bool TryMerge(Cell& toCell, Cell& fromCell) = 0;
    /// Whether `toCell` takes a drop from `fromCell` as a swap or a move.
    virtual bool IsCanSwap(const Cell& toCell, const Cell& fromCell) = 0;
    virtual bool TrySwap(Cell& toCell, Cell& fromCell) = 0;
    /// Pays half the next buy price and removes the item.
    virtual void SaleItem(Cell& cell) = 0;
    /// Sells every field item.
    virtual void ClearAllCells() = 0;
    /// A free item in every empty open field cell.
    virtual void FillAllCells() = 0;
    /// A free item of the kind with that merge id; nothing for an id no kind has.
    virtual void CreateItemForConfigId(std::string_view itemConfigId) = 0;
    /// `OutOfRangeException` outside the field.
    virtual Cell& GetMergeCellByIndex(int index) = 0;
    /// `OutOfRangeException` outside the equipment row.
    virtual Cell& GetInventoryCellByIndex(int index) = 0;
    virtual int GetCountCellsWithItems() const = 0;
    /// No empty field cell; locked cells count only with `includeLocked`.
    virtual bool IsFullField(bool includeLocked) const = 0;
    /// The kinds in the equipment row, in cell order.
    virtual std::vector<const Data::Items::IMergeItemConfig*> GetEquipItems() = 0;
    /// The kinds on the field, in cell order.
    virtual std::vector<const Data::Items::IMergeItemConfig*> GetItemsInField() = 0;
    virtual int GetUnlockCellAdShowedCount(int slotIndex) = 0;
    /// Adds one ad towards opening that field cell, saves and answers the new count.
    virtual int IncrementUnlockCellAdShowedCount(int slotIndex) = 0;
};

/// The merge board's rules service. Buying costs cash from the wallet "meta"; a bought or received item lands in a
/// random empty open field cell; two items of one kind merge into the next level; any item sells for half the
/// next buy price. Saves the board whole under "MergeManagerSaveData" after every change.
class MergeManager final : public Object, public IMergeManager, public IInitializableAsync {
public:
    void Inject(Injector& inject) override;
    /// Takes the configuration and the saved board: builds it the first time, reads the old ad counters once and
    /// empties cells whose item is gone. Done before it returns.
    Task<> Initialize() override;

    MergeItemEvent& OnMergeItem() override { return _onMergeItem; }
    Velmora::DisposableActions::DisposableAction<>& OnMergeSwap() override { return _onMergeSwap; }
    SellEvent& OnSellItem() override { return _onSellItem; }
    Velmora::DisposableActions::DisposableAction<>& OnBuyItem() override { return _onBuyItem; }
    const Data::Merge::MergeData& Config() const override;
    std::shared_ptr<InventoryMergeItemReward> GetRandomMergeItemReward(
        const Velmora::Analytics::PlacementPtr& placement) override;
    bool TryBuyMergeItem(bool isFree, const Data::Items::IMergeItemConfig* itemConfig, int slotNum,
                         const std::string& itemAction) override;
    Velmora::Currency::CurrencyAmount GetNextItemPrice() const override;
    Velmora::Currency::CurrencyAmount GetNextItemPrice(int count) const override;
    bool IsCanMerge(const Cell& toCell, const Cell& fromCell) override;
    bool TryMerge(Cell& toCell, Cell& fromCell) override;
    bool IsCanSwap(const Cell& toCell, const Cell& fromCell) override;
    bool TrySwap(Cell& toCell, Cell& fromCell) override;
    void SaleItem(Cell& cell) override;
    void ClearAllCells() override;
    void FillAllCells() override;
    void CreateItemForConfigId(std::string_view itemConfigId) override;
    Cell& GetMergeCellByIndex(int index) override;
    Cell& GetInventoryCellByIndex(int index) override;
    int GetCountCellsWithItems() const override;
    bool IsFullField(bool includeLocked) const override;
    std::vector<const Data::Items::IMergeItemConfig*> GetEquipItems() override;
    std::vector<const Data::Items::IMergeItemConfig*> GetItemsInField() override;
    int GetUnlockCellAdShowedCount(int slotIndex) override;
    int IncrementUnlockCellAdShowedCount(int slotIndex) override;

private:
    using ItemPtr = std::shared_ptr<Velmora::Inventory::InventoryItem<void>>;

    /// What the merge analytics hears of the first item of a merge.
    struct RecordedMergeItem {
        std::string ItemId;
        std::string ItemType;
        std::string Rarity;
        int ItemLevel = 0;
    };

    void ImportLegacyAdCounts();
    void CleanStaleCells(std::vector<std::shared_ptr<Cell>>& cells);
    int GetEmptyCellIndex() const;
    const Data::Items::IMergeItemConfig* GetCreateItemConfig() const;
    const Data::Items::IMergeItemConfig* NextLevelConfig(const Data::Items::IMergeItemConfig& config) const;
    ItemPtr CreateItem(const Data::Items::IMergeItemConfig& config);
    ItemPtr FindItem(const Cell& cell) const;
    /// The kinds of the cars in `cells`, in their order; a cell whose item is gone is logged and left out.
    std::vector<const Data::Items::IMergeItemConfig*> ConfigsIn(const std::vector<std::shared_ptr<Cell>>& cells) const;
    bool InRange(const Cell& cell) const;
    std::string FieldDescription() const;
    void ReportItemAction(const std::string& action, const Data::Items::IMergeItemConfig& config);
    void PlayOnce(Game::Audio::AudioTrack* track);
    void Save();
    MergeManagerSaveData& Board() const;

    Velmora::Inventory::IInventoryManager* _inventoryManager = nullptr;
    Velmora::SaveProgress::IProgressManager* _progressManager = nullptr;
    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    IMergeAnalytics* _mergeAnalytics = nullptr;
    Velmora::Currency::IWalletManager* _walletManager = nullptr;
    Game::Audio::IAudioManager* _audioManager = nullptr;
    Analytics::IGameAnalytics* _gameAnalytics = nullptr;

    const Data::Merge::MergeData* _config = nullptr;
    std::vector<const Data::Items::IMergeItemConfig*> _mergeItemConfigs;
    std::shared_ptr<MergeManagerSaveData> _saveData;
    RecordedMergeItem _recordedMergeItem;
    MergeItemEvent _onMergeItem;
    Velmora::DisposableActions::DisposableAction<> _onMergeSwap;
    SellEvent _onSellItem;
    Velmora::DisposableActions::DisposableAction<> _onBuyItem;
};

}  // namespace Controllers::Merge
