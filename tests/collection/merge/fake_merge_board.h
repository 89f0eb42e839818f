/*
 * Implements the board interface with fixed answers, so a service can be tested without cells, an
 * inventory or a wallet. A test sets config and the two full flags, runs the service and reads
 * calls to see which orders arrived and in what sequence. Purchases, merges and swaps are refused.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "collection/merge/cell.h"
#include "collection/merge/merge_data.h"
#include "collection/merge/merge_manager.h"
#include "engine/core/exceptions.h"

/// A merge board for the services that only ask it something: whether it is full, its kinds, and what they asked
/// it to do.
class FakeMergeBoard final : public Object, public Controllers::Merge::IMergeManager {
public:
    using Cell = Controllers::Merge::Cell;
    using Kind = Data::Items::IMergeItemConfig;

    // The events are real members that the fake itself does not raise; a service can subscribe,
    // and a test can raise them through the same accessors.
    MergeItemEvent& OnMergeItem() override { return _merged; }
    Velmora::DisposableActions::DisposableAction<>& OnMergeSwap() override { return _swapped; }
    SellEvent& OnSellItem() override { return _sold; }
    Velmora::DisposableActions::DisposableAction<>& OnBuyItem() override { return _bought; }
    const Data::Merge::MergeData& Config() const override { return config; }
    std::shared_ptr<InventoryMergeItemReward> GetRandomMergeItemReward(
        const Velmora::Analytics::PlacementPtr&) override {
        return nullptr;
    }
    bool TryBuyMergeItem(bool, const Kind*, int, const std::string&) override { return false; }
    Velmora::Currency::CurrencyAmount GetNextItemPrice() const override { return {}; }
    Velmora::Currency::CurrencyAmount GetNextItemPrice(int) const override { return {}; }
    bool IsCanMerge(const Cell&, const Cell&) override { return false; }
    bool TryMerge(Cell&, Cell&) override { return false; }
    bool IsCanSwap(const Cell&, const Cell&) override { return false; }
    bool TrySwap(Cell&, Cell&) override { return false; }
    void SaleItem(Cell&) override {}
    // Clear, fill and create are the calls that get noted; the others, SaleItem among them, leave
    // no trace in calls.
    void ClearAllCells() override { calls.push_back("clear"); }
    void FillAllCells() override { calls.push_back("fill"); }
    void CreateItemForConfigId(std::string_view id) override { calls.push_back("create " + std::string(id)); }
    // A reference cannot be null, so with no cell to hand out both cell getters throw, whatever
    // the index.
    Cell& GetMergeCellByIndex(int) override { throw OutOfRangeException("the fake board has no cells"); }
    Cell& GetInventoryCellByIndex(int) override { throw OutOfRangeException("the fake board has no cells"); }
    int GetCountCellsWithItems() const override { return 0; }
    // The flags are not linked: a board with no empty cell at all has no empty open cell either,
    // so a test of a wholly full board has to set both.
    bool IsFullField(bool includeLocked) const override { return includeLocked ? fullWithLocked : fullWithoutLocked; }
    std::vector<const Kind*> GetEquipItems() override { return {}; }
    std::vector<const Kind*> GetItemsInField() override { return {}; }
    int GetUnlockCellAdShowedCount(int) override { return 0; }
    int IncrementUnlockCellAdShowedCount(int) override { return 0; }

    /// No empty open cell.
    bool fullWithoutLocked = false;
    /// No empty cell at all.
    bool fullWithLocked = false;
    Data::Merge::MergeData config;
    std::vector<std::string> calls;

private:
    MergeItemEvent _merged;
    SellEvent _sold;
    Velmora::DisposableActions::DisposableAction<> _swapped, _bought;
};
