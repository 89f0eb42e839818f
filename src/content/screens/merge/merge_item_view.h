#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

class Label;
class RectTransform;
class SceneObject;
class UiImage;
namespace Data::Items {
class IMergeItemConfig;
}

namespace GameUI::Merge {

class CellView;
class EquipZone;

/// The picture of the item in a cell, which the finger drags: it rises over the board, follows the finger, picks the
/// cell under it that would merge or swap, and on release hands the drop to that cell, to the equip zone or back to
/// its own cell.
class MergeItemView : public Component, public DragHandler {
public:
    /// How far above the finger the item rides, in canvas units, so the finger does not hide it.
    static constexpr float Lift = 50;

    Event<> OnBeginDragAction;
    Event<> OnEndDragAction;
    /// The item's anchored place and the finger's screen point, nudged as the sale zone tests it.
    Event<Vec2, Vec2> OnDragAction;

    Ref<CellView> currentCellView;
    Ref<UiImage> icon;
    Ref<Label> levelText;
    std::string levelShortLocalizeKey;

    /// Shows an item; none shows nothing.
    void Setting(const Data::Items::IMergeItemConfig* mergeMergeItem, Ref<SceneObject> rootCanvas);
    Ref<CellView> Target() const { return _target; }
    /// Drops a drag the window's closing cut short: the item goes back to its cell and nothing is decided.
    void CancelDrag();

    void OnStart() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void RefreshLevel();
    bool CanDrag() const;
    void FollowFinger(Vec2 pixel);
    void GoHome();

    const Data::Items::IMergeItemConfig* _config = nullptr;
    Ref<CellView> _target;
    Ref<SceneObject> _startParent, _rootCanvas;
    Ref<EquipZone> _equipZone;
    bool _dragging = false;
};

}  // namespace GameUI::Merge
