#pragma once

#include <vector>

#include "content/screens/merge/cell_view.h"
#include "content/screens/merge/rare_sprite_data.h"
#include "engine/core/color.h"

class UiImage;

namespace GameUI::Merge {

/// A field cell: its back lights up while its item is lifted or while it would merge with the dragged one, and its
/// outline shows the item's rarity, or that the cell waits for ads.
class MergeCellView final : public CellView {
public:
    Ref<UiImage> panelBack, panelOutline;
    Picture selectSprite, targetMergeSprite, defaultCellBackgroundSprite, noAdsUnlockCellBackgroundSprite;
    Color defaultColor = Colors::White;
    Color selectColor = Colors::White;
    std::vector<RareSpriteData> rareSpriteDatas;

    void SettingSlot(const Data::Items::IMergeItemConfig* mergeItem, bool isInitialization) override;
    void SetVisualDefault() override;
    void SetVisualSelect() override;
    void SetVisualTargetMerge() override;
    void LockedCell(bool isLocked) override;
    /// For an event-trigger binding.
    void DebugLog();

private:
    void RefreshOutline();
};

}  // namespace GameUI::Merge
