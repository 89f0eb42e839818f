#pragma once

#include <vector>

#include "engine/reflect/describe.h"
#include "persistence/economy/inventory_item_config.h"
#include "services/configs/config.h"

namespace Velmora::Inventory {

/// The item kinds of the game in one list, for designers; the game finds item kinds by id.
class InventoryConfig final : public Configs::Config, public Configs::ISearchableConfig {
public:
    std::vector<InventoryItemConfig<void>*> InventoryItems;

    BOOST_DESCRIBE_CLASS(InventoryConfig, (Configs::Config, Configs::ISearchableConfig), (InventoryItems), (), ())
};

}  // namespace Velmora::Inventory
