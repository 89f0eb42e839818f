/*
 * Describes a merge item kind that keeps all the values behind the merge interface in its own
 * fields, with no car base to draw on.
 */
#pragma once

#include <string>

#include "collection/merge/merge_item_config.h"
#include "persistence/economy/inventory_item_config.h"

namespace Data::Items {

/// A merge item kind with its own picture and rarity.
class MergedInventoryItemConfig final : public Velmora::Inventory::InventoryItemConfig<void>, public IMergeItemConfig {
public:
    const std::string& ItemId() const override { return itemId; }
    const std::string& AnalyticKey() const override { return analyticKey; }
    int Level() const override { return level; }
    // Unlike the other getters this one does a lookup, because the field holds a name and not a
    // sprite.
    Sprite* Icon() const override;
    TypeRarity Rarity() const override { return rarity; }

    void SetItemId(std::string value) { itemId = std::move(value); }
    void SetAnalyticKey(std::string value) { analyticKey = std::move(value); }
    void SetLevel(int value) { level = value; }
    void SetRarity(TypeRarity value) { rarity = value; }

    std::string itemId;
    std::string analyticKey;
    int level = 1;
    /// The registered name of the picture.
    std::string icon;
    // Stays None until SetRarity or a direct write changes it.
    TypeRarity rarity = TypeRarity::None;

    // Reflection sees the fields named here, so a new field must be added to this list to be
    // visible to it.
    BOOST_DESCRIBE_CLASS(MergedInventoryItemConfig, (Velmora::Inventory::InventoryItemConfig<void>, IMergeItemConfig),
                         (itemId, analyticKey, level, icon, rarity), (), ())
};

}  // namespace Data::Items
