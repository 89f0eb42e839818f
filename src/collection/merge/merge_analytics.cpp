/*
 * Turns each call into one named event with a flat list of keys and values and hands it to
 * `ReportEvent`. Nothing is stored, checked or computed here, so callers must pass finished
 * values.
 */
#include "collection/merge/merge_analytics.h"

void MergeAnalytics::MetaItemAction(const std::string& action, const std::string& itemId, const std::string& itemType,
                                    const std::string& rarity, int itemLvl) {
    ReportEvent("meta_item_action", {{"action", action},
                                     {"item_id", itemId},
                                     {"item_type", itemType},
                                     {"item_rarity", rarity},
                                     {"item_lvl", std::to_string(itemLvl)}});
}

void MergeAnalytics::MetaMerge(const std::string& itemId, const std::string& itemType, const std::string& rarity,
                               int itemLvl, const std::string& newItemLvl, const std::string& newItemrarity, int tiles,
                               const std::string& itemTiles) {
    // The item keys describe the merged kind before the merge and the `new_` keys the result: two
    // level 3 items give the number 3 in `item_lvl` and the text "4" in `new_item_lvl`.
    ReportEvent("meta_merge", {{"item_id", itemId},
                               {"item_type", itemType},
                               {"item_rarity", rarity},
                               {"item_lvl", std::int32_t(itemLvl)},
                               {"new_item_lvl", newItemLvl},
                               {"new_item_rarity", newItemrarity},
                               {"tiles", std::int32_t(tiles)},
                               {"items_tiles", itemTiles}});
}

void MergeAnalytics::ItemUnlock(const std::string& actionName, int tileNum) {
    ReportEvent("item_unlock", {{"action", actionName}, {"tile_num", std::int32_t(tileNum)}});
}
