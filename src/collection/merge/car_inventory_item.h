#pragma once

#include "persistence/economy/inventory_item.h"

class CarInventoryItemConfig;

/// One car on the merge board or in its equipment row.
class CarInventoryItem final : public Velmora::Inventory::InventoryItem<CarInventoryItemConfig> {
public:
    BOOST_DESCRIBE_CLASS(CarInventoryItem, (Velmora::Inventory::InventoryItem<CarInventoryItemConfig>), (), (), ())
};
