#pragma once

#include <string>
#include <vector>

#include "content/screens/merge/cell_view.h"
#include "content/screens/merge/rare_sprite_data.h"
#include "engine/core/color.h"

class IMergeAnalytics;
class Label;
class SceneObject;
class UiImage;

namespace GameUI::Merge {

/// A cell of the equipment row: an empty slot shows its mark, a held item its rarity and level. Every item that
/// arrives after the window's start is reported as put on.
class InventoryCellView final : public CellView {
public:
    Ref<SceneObject> defaultIcon;
    Ref<Label> levelText;
    Ref<UiImage> cellImage;
    /// A burst when an item is put on; may be absent.
    Ref<SceneObject> equipFX;
    Ref<UiImage> panelBack;
    Color defaultColor = Colors::White;
    Color selectColor = Colors::White;
    Picture targetMergeSprite;
    std::string levelShortLocalizeKey;
    std::vector<RareSpriteData> rareSpriteDatas;
    Game::Audio::AudioTrack* powerUpSound = nullptr;

    bool IsInventoryCell() const override { return true; }
    void SettingSlot(const Data::Items::IMergeItemConfig* mergeItem, bool isInitialization) override;
    void SetVisualDefault() override;
    void SetVisualSelect() override {}
    void SetVisualTargetMerge() override;
    /// An equipment cell takes any dragged item: the rules decide on the drop.
    bool CanSwap(CellView&) override { return true; }
    void PlayerEquipSound();
    void PlayEquipFX();

    void Inject(Injector& inject) override;

private:
    IMergeAnalytics* _mergeAnalytics = nullptr;
};

}  // namespace GameUI::Merge
