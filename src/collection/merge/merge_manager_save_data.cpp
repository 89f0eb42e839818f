/*
 * Fills the board's two cell lists from the configuration and counts unlock ads per field cell.
 * The build leaves the counter list alone; it grows when a counter is first asked for, and
 * counting up relies on that.
 */
#include "collection/merge/merge_manager_save_data.h"

#include <algorithm>

#include "collection/merge/merge_data.h"

namespace Controllers::Merge {

void MergeManagerSaveData::Init(const Data::Merge::MergeData& mergeConfig) {
    const Data::Merge::FieldSize& size = mergeConfig.SizeField();
    int index = 0;
    for (int x = 0; x < size.x; x++) {
        for (int y = 0; y < size.y; y++) {
            const auto& overrides = mergeConfig.UniqueUnlockCells();
            // The first entry with this index wins, so a duplicate further on has no effect.
            auto own =
                std::ranges::find_if(overrides, [&](const Data::Merge::CellData& data) { return data.index == index; });
            const Data::Merge::CellData& data = own != overrides.end() ? *own : mergeConfig.DefaultCellData();
            FieldCells.push_back(std::make_shared<Cell>(data, index, false));
            // Grows across the columns: with size.y 3, x 1 and y 2 give index 5.
            index++;
        }
    }
    for (int k = 0; k < mergeConfig.SizeInventory(); k++)
        InventoryCells.push_back(std::make_shared<Cell>(mergeConfig.DefaultCellData(), k, true));
    // Set last, once both lists are filled.
    IsInitCompleted = true;
}

int MergeManagerSaveData::GetUnlockCellAdShowedCount(int index) {
    if (index < 0) return 0;
    if (UnlockCellAdShowedCounts.size() < std::size_t(index) + 1)
        UnlockCellAdShowedCounts.resize(std::size_t(index) + 1);
    return UnlockCellAdShowedCounts[std::size_t(index)];
}

int MergeManagerSaveData::IncrementUnlockCellAdShowedCount(int index) {
    if (index < 0) return 0;
    // Called only for its resizing: index 4 on an empty list makes five zeros, and the last then
    // becomes 1.
    GetUnlockCellAdShowedCount(index);
    return ++UnlockCellAdShowedCounts[std::size_t(index)];
}

}  // namespace Controllers::Merge
