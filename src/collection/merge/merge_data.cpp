#include "collection/merge/merge_data.h"

#include "collection/merge/merge_item_config.h"
#include "persistence/economy/inventory_item_config.h"

namespace Data::Merge {

const std::vector<Data::Items::IMergeItemConfig*>& MergeData::MergeItemConfigs() const {
    if (!_mergeItemConfigsBuilt) {
        for (Velmora::Inventory::InventoryItemConfig<void>* config : mergeItemConfigs)
            if (auto* item = dynamic_cast<Data::Items::IMergeItemConfig*>(config)) _mergeItemConfigs.push_back(item);
        _mergeItemConfigsBuilt = true;
    }
    return _mergeItemConfigs;
}

}  // namespace Data::Merge
