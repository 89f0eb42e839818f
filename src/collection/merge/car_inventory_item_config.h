#pragma once

#include <string>

#include "collection/merge/car_inventory_item.h"
#include "collection/merge/type_rarity.h"
#include "persistence/economy/inventory_item_config.h"

class Sprite;

/// An item kind whose stacks are cars, with the car's picture and rarity.
class CarInventoryItemConfig : public Velmora::Inventory::InventoryItemConfig<CarInventoryItem> {
public:
    /// Null while the picture is not registered.
    Sprite* CarSprite() const;
    void SetCarSprite(std::string pictureName) { carSprite = std::move(pictureName); }
    void SetTypeRarity(Data::Items::TypeRarity value) { typeRarity = value; }

    /// The registered name of the car's picture ("Car picture 3").
    std::string carSprite;
    Data::Items::TypeRarity typeRarity = Data::Items::TypeRarity::None;

    BOOST_DESCRIBE_CLASS(CarInventoryItemConfig, (Velmora::Inventory::InventoryItemConfig<CarInventoryItem>),
                         (carSprite, typeRarity), (), ())
};
