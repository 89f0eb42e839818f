#pragma once

#include "collection/garage/car_item.h"
#include "persistence/economy/inventory_item_config.h"

/// The item kind of one cash car; its `Garage::Id` part says which car it is.
class CarItemConfig final : public Velmora::Inventory::InventoryItemConfig<CarItem> {
public:
    BOOST_DESCRIBE_CLASS(CarItemConfig, (Velmora::Inventory::InventoryItemConfig<CarItem>), (), (), ())
};
