#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collection/merge/cell.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"

namespace Data::Merge {
class MergeData;
}

namespace Controllers::Merge {

/// The saved merge board. The rules service owns it for the whole run and writes it whole after every change; the
/// views mark it dirty when they open a locked cell.
class MergeManagerSaveData final : public Object {
public:
    static constexpr const char* SAVE_KEY = "MergeManagerSaveData";

    /// The cell lists have been built.
    bool IsInitCompleted = false;
    /// The ad counters of the old preference keys have been read.
    bool MigratedFromPlayerPrefs = false;
    /// In index order: field cell i is column i / rows, row i mod rows.
    std::vector<std::shared_ptr<Cell>> FieldCells;
    std::vector<std::shared_ptr<Cell>> InventoryCells;
    /// Per field cell: rewarded ads watched towards opening it.
    std::vector<int> UnlockCellAdShowedCounts;
    /// Items bought or received so far, free ones included: the price grows with it.
    int CountBuy = 0;
    /// The highest level a merge has made.
    int MaxCarLevel = 0;
    /// The config id of the last item put on the field by buying or receiving.
    std::string LastBuyedItemId;

    /// Builds the field column by column, each cell from its own entry or the default, then the equipment row from the
    /// default alone. Run once: a saved board keeps its cells when the configuration changes.
    void Init(const Data::Merge::MergeData& mergeConfig);
    /// 0 for a negative index; grows the list with zeros up to the index first.
    int GetUnlockCellAdShowedCount(int index);
    /// Adds one ad and answers the new count; a negative index changes nothing and answers 0.
    int IncrementUnlockCellAdShowedCount(int index);

    BOOST_DESCRIBE_CLASS(MergeManagerSaveData, (Object),
                         (IsInitCompleted, MigratedFromPlayerPrefs, FieldCells, InventoryCells,
                          UnlockCellAdShowedCounts, CountBuy, MaxCarLevel, LastBuyedItemId),
                         (), ())
};

}  // namespace Controllers::Merge
