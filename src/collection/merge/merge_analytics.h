#pragma once

#include <string>

#include "monetization/analytics/base_analytics_manager.h"

/// The actions of "meta_item_action": how an item came onto the board or left it.
namespace MergeItemAction {
inline constexpr const char* GetSoft = "get_soft";
inline constexpr const char* GetAd = "get_ad";
inline constexpr const char* FreePass = "free_pass";
inline constexpr const char* Disappear = "disappear";
inline constexpr const char* GetMerge = "get_merge";
inline constexpr const char* Sell = "sell";
/// An equipment cell took an item after start-up.
inline constexpr const char* PutOn = "put_on";
}  // namespace MergeItemAction

/// The actions of "item_unlock".
namespace MergeUnlockAction {
/// Formatted with the number of the ad about to be watched, from 1.
inline constexpr const char* WatchAd = "watch_ad_{0}";
inline constexpr const char* Unlock = "unlock";
}  // namespace MergeUnlockAction

/// What the merge board tells the analytics: item actions, merges and cell unlocks. A level goes as text in
/// "meta_item_action" and as an integer in "meta_merge", whose new level is text.
class IMergeAnalytics {
public:
    virtual ~IMergeAnalytics() = default;

    virtual void MetaItemAction(const std::string& action, const std::string& itemId, const std::string& itemType,
                                const std::string& rarity, int itemLvl) = 0;
    /// `tiles` counts the field cells holding an item after the merge; `itemTiles` describes them.
    virtual void MetaMerge(const std::string& itemId, const std::string& itemType, const std::string& rarity,
                           int itemLvl, const std::string& newItemLvl, const std::string& newItemrarity, int tiles,
                           const std::string& itemTiles) = 0;
    /// `tileNum` is the field cell's index + 1.
    virtual void ItemUnlock(const std::string& actionName, int tileNum) = 0;
};

/// Reports the merge board's own events to every analytics provider.
class MergeAnalytics final : public Velmora::Analytics::BaseAnalyticsManager, public IMergeAnalytics {
public:
    void MetaItemAction(const std::string& action, const std::string& itemId, const std::string& itemType,
                        const std::string& rarity, int itemLvl) override;
    void MetaMerge(const std::string& itemId, const std::string& itemType, const std::string& rarity, int itemLvl,
                   const std::string& newItemLvl, const std::string& newItemrarity, int tiles,
                   const std::string& itemTiles) override;
    void ItemUnlock(const std::string& actionName, int tileNum) override;
};
