/*
 * Lets one car configuration serve as both an inventory item and a merge item kind, answering the
 * merge interface partly from its own fields and partly from the car base.
 */
#pragma once

#include <string>

#include "collection/merge/car_inventory_item_config.h"
#include "collection/merge/merge_item_config.h"

namespace Data::Items {

/// A car on the merge board: its picture and rarity are the car item's own.
class MergedCarInventoryItemConfig final : public CarInventoryItemConfig, public IMergeItemConfig {
public:
    // Returns a reference to the field, so a later SetItemId changes what a holder of it reads.
    const std::string& ItemId() const override { return itemId; }
    const std::string& AnalyticKey() const override { return analyticKey; }
    int Level() const override { return level; }
    Sprite* Icon() const override { return CarSprite(); }
    TypeRarity Rarity() const override { return typeRarity; }

    void SetItemId(std::string value) { itemId = std::move(value); }
    void SetAnalyticKey(std::string value) { analyticKey = std::move(value); }
    void SetLevel(int value) { level = value; }

    std::string itemId;
    std::string analyticKey;
    int level = 1;

    // Lists just the fields declared here; picture and rarity are not among them, as they come
    // through the car base.
    BOOST_DESCRIBE_CLASS(MergedCarInventoryItemConfig, (CarInventoryItemConfig, IMergeItemConfig),
                         (itemId, analyticKey, level), (), ())
};

}  // namespace Data::Items
