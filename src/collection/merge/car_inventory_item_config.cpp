/*
 * Looks the picture up by its registered name on each call.
 */
#include "collection/merge/car_inventory_item_config.h"

#include "engine/render/sprite.h"

Sprite* CarInventoryItemConfig::CarSprite() const {
    return Sprites::Find(carSprite);
}
