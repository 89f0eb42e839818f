/*
 * Runs the merge board: buying, merging, swapping and selling items that live in the inventory,
 * while the board's cells hold only their instance ids. `Initialize` has to find a configuration
 * first, since `Config` and `Board` throw until then. A change updates wallet, inventory and cells
 * before `Save`, and the manager's own event follows the save, so its listeners see a finished
 * board. A kind is seen from two sides, as an inventory configuration and as an
 * `IMergeItemConfig`, and the helpers at the top cast between them.
 */
#include "collection/merge/merge_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "collection/merge/cell.h"
#include "collection/merge/inventory_merge_item_reward.h"
#include "collection/merge/merge_analytics.h"
#include "collection/merge/merge_data.h"
#include "collection/merge/merge_item_config.h"
#include "collection/merge/merge_manager_save_data.h"
#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/inject/injector.h"
#include "monetization/analytics/game_analytics_interfaces.h"
#include "persistence/economy/inventory_item_config.h"
#include "persistence/economy/inventory_manager.h"
#include "persistence/economy/wallet.h"
#include "persistence/economy/wallet_manager.h"
#include "persistence/save/progress_interfaces.h"
#include "services/audio/audio_manager.h"
#include "services/audio/audio_track.h"
#include "services/configs/config_provider.h"

namespace Controllers::Merge {

namespace {

using Data::Items::IMergeItemConfig;
using Velmora::Analytics::Placement;

constexpr const char* Wallet = "meta";
constexpr const char* Place = "merge_window";
// The braces take the field cell's index: cell 3 is read from "unlock_cell_3_showed".
constexpr const char* LegacyAdCountKey = "unlock_cell_{}_showed";

// True for an empty text too, since no character fails the test. The range from tab to carriage
// return covers the line breaks and the vertical tab.
bool IsBlank(const std::string& text) {
    return std::ranges::all_of(text, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

// A cast across to the other base of the same object, so it needs the run-time type; null when the
// kind has no inventory side or `config` is null.
const Velmora::Inventory::InventoryItemConfig<void>* AsItemConfig(const IMergeItemConfig* config) {
    return dynamic_cast<const Velmora::Inventory::InventoryItemConfig<void>*>(config);
}

// Null for a missing item, for an item without a configuration and for a kind that does not belong
// on the board, so callers need one check for all three.
const IMergeItemConfig* MergeConfigOf(const std::shared_ptr<Velmora::Inventory::InventoryItem<void>>& item) {
    return item ? dynamic_cast<const IMergeItemConfig*>(item->Config()) : nullptr;
}

// For polymorphic types `typeid` of a reference gives the object's real class, not the declared
// `T`; a base and its subclass therefore count as different.
template <class T>
bool SameClass(const T& a, const T& b) {
    return typeid(a) == typeid(b);
}

// Either text may carry the mark, and it must match exactly.
bool IsFreePassPlacement(const Velmora::Analytics::PlacementPtr& placement) {
    if (!placement) return false;
    for (const std::string* text : {&placement->Place, &placement->Reason})
        if (*text == "free_pass_reward" || *text == "free_pass") return true;
    return false;
}

}  // namespace

void MergeManager::Inject(Injector& inject) {
    inject(_inventoryManager, _progressManager, _configProvider, _mergeAnalytics, _walletManager, _gameAnalytics);
    // Without a sound service the board plays silently.
    inject.Optional(_audioManager);
}

// Finishes without waiting for anything. The order matters: the cells must exist before the ad
// counts are imported and before stale ids are cleaned. Without a configuration `_saveData` stays
// null as well, so later board calls throw.
Task<> MergeManager::Initialize() {
    _config = _configProvider->TryGet<Data::Merge::MergeData>();
    if (!_config) {
        Log::Error("[MergeManager] The merge board has no configuration.");
        return CompletedTask();
    }
    const auto& configs = _config->MergeItemConfigs();
    _mergeItemConfigs.assign(configs.begin(), configs.end());
    _saveData = _progressManager->GetOrCreateValue<MergeManagerSaveData>(MergeManagerSaveData::SAVE_KEY);
    // The cells are built from the configuration only once; later starts use the saved ones, even
    // if the configured field has changed.
    if (!_saveData->IsInitCompleted) {
        _saveData->Init(*_config);
        Save();
    }
    if (!_saveData->MigratedFromPlayerPrefs) ImportLegacyAdCounts();
    CleanStaleCells(_saveData->FieldCells);
    CleanStaleCells(_saveData->InventoryCells);
    return CompletedTask();
}

// Copies the per-cell ad counts from the device preferences into the save data. The flag set at
// the end makes this happen once, so that old preferences cannot overwrite counts that have grown
// since.
void MergeManager::ImportLegacyAdCounts() {
    const int cells = _config->SizeField().x * _config->SizeField().y;
    std::vector<int>& counts = _saveData->UnlockCellAdShowedCounts;
    // Only ever lengthened, so saved counts beyond the configured field survive. A field of 4 by 3
    // needs 12 entries, for cells 0 to 11.
    if (int(counts.size()) < cells) counts.resize(std::size_t(cells));
    const IPreferences& preferences = Device::Preferences();
    for (int i = 0; i < cells; i++) {
        const std::string key = fmt::format(LegacyAdCountKey, i);
        // A cell without a key keeps the count it has, and a negative stored value becomes 0.
        if (preferences.HasKey(key)) counts[std::size_t(i)] = std::max(0, preferences.GetInt(key));
    }
    _saveData->MigratedFromPlayerPrefs = true;
    Save();
}

// Empties cells whose id no longer leads to a merge item in the inventory; otherwise such a cell
// would look taken to `GetEmptyCellIndex` while nothing in it could be merged. The id is cleared
// directly, so no redraw event is raised.
void MergeManager::CleanStaleCells(std::vector<std::shared_ptr<Cell>>& cells) {
    bool emptied = false;
    for (std::shared_ptr<Cell>& cell : cells) {
        if (!cell || cell->ItemId.empty()) continue;
        if (!MergeConfigOf(_inventoryManager->GetItemByInstanceId(cell->ItemId))) {
            cell->ItemId.clear();
            emptied = true;
        }
    }
    if (emptied) Save();
}

const Data::Merge::MergeData& MergeManager::Config() const {
    if (!_config) throw InvalidOperationException("the merge board has not started");
    return *_config;
}

MergeManagerSaveData& MergeManager::Board() const {
    if (!_saveData) throw InvalidOperationException("the merge board has not started");
    return *_saveData;
}

void MergeManager::Save() {
    _progressManager->SetValue(MergeManagerSaveData::SAVE_KEY, _saveData);
}

Velmora::Currency::CurrencyAmount MergeManager::GetNextItemPrice() const {
    return GetNextItemPrice(1);
}

// Sums the prices of the next `count` buys, each one multiplier dearer than the one before. With a
// base of 10, a multiplier of 5 and 3 items bought so far, two more cost 5 * 13 + 5 * 14 = 135. A
// count of 0 or less costs 0.
Velmora::Currency::CurrencyAmount MergeManager::GetNextItemPrice(int count) const {
    const Velmora::Currency::CurrencyAmount& base = Config().BasePriceBuy();
    std::int64_t total = 0;
    // The multiplier is widened first so that the product is computed in 64 bits.
    for (int k = 0; k < count; k++)
        total += std::int64_t(Config().PriceMultiplier()) * (base.Amount + Board().CountBuy + k);
    return {base.CurrencyConfig, total};
}

// Collects the open empty cells and draws one of them; -1 means that there is none.
int MergeManager::GetEmptyCellIndex() const {
    std::vector<int> empty;
    const auto& cells = Board().FieldCells;
    for (std::size_t i = 0; i < cells.size(); i++)
        if (cells[i] && cells[i]->ItemId.empty() && !cells[i]->IsLocked) empty.push_back(int(i));
    if (empty.empty()) return -1;
    return empty[std::size_t(Random().Range(0, int(empty.size())))];
}

// Draws a random kind from a window of levels below the highest merged one, both ends held between
// 1 and the number of kinds. With 10 kinds, a highest level of 8 and the default offsets 1 and 5,
// levels 3 to 7 take part; at highest level 1 both ends become 1.
const IMergeItemConfig* MergeManager::GetCreateItemConfig() const {
    const int count = int(_mergeItemConfigs.size());
    const auto clamp = [count](int v) { return v <= 0 ? 1 : std::min(v, count); };
    const int top = clamp(Board().MaxCarLevel - Config().RandomLevelSubtractMin);
    const int bottom = clamp(Board().MaxCarLevel - Config().RandomLevelSubtractMax);
    std::vector<const IMergeItemConfig*> candidates;
    for (const IMergeItemConfig* config : _mergeItemConfigs)
        if (config->Level() >= bottom && config->Level() <= top) candidates.push_back(config);
    // Leaves out the kind handed out last, so that it does not come twice running. A lone
    // candidate stays, or there would be nothing to give.
    if (candidates.size() > 1)
        std::erase_if(candidates, [&](const IMergeItemConfig* config) {
            const auto* item = AsItemConfig(config);
            return item && item->IdText() == Board().LastBuyedItemId;
        });
    if (candidates.empty()) {
        Log::Error("Item not found");
        return nullptr;
    }
    return candidates[std::size_t(Random().Range(0, int(candidates.size())))];
}

// Null at the top of a class's levels, which is how `IsCanMerge` knows that an item cannot grow
// further. If several kinds fit, the first in configuration order wins.
const IMergeItemConfig* MergeManager::NextLevelConfig(const IMergeItemConfig& config) const {
    for (const IMergeItemConfig* next : _mergeItemConfigs)
        if (SameClass(*next, config) && next->Level() == config.Level() + 1) return next;
    return nullptr;
}

// Makes one item and adds it to the inventory; placing it in a cell is left to the caller. Null
// means that the kind has no inventory side, that nothing was made or that the inventory refused
// it.
MergeManager::ItemPtr MergeManager::CreateItem(const IMergeItemConfig& config) {
    auto* itemConfig = const_cast<Velmora::Inventory::InventoryItemConfig<void>*>(AsItemConfig(&config));
    if (!itemConfig) return nullptr;
    std::vector<ItemPtr> buffer;
    _inventoryManager->Create(*itemConfig, 1, buffer);
    for (const ItemPtr& item : buffer) {
        const Velmora::Inventory::IReadOnlyInventoryChanges* changes = nullptr;
        if (!_inventoryManager->TryAddItem(item, changes, std::string(Place))) return nullptr;
    }
    _inventoryManager->SetDirty();
    return buffer.empty() ? nullptr : buffer.front();
}

MergeManager::ItemPtr MergeManager::FindItem(const Cell& cell) const {
    if (cell.ItemId.empty()) return nullptr;
    return _inventoryManager->GetItemByInstanceId(cell.ItemId);
}

// The cell's own flag picks the list its index is checked against, so an equipment cell is never
// measured by the size of the field.
bool MergeManager::InRange(const Cell& cell) const {
    const auto& list = cell.IsInventory ? Board().InventoryCells : Board().FieldCells;
    return cell.Index >= 0 && cell.Index < int(list.size());
}

void MergeManager::ReportItemAction(const std::string& action, const IMergeItemConfig& config) {
    _mergeAnalytics->MetaItemAction(action, config.ItemId(), config.AnalyticKey(),
                                    Data::Items::RarityText(config.Rarity()), config.Level());
}

void MergeManager::PlayOnce(Game::Audio::AudioTrack* track) {
    if (track && _audioManager) _audioManager->PlayOnce(*track);
}

// Runs in a fixed order: cell, price, kind, payment, item, placement. Everything that can fail
// cheaply comes before the payment, and a failure after it is refunded.
bool MergeManager::TryBuyMergeItem(bool isFree, const IMergeItemConfig* itemConfig, int slotNum,
                                   const std::string& itemAction) {
    // Slot -1 asks for a random open empty cell.
    if (slotNum == -1) {
        slotNum = GetEmptyCellIndex();
        if (slotNum == -1) {
            Log::Error("No empty slot available for a new merge item!");
            return false;
        }
    }
    if (slotNum < 0 || slotNum >= int(Board().FieldCells.size()) || !Board().FieldCells[std::size_t(slotNum)]) {
        Log::Error("[MergeManager] There is no field cell {}.", slotNum);
        return false;
    }
    std::optional<Velmora::Currency::CurrencyAmount> price;
    // Taken before `CountBuy` grows, and the same figure serves the charge, the report and the
    // refund. It stays empty for a free item, which skips all three.
    if (!isFree) price = GetNextItemPrice();
    if (!itemConfig) itemConfig = GetCreateItemConfig();
    // Without a kind there is nothing to sell, so the money stays with the player.
    if (!itemConfig) return false;
    if (price) {
        auto placement = std::make_shared<Placement>(Place, "buy_item");
        if (!_walletManager->GetWallet(Wallet).TryReduceCurrencyAmount(Velmora::Currency::CurrencyAmount(*price),
                                                                       placement)) {
            Log::Error("Not enough money!");
            return false;
        }
        _gameAnalytics->SoftCurrency("buy_merge_item", itemConfig->ItemId(), -int(price->Amount));
    }
    ItemPtr item = CreateItem(*itemConfig);
    if (!item) {
        Log::Error("item {} is null", itemConfig->ItemId());
        // The inventory refused the item: give back what it cost.
        if (price)
            _walletManager->GetWallet(Wallet).IncreaseCurrencyAmount(*price,
                                                                     std::make_shared<Placement>(Place, "buy_item"));
        return false;
    }
    Board().FieldCells[std::size_t(slotNum)]->CreateItem(item);
    // Free items count as well, so with a multiplier of 5 an item from an ad makes the next bought
    // one dearer by 5.
    Board().CountBuy += 1;
    Board().LastBuyedItemId = item->Config()->IdText();
    // A reward's own action wins; without one the report tells only free from paid.
    const std::string action = !itemAction.empty() ? itemAction
                               : isFree            ? MergeItemAction::GetAd
                                                   : MergeItemAction::GetSoft;
    ReportItemAction(action, *itemConfig);
    Save();
    _onBuyItem.Invoke();
    PlayOnce(Config().BuyItemSoundData());
    return true;
}

// Both cells must be open and hold items of one kind that has a next level. Only a cell outside
// its list is logged; the other refusals are ordinary outcomes of a drag.
bool MergeManager::IsCanMerge(const Cell& toCell, const Cell& fromCell) {
    if (!InRange(toCell) || !InRange(fromCell)) {
        Log::Error("Invalid slot indices for merging.");
        return false;
    }
    if (toCell.IsLocked || fromCell.IsLocked || toCell.ItemId.empty() || fromCell.ItemId.empty()) return false;
    ItemPtr first = FindItem(toCell), second = FindItem(fromCell);
    if (!first || !second) return false;
    // Compared by pointer: one shared configuration already means the same kind and level.
    if (first->Config() != second->Config()) return false;
    const IMergeItemConfig* config = MergeConfigOf(first);
    if (!config || !NextLevelConfig(*config)) return false;
    return SameClass(*first, *second);
}

// Replaces two equal items by one of the next level. Both old items leave the inventory and both
// cells are emptied before the new item is made, so neither cell refers to a removed item.
bool MergeManager::TryMerge(Cell& toCell, Cell& fromCell) {
    if (!IsCanMerge(toCell, fromCell)) return false;
    ItemPtr first = FindItem(toCell), second = FindItem(fromCell);
    const IMergeItemConfig* firstConfig = MergeConfigOf(first);
    const IMergeItemConfig* secondConfig = MergeConfigOf(second);
    const IMergeItemConfig* next = NextLevelConfig(*firstConfig);
    if (!next) {
        Log::Error("[MergeManager] (TryMerge) : Next level item not found.");
        return false;
    }
    // Copied out now, because the merge report goes out only after the old items are gone.
    _recordedMergeItem = {firstConfig->ItemId(), firstConfig->AnalyticKey(),
                          Data::Items::RarityText(firstConfig->Rarity()), firstConfig->Level()};
    const Velmora::Inventory::IReadOnlyInventoryChanges* changes = nullptr;
    ReportItemAction(MergeItemAction::Disappear, *firstConfig);
    _inventoryManager->TryRemoveItem(first, changes, std::string(Place));
    ReportItemAction(MergeItemAction::Disappear, *secondConfig);
    _inventoryManager->TryRemoveItem(second, changes, std::string(Place));
    toCell.SetItem(nullptr);
    fromCell.SetItem(nullptr);
    ItemPtr created = CreateItem(*next);
    if (!created) {
        Log::Error("<color=red>Dont create ITEM:</color> {}", next->ItemId());
        return false;
    }
    // Never goes down, even if the best item is sold later, and it moves the level window in
    // `GetCreateItemConfig`.
    Board().MaxCarLevel = std::max(Board().MaxCarLevel, next->Level());
    // The result lands in `toCell` unless only `fromCell` is equipment. An equipped level 3 car
    // dropped on its match in the field thus becomes level 4 in its equipment cell, and the field
    // cell ends up empty.
    if (toCell.IsInventory) {
        toCell.CreateItem(created);
        fromCell.SetItem(nullptr);
    } else if (fromCell.IsInventory) {
        // The result stays in the equipment row.
        toCell.CreateItem(nullptr);
        fromCell.SetItem(created);
    } else {
        toCell.SetItem(created);
        fromCell.SetItem(nullptr);
    }
    PlayOnce(Config().MergeItemSoundData());
    Save();
    // Sent after the cells are filled, so the tile count and the description include the result:
    // merging two of 7 field items reports 6.
    _mergeAnalytics->MetaMerge(_recordedMergeItem.ItemId, _recordedMergeItem.ItemType, _recordedMergeItem.Rarity,
                               _recordedMergeItem.ItemLevel, std::to_string(next->Level()),
                               Data::Items::RarityText(next->Rarity()), GetCountCellsWithItems(), FieldDescription());
    ReportItemAction(MergeItemAction::GetMerge, *next);
    _onMergeItem.Invoke(next);
    return true;
}

// Lists the field's items in cell order as type:rarity:level, joined by slashes; an empty field
// gives an empty text. An id that cannot be resolved ends the list there.
std::string MergeManager::FieldDescription() const {
    std::string description;
    for (const std::shared_ptr<Cell>& cell : Board().FieldCells) {
        if (!cell || IsBlank(cell->ItemId)) continue;
        const IMergeItemConfig* config = MergeConfigOf(FindItem(*cell));
        if (!config) {
            Log::Error("Item with id {} not found", cell->ItemId);
            break;
        }
        if (!description.empty()) description += "/";
        description +=
            fmt::format("{}:{}:{}", config->AnalyticKey(), Data::Items::RarityText(config->Rarity()), config->Level());
    }
    return description;
}

// Also covers a move into an empty cell, in either direction.
bool MergeManager::IsCanSwap(const Cell& toCell, const Cell& fromCell) {
    if (!InRange(toCell) || !InRange(fromCell)) {
        Log::Error("Invalid slot indices for swapping.");
        return false;
    }
    if (toCell.IsLocked || fromCell.IsLocked) return false;
    if (toCell.ItemId.empty() && fromCell.ItemId.empty()) return false;
    ItemPtr to = FindItem(toCell), from = FindItem(fromCell);
    if (!to) return from != nullptr;
    // An exchange that touches the equipment row needs two items of the same item class; between
    // field cells the classes may differ.
    if ((toCell.IsInventory || fromCell.IsInventory) && from && !SameClass(*to->Config(), *from->Config()))
        return false;
    if (!from) return true;
    // Exchanging two items of one kind would leave the board looking the same.
    return to->Config() != from->Config();
}

bool MergeManager::TrySwap(Cell& toCell, Cell& fromCell) {
    if (!InRange(toCell) || !InRange(fromCell)) {
        Log::Error("Invalid slot indices for swapping.");
        return false;
    }
    if (toCell.IsLocked || fromCell.IsLocked) return false;
    if (toCell.ItemId.empty() && fromCell.ItemId.empty()) return false;
    // Both items are looked up before either cell changes, since the first `SetItem` overwrites
    // the id that the second lookup needs.
    ItemPtr to = FindItem(toCell), from = FindItem(fromCell);
    if ((!to && !from) || (toCell.IsInventory && fromCell.IsInventory)) return false;
    // With one side empty this is a plain move, because a null item empties the cell it came from.
    toCell.SetItem(from);
    fromCell.SetItem(to);
    Save();
    _onMergeSwap.Invoke();
    return true;
}

// Pays half the current price of the next item, whatever the level of the one sold. Integer
// division drops the remainder: a price of 135 pays 67. `CountBuy` is left alone, so selling does
// not make the next buy cheaper.
void MergeManager::SaleItem(Cell& cell) {
    const Velmora::Currency::CurrencyAmount price = GetNextItemPrice();
    const Velmora::Currency::CurrencyAmount sale(price.CurrencyConfig, price.Amount / 2);
    // Looked up, and the id reported, before `SetItem` clears the cell; afterwards the item could
    // no longer be found through it.
    ItemPtr item = FindItem(cell);
    _walletManager->GetWallet(Wallet).IncreaseCurrencyAmount(sale, std::make_shared<Placement>(Place, "sell_item"));
    _gameAnalytics->SoftCurrency("sell_merge_item", cell.ItemId, int(sale.Amount));
    cell.SetItem(nullptr);
    if (const IMergeItemConfig* config = MergeConfigOf(item)) ReportItemAction(MergeItemAction::Sell, *config);
    if (item) {
        const Velmora::Inventory::IReadOnlyInventoryChanges* changes = nullptr;
        _inventoryManager->TryRemoveItem(item, changes, std::string(Place));
    }
    Save();
    PlayOnce(Config().SellItemSoundData());
    _onSellItem.Invoke(price);
}

void MergeManager::ClearAllCells() {
    // Walks a copy of the list, so a listener to the sale event that changes the board's list
    // cannot upset the loop.
    for (const std::shared_ptr<Cell>& cell : std::vector<std::shared_ptr<Cell>>(Board().FieldCells))
        if (cell && !IsBlank(cell->ItemId)) SaleItem(*cell);
    Save();
}

// Counts the free cells first and then makes that many free items, each taking a random cell among
// those still empty.
void MergeManager::FillAllCells() {
    int empty = 0;
    for (const std::shared_ptr<Cell>& cell : Board().FieldCells)
        if (cell && cell->ItemId.empty() && !cell->IsLocked) empty++;
    for (int i = 0; i < empty; i++) TryBuyMergeItem(true, nullptr, -1, {});
    Save();
}

// The first kind with this id is used; an unknown id does nothing.
void MergeManager::CreateItemForConfigId(std::string_view itemConfigId) {
    for (const IMergeItemConfig* config : Config().MergeItemConfigs()) {
        if (config->ItemId() != itemConfigId) continue;
        TryBuyMergeItem(true, config, -1, {});
        Save();
        return;
    }
}

Cell& MergeManager::GetMergeCellByIndex(int index) {
    auto& cells = Board().FieldCells;
    if (index < 0 || index >= int(cells.size()) || !cells[std::size_t(index)])
        throw OutOfRangeException(fmt::format("there is no field cell {}", index));
    return *cells[std::size_t(index)];
}

Cell& MergeManager::GetInventoryCellByIndex(int index) {
    auto& cells = Board().InventoryCells;
    if (index < 0 || index >= int(cells.size()) || !cells[std::size_t(index)])
        throw OutOfRangeException(fmt::format("there is no equipment cell {}", index));
    return *cells[std::size_t(index)];
}

// Goes by the stored ids alone, without asking the inventory.
int MergeManager::GetCountCellsWithItems() const {
    return int(std::ranges::count_if(Board().FieldCells,
                                     [](const std::shared_ptr<Cell>& cell) { return cell && !IsBlank(cell->ItemId); }));
}

// With `includeLocked` an empty locked cell also keeps the field from being full: 10 filled cells
// and 2 locked empty ones are full without it and not full with it.
bool MergeManager::IsFullField(bool includeLocked) const {
    for (const std::shared_ptr<Cell>& cell : Board().FieldCells) {
        if (!cell || (cell->IsLocked && !includeLocked)) continue;
        if (IsBlank(cell->ItemId)) return false;
    }
    return true;
}

std::vector<const IMergeItemConfig*> MergeManager::GetItemsInField() {
    return ConfigsIn(Board().FieldCells);
}

std::vector<const IMergeItemConfig*> MergeManager::GetEquipItems() {
    return ConfigsIn(Board().InventoryCells);
}

// Keeps cell order and skips ids that cannot be resolved, so the result may be shorter than the
// number of filled cells.
std::vector<const IMergeItemConfig*> MergeManager::ConfigsIn(const std::vector<std::shared_ptr<Cell>>& cells) const {
    std::vector<const IMergeItemConfig*> configs;
    for (const std::shared_ptr<Cell>& cell : cells) {
        if (!cell || IsBlank(cell->ItemId)) continue;
        if (const IMergeItemConfig* config = MergeConfigOf(FindItem(*cell)))
            configs.push_back(config);
        else
            Log::Error("Item with id {} not found", cell->ItemId);
    }
    return configs;
}

// Picks a random kind of the lowest level on the field: levels 4, 2 and 5 give a level 2 item. The
// equipment row does not count. The item is only wrapped as a reward here and reaches a cell when
// the reward is received.
std::shared_ptr<InventoryMergeItemReward> MergeManager::GetRandomMergeItemReward(
    const Velmora::Analytics::PlacementPtr& placement) {
    // 0 stands for no item seen yet, which works because levels start at 1; an empty field falls
    // back to level 1.
    int level = 0;
    for (const IMergeItemConfig* config : GetItemsInField())
        level = level == 0 ? config->Level() : std::min(level, config->Level());
    if (level == 0) level = 1;
    std::vector<const IMergeItemConfig*> candidates;
    for (const IMergeItemConfig* config : _mergeItemConfigs)
        if (config->Level() == level) candidates.push_back(config);
    if (candidates.empty()) {
        Log::Error("Item not found");
        return nullptr;
    }
    const IMergeItemConfig* chosen = candidates[std::size_t(Random().Range(0, int(candidates.size())))];
    auto reward = std::make_shared<InventoryMergeItemReward>(
        const_cast<Velmora::Inventory::InventoryItemConfig<void>*>(AsItemConfig(chosen)), 1);
    if (IsFreePassPlacement(placement)) reward->ItemAction = MergeItemAction::FreePass;
    return reward;
}

int MergeManager::GetUnlockCellAdShowedCount(int slotIndex) {
    return Board().GetUnlockCellAdShowedCount(slotIndex);
}

int MergeManager::IncrementUnlockCellAdShowedCount(int slotIndex) {
    // A negative index changes nothing and is not saved.
    if (slotIndex < 0) return 0;
    const int count = Board().IncrementUnlockCellAdShowedCount(slotIndex);
    Save();
    return count;
}

}  // namespace Controllers::Merge
