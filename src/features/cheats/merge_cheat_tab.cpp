/*
 * Fills the merge tab with buttons that pass straight to the merge manager, and a dropdown whose
 * pick is kept for the create button. Inject must run before Initialize, which reads the manager's
 * configuration at once.
 */
#include "features/cheats/merge_cheat_tab.h"

#include <vector>

#include "collection/merge/merge_data.h"
#include "collection/merge/merge_item_config.h"
#include "collection/merge/merge_manager.h"
#include "engine/inject/injector.h"

namespace Quorrel::Cheats {

void MergeCheatTab::Inject(Injector& inject) {
    CheatTab::Inject(inject);
    inject(_mergeManager);
}

void MergeCheatTab::Initialize() {
    AddButton("Fill All Empty Cells", [this] { _mergeManager->FillAllCells(); });
    AddButton("Clear All Cells", [this] { _mergeManager->ClearAllCells(); });
    std::vector<std::pair<std::string, std::string>> items;
    // Each id is both the label and the value of its entry.
    for (const Data::Items::IMergeItemConfig* config : _mergeManager->Config().MergeItemConfigs())
        items.emplace_back(config->ItemId(), config->ItemId());
    AddDropdown<std::string>(
        "Select item id", [this] { return _selectId; }, [this](std::string id) { _selectId = std::move(id); },
        std::move(items));
    // The id is read at the tap, so the latest pick counts.
    AddButton("Create Item", [this] { _mergeManager->CreateItemForConfigId(_selectId); });
}

}  // namespace Quorrel::Cheats
