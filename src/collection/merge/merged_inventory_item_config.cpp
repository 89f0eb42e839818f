/*
 * Looks the picture up by name on each call, storing no pointer.
 */
#include "collection/merge/merged_inventory_item_config.h"

#include "engine/render/sprite.h"

namespace Data::Items {

Sprite* MergedInventoryItemConfig::Icon() const {
    return Sprites::Find(icon);
}

}  // namespace Data::Items
