/*
 * Turns a field cell's state into two images: the outline follows the held item or the lock, the
 * back follows the drag. SettingSlot and LockedCell both call the base cell first and redraw
 * afterwards, since RefreshOutline reads the state the base keeps.
 */
#include "content/screens/merge/merge_cell_view.h"

#include "collection/merge/merge_item_config.h"
#include "content/screens/merge/merge_item_view.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"

namespace GameUI::Merge {

namespace {

/// A look's picture, tinted by the colour the look asks for.
void Show(const Ref<UiImage>& image, const Picture& sprite, Color color) {
    if (!image) return;
    image->texture = sprite.texture;
    image->color = sprite.color * color;
}

}  // namespace

void MergeCellView::SettingSlot(const Data::Items::IMergeItemConfig* mergeItem, bool) {
    CellView::SettingSlot(mergeItem, false);
    RefreshOutline();
    SetVisualDefault();
}

void MergeCellView::RefreshOutline() {
    if (!panelOutline) return;
    const Picture* outline = &defaultCellBackgroundSprite;
    // A held item decides the outline before the lock does. If its rarity has no entry in the
    // list, the default outline stays.
    if (_currentMergeItem) {
        for (const RareSpriteData& data : rareSpriteDatas)
            if (data.Rarity() == _currentMergeItem->Rarity()) {
                outline = &data.Sprite();
                break;
            }
    } else if (IsLocked()) {
        outline = &noAdsUnlockCellBackgroundSprite;
    }
    Show(panelOutline, *outline, Colors::White);
}

void MergeCellView::SetVisualDefault() {
    Show(panelBack, {}, defaultColor);
}

void MergeCellView::SetVisualSelect() {
    Show(panelBack, selectSprite, selectColor);
}

void MergeCellView::SetVisualTargetMerge() {
    Show(panelBack, targetMergeSprite, selectColor);
}

void MergeCellView::LockedCell(bool isLocked) {
    CellView::LockedCell(isLocked);
    RefreshOutline();
    // Asks IsLocked() after the base call; the item's picture shows only in an unlocked cell that
    // holds an item.
    if (itemView) itemView->Owner().SetActive(!IsLocked() && _currentMergeItem);
}

void MergeCellView::DebugLog() {
    Log::Error("EventTrigger");
}

}  // namespace GameUI::Merge
