#pragma once

#include "persistence/economy/inventory_item.h"

class CarItemConfig;

/// A stack of a cash car's items in the inventory: the garage keeps one for each car it has opened.
class CarItem final : public Velmora::Inventory::InventoryItem<CarItemConfig> {
public:
    BOOST_DESCRIBE_CLASS(CarItem, (Velmora::Inventory::InventoryItem<CarItemConfig>), (), (), ())
};
