/*
 * Carries one drag from start to drop. OnBeginDrag sets _dragging and moves the object from its
 * cell to the root canvas, OnDrag looks under the finger for a target cell or equip zone, and
 * OnEndDrag hands the drop over and brings the object home, whatever was decided. A refused start
 * leaves _dragging false, which turns the later drag calls into no-ops.
 */
#include "content/screens/merge/merge_item_view.h"

#include "collection/merge/merge_item_config.h"
#include "content/screens/merge/cell_view.h"
#include "content/screens/merge/equip_zone.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"

namespace GameUI::Merge {

void MergeItemView::OnStart() {
    _startParent = Owner().Parent();
    RefreshLevel();
}

void MergeItemView::Setting(const Data::Items::IMergeItemConfig* mergeMergeItem, Ref<SceneObject> rootCanvas) {
    _config = mergeMergeItem;
    RefreshLevel();
    if (icon) {
        Sprite* picture = _config ? _config->Icon() : nullptr;
        icon->texture = picture ? picture->Picture() : SharedTexture{};
        // Without a picture the corners go back to 0 and 1, the full texture, so an earlier
        // sprite's region does not linger.
        icon->uvMin = picture ? picture->UvMin() : Vec2{0};
        icon->uvMax = picture ? picture->UvMax() : Vec2{1};
    }
    _rootCanvas = std::move(rootCanvas);
}

void MergeItemView::RefreshLevel() {
    if (!levelText) return;
    // With the key "Lv" and level 3 this reads "Lv.3".
    levelText->SetText(_config ? levelShortLocalizeKey + "." + std::to_string(_config->Level()) : "");
}

bool MergeItemView::CanDrag() const {
    return currentCellView && !currentCellView->IsBlocked() && _rootCanvas;
}

void MergeItemView::OnBeginDrag(const PointerEvent& event) {
    if (!CanDrag()) return;
    _dragging = true;
    _equipZone = nullptr;
    // If OnStart has not noted the parent yet, it must be noted before the move to the canvas, or
    // GoHome would have nowhere to return to.
    if (!_startParent) _startParent = Owner().Parent();
    // Over the whole window, so that it is drawn above every cell and the finger can take it anywhere.
    Owner().SetParent(_rootCanvas, Keep::WorldPose);
    Owner().SetSiblingIndex(_rootCanvas->ChildCount() - 1);
    FollowFinger(event.position);
    currentCellView->SetVisualSelect();
    OnBeginDragAction();
}

void MergeItemView::FollowFinger(Vec2 pixel) {
    auto rect = Owner().Get<RectTransform>();
    if (!rect || !_rootCanvas) return;
    if (std::optional<Vec2> point = UiSystem::Current().ScreenToLocal(*_rootCanvas, pixel))
        rect->SetAnchoredPosition(*point + Vec2(0, Lift));
}

void MergeItemView::OnDrag(const PointerEvent& event) {
    if (!_dragging || !currentCellView) return;
    FollowFinger(event.position);

    Ref<CellView> candidate;
    for (const UiHit& hit : UiSystem::Current().HitTestAll(event.position)) {
        if (!hit.object) continue;
        if (Ref<CellView> cell = hit.object->GetInParent<CellView>()) {
            candidate = cell;
            // A cell wins over the zone, even when the zone was hit first, so a drop on a cell
            // does not reach Equip.
            _equipZone = nullptr;
            break;
        }
        if (Ref<EquipZone> zone = hit.object->GetInParent<EquipZone>()) _equipZone = zone;
    }
    if (!candidate || candidate.Get() == currentCellView.Get())
        _target = nullptr;
    else if (candidate.Get() != _target.Get() &&
             (candidate->CanMerge(*currentCellView) || candidate->CanSwap(*currentCellView)))
        _target = candidate;

    auto rect = Owner().Get<RectTransform>();
    // A finger at (300, 400) is reported as (350, 450).
    OnDragAction(rect ? rect->AnchoredPosition() : Vec2{0}, event.position + Vec2(Lift, Lift));
}

void MergeItemView::OnEndDrag(const PointerEvent&) {
    if (!_dragging) return;
    _dragging = false;
    Ref<CellView> own = currentCellView;
    if (_target && own) {
        // The swap is tried only after the merge is refused, so items that can merge do not trade
        // places instead.
        if (!_target->TryMerge(*own)) _target->TrySwap(*own);
        _target->SetVisualDefault();
    } else if (_equipZone && own) {
        _equipZone->Equip(*own);
    }
    if (own) own->SetVisualDefault();
    GoHome();
    _target = nullptr;
    // Raised last: listeners find the object back under its cell and Target() empty.
    OnEndDragAction();
}

void MergeItemView::CancelDrag() {
    if (!_dragging) return;
    // With the flag down, a release that still arrives does nothing. OnEndDragAction is not raised
    // here, so its listeners see no drop.
    _dragging = false;
    if (_target) _target->SetVisualDefault();
    _target = nullptr;
    _equipZone = nullptr;
    if (currentCellView) currentCellView->SetVisualDefault();
    GoHome();
}

void MergeItemView::GoHome() {
    if (!_startParent) return;
    Owner().SetParent(_startParent, Keep::LocalPose);
    Owner().SetSiblingIndex(_startParent->ChildCount() - 1);
    if (auto rect = Owner().Get<RectTransform>()) rect->SetAnchoredPosition({0, 0});
}

}  // namespace GameUI::Merge
