#include "collection/merge/merge_data.h"

#include <fmt/format.h>

#include "engine/core/log.h"

#include "collection/merge/merge_item_config.h"
#include "persistence/economy/inventory_item_config.h"

namespace Data::Merge {

const std::vector<Data::Items::IMergeItemConfig*>& MergeData::MergeItemConfigs() const {
    if (!_mergeItemConfigsBuilt) {
        for (Velmora::Inventory::InventoryItemConfig<void>* config : mergeItemConfigs) {
            if (auto* item = dynamic_cast<Data::Items::IMergeItemConfig*>(config)) {
                _mergeItemConfigs.push_back(item);
                continue;
            }
            // The data is written by hand: a kind that cannot go on the board is named, not skipped in silence.
            const std::string entry =
                config ? fmt::format("{} ({})", config->AssetName, config->GetType().ShortName()) : "null";
            Log::Error("{} is not IMergeInventoryItemConfig", entry);
        }
        _mergeItemConfigsBuilt = true;
    }
    return _mergeItemConfigs;
}

}  // namespace Data::Merge
