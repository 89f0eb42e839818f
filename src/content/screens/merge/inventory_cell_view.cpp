/*
 * Dresses an equipment slot for the item it is given: SettingSlot passes the item to the base
 * cell, sets the mark, frame and level, and for an item arriving after the start also reports it
 * and plays the burst and sound. The back panel is separate and follows the SetVisual methods.
 */
#include "content/screens/merge/inventory_cell_view.h"

#include "collection/merge/merge_analytics.h"
#include "collection/merge/merge_item_config.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace GameUI::Merge {

void InventoryCellView::Inject(Injector& inject) {
    CellView::Inject(inject);
    inject(_mergeAnalytics);
}

void InventoryCellView::SettingSlot(const Data::Items::IMergeItemConfig* mergeItem, bool isInitialization) {
    CellView::SettingSlot(mergeItem, false);
    if (defaultIcon) defaultIcon->SetActive(!mergeItem);
    if (cellImage) {
        const Data::Items::TypeRarity rarity = mergeItem ? mergeItem->Rarity() : Data::Items::TypeRarity::None;
        Picture frame;
        frame.color = Colors::Clear;
        // An empty slot looks up the None entry. A rarity with no entry keeps the clear colour and
        // no texture, so the last item's frame does not linger.
        for (const RareSpriteData& data : rareSpriteDatas)
            if (data.Rarity() == rarity) {
                frame = data.Sprite();
                break;
            }
        // The frame's own colour, opacity included: an empty slot's frame is faint.
        cellImage->color = frame.color;
        cellImage->texture = frame.texture;
    }
    if (levelText)
        levelText->SetText(mergeItem ? levelShortLocalizeKey + " " + std::to_string(mergeItem->Level()) : "");
    if (isInitialization || !mergeItem) return;
    _mergeAnalytics->MetaItemAction(MergeItemAction::PutOn, mergeItem->ItemId(), mergeItem->AnalyticKey(),
                                    Data::Items::RarityText(mergeItem->Rarity()), mergeItem->Level());
    PlayEquipFX();
    PlayerEquipSound();
}

void InventoryCellView::SetVisualDefault() {
    if (!panelBack) return;
    panelBack->texture = {};
    panelBack->color = defaultColor;
}

void InventoryCellView::SetVisualTargetMerge() {
    if (!panelBack) return;
    panelBack->texture = targetMergeSprite.texture;
    panelBack->color = targetMergeSprite.color * selectColor;
}

void InventoryCellView::PlayerEquipSound() {
    PlayOnce(powerUpSound);
}

void InventoryCellView::PlayEquipFX() {
    if (!equipFX) return;
    // A second item within 0.35 seconds would otherwise meet the first tween still running, whose
    // end would hide the new burst.
    Tweens::Kill(*equipFX);
    equipFX->SetActive(true);
    equipFX->SetLocalScale(0.6f);
    // Unscaled time lets the burst finish while game time is stopped. The callback tests its own
    // Ref, since the object may be gone by then.
    Tweens::Scale(*equipFX, 1.3f, 0.35f).SetEase(Ease::OutCubic).SetUnscaled().OnComplete([fx = equipFX] {
        if (fx) fx->SetActive(false);
    });
}

}  // namespace GameUI::Merge
