/*
 * Ties one board cell to its item view. Changes in the cell arrive as notifications and pass
 * through `UpdateView` to `SettingSlot`, which records the item shown and tells listeners. Drags
 * go the other way: the item view raises them, and the window handles the sale zone and the
 * highlights. Merges and swaps are decided by the merge manager, with this cell as the target.
 * `Init` must come first, since the cell pointer is null until then.
 */
#include "content/screens/merge/cell_view.h"

#include "collection/merge/cell.h"
#include "collection/merge/merge_item_config.h"
#include "collection/merge/merge_manager.h"
#include "common/events/observable_extensions.h"
#include "content/screens/merge/merge_item_view.h"
#include "content/screens/merge/merge_window.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "persistence/economy/inventory_item.h"
#include "persistence/economy/inventory_item_config.h"
#include "persistence/economy/inventory_manager.h"
#include "persistence/save/progress_interfaces.h"
#include "services/audio/audio_manager.h"

using namespace Velmora::DisposableActions;

namespace GameUI::Merge {

namespace {

constexpr const char* SaveKey = "MergeManagerSaveData";

}  // namespace

void CellView::Inject(Injector& inject) {
    inject(_mergeManager, _inventoryManager, _progressManager);
    inject.Optional(_audioManager);
}

int CellView::IndexSlot() const {
    // -1 stands for a view that has no cell yet.
    return _cell ? _cell->Index : -1;
}

bool CellView::IsLocked() const {
    return _cell && _cell->IsLocked;
}

void CellView::Init(MergeWindow& mergeWindow, Controllers::Merge::Cell& targetCell) {
    // Drops the subscriptions to any cell given earlier.
    _cellSubscriptions.Dispose();
    _mergeWindow = &mergeWindow;
    _cell = &targetCell;
    // Shows the item the cell already holds, as the notifications below report only later changes.
    UpdateView(_inventoryManager->GetItemByInstanceId(_cell->ItemId), true);
    if (itemView) {
        itemView->OnBeginDragAction.Add(*this, [this] { OnBeginDrag(); });
        itemView->OnEndDragAction.Add(*this, [this] { OnEndDrag(); });
        itemView->OnDragAction.Add(*this, [this](Vec2 vector, Vec2 saleVector) { OnDrag(vector, saleVector); });
    }
    AddTo(AddListener<ItemPtr>(_cell->OnCreateItem(), [this](const ItemPtr& item) { CreateItem(item); }),
          _cellSubscriptions);
    AddTo(AddListener<ItemPtr>(_cell->OnUpdate(), [this](const ItemPtr& item) { UpdateView(item); }),
          _cellSubscriptions);
    // Set before the event, so listeners that ask `IsInitCompleted` get true. The event comes last
    // because they may read the slot index, as the ad-locked cover does.
    _isInitCompleted = true;
    OnInitCompeted();
}

void CellView::OnDestroy() {
    _cellSubscriptions.Dispose();
    _hintAnimation.Kill();
    _createAnimation.Kill();
}

void CellView::UpdateView(const ItemPtr& item, bool isInitialization) {
    const auto* config = item ? item->Config() : nullptr;
    // The cast gives null both for an empty cell and for an item of another kind. Only the second
    // is logged, and both show as an empty cell.
    const auto* mergeItem = dynamic_cast<const Data::Items::IMergeItemConfig*>(config);
    // Stale items are emptied at start-up; anything else here is a fault worth seeing.
    if (config && !mergeItem) Log::Error("[CellView] the item {} is not a merge item", item->InstanceId);
    SettingSlot(mergeItem, isInitialization);
}

void CellView::CreateItem(const ItemPtr& item) {
    // An earlier growth is stopped, so two tweens do not drive the same scale.
    _createAnimation.Kill();
    if (itemView) itemView->Owner().SetLocalScale(0);
    UpdateView(item, false);
    if (itemView)
        _createAnimation =
            Tweens::Scale(itemView->Owner(), 1.f, 0.4f).SetEase(Ease::OutBack).SetTarget(this).SetUnscaled();
}

void CellView::SettingSlot(const Data::Items::IMergeItemConfig* mergeItem, bool) {
    // Taken before the current item is replaced. It is copied as an id, so it does not depend on
    // the old config.
    _previousItemId = _currentMergeItem ? std::optional(_currentMergeItem->ItemId()) : std::nullopt;
    _currentMergeItem = mergeItem;
    if (itemView) {
        itemView->Owner().SetActive(mergeItem != nullptr);
        if (mergeItem && _mergeWindow) itemView->Setting(mergeItem, _mergeWindow->RootWindowCanvas());
    }
    // The hint was meant for the item shown before.
    StopHintAnimation();
    // Raised last, so listeners see the new item and the previous id together.
    OnSettingSlot(*this);
}

void CellView::OnBeginDrag() {
    if (_mergeWindow) {
        _mergeWindow->ActivateSaleZone(true, *this);
        _mergeWindow->HighlightingPossibleMergeCell(*this);
    }
    PlayOnce(moveItemSound);
}

void CellView::OnDrag(Vec2 vector, Vec2 saleVector) {
    if (_mergeWindow) _mergeWindow->IsInSaleZone(vector, saleVector);
}

void CellView::OnEndDrag() {
    if (!_mergeWindow) return;
    _mergeWindow->ActivateSaleZone(false, *this);
    // Undoes the highlights set when the drag began.
    _mergeWindow->ClearHighlightingPossibleMergeItems();
}

bool CellView::CanMerge(CellView& fromCell) {
    // The order of arguments matters: this cell is the one dropped on, `fromCell` the one dragged
    // from.
    return _cell && fromCell._cell && _mergeManager->IsCanMerge(*_cell, *fromCell._cell);
}

bool CellView::TryMerge(CellView& fromCell) {
    return _cell && fromCell._cell && _mergeManager->TryMerge(*_cell, *fromCell._cell);
}

bool CellView::CanSwap(CellView& fromCell) {
    // Only this cell's own block is tested, not that of `fromCell`. Merging does not look at the
    // block at all.
    return !_isBlocked && _cell && fromCell._cell && _mergeManager->IsCanSwap(*_cell, *fromCell._cell);
}

bool CellView::TrySwap(CellView& fromCell) {
    return !_isBlocked && _cell && fromCell._cell && _mergeManager->TrySwap(*_cell, *fromCell._cell);
}

void CellView::LockedCell(bool isLocked) {
    if (!_cell) return;
    // Worked out before the lock is overwritten. The event therefore fires only on the change from
    // locked to open, not when an open cell is opened again, and its listeners already find the
    // cell open.
    const bool opened = _cell->IsLocked && !isLocked;
    _cell->IsLocked = isLocked;
    if (opened) OnUnlockCell();
    // Marked on every call, even if the lock stays the same.
    _progressManager->SetDirty(SaveKey);
}

void CellView::StartHintAnimation() {
    // Growth and hint both drive the item's scale, so the growth is cut short and the item set to
    // full size first.
    _createAnimation.Kill();
    StopHintAnimation();
    if (!itemView) return;
    SceneObject& item = itemView->Owner();
    item.SetLocalScale(1);
    Sequence squeeze = Tweens::NewSequence();
    for (int pulse = 0; pulse < 2; pulse++)
        squeeze.Append(Tweens::Scale(item, 0.9f, 0.2f)).Append(Tweens::Scale(item, 1.f, 0.2f));
    squeeze.SetTarget(this);
    _hintAnimation = squeeze;
}

void CellView::StopHintAnimation() {
    // With no hint running the scale is left alone; this keeps the zero scale that `CreateItem`
    // sets just before it updates the view.
    if (!_hintAnimation.IsActive()) return;
    _hintAnimation.Kill();
    if (!itemView) return;
    // A hint stopped halfway would leave the item squeezed.
    itemView->Owner().SetLocalScale(1);
    itemView->Owner().SetLocalEulerAngles({0, 0, 0});
}

void CellView::PlayOnce(Game::Audio::AudioTrack* track) {
    // A view without a sound, or a game without the audio service, stays silent.
    if (track && _audioManager) _audioManager->PlayOnce(*track);
}

}  // namespace GameUI::Merge
