/*
 * Answers a drop with at most one request to the merge manager, searching the window's inventory
 * cells in two passes: a merge partner first, then a cell to swap with.
 */
#include "content/screens/merge/equip_zone.h"

#include "collection/merge/merge_manager.h"
#include "content/screens/merge/cell_view.h"
#include "content/screens/merge/merge_window.h"
#include "engine/inject/injector.h"

namespace GameUI::Merge {

void EquipZone::Inject(Injector& inject) {
    inject(_mergeManager);
}

void EquipZone::Equip(CellView& currentCell) {
    if (!mergeWindow || !currentCell.Cell()) return;
    const std::vector<Ref<CellView>>& row = mergeWindow->InventoryCells();
    // The whole row is searched for a merge before a swap is considered, so a partner in the third
    // cell wins over a swap with the first.
    for (const Ref<CellView>& cell : row)
        if (cell && cell.Get() != &currentCell && cell->Cell() && cell->CanMerge(currentCell)) {
            _mergeManager->TryMerge(*currentCell.Cell(), *cell->Cell());
            return;
        }
    for (const Ref<CellView>& cell : row)
        if (cell && cell.Get() != &currentCell && cell->Cell()) {
            // An item from the row itself is refused here: the row never swaps with itself.
            _mergeManager->TrySwap(*currentCell.Cell(), *cell->Cell());
            return;
        }
}

}  // namespace GameUI::Merge
