/*
 * Keeps the field's cells grouped by item id and runs a coroutine that gives the groups turns at
 * pulsing. Init fills the groups and listens to the slots; from then on OnSettingSlot moves a cell
 * between groups as its item changes. The loop and the handlers share _groups and _currentGroup,
 * so groups can change while the loop waits, and a drag or a changed slot can still the pulse
 * before the turn is over.
 */
#include "content/screens/merge/merge_hint_controller.h"

#include <algorithm>

#include "collection/merge/merge_item_config.h"
#include "content/screens/merge/cell_view.h"
#include "content/screens/merge/merge_item_view.h"
#include "content/screens/merge/merge_window.h"
#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace GameUI::Merge {

void MergeHintController::Init() {
    _groups.clear();
    _currentGroup = -1;
    if (mergeWindow)
        for (const Ref<CellView>& view : mergeWindow->Slots()) {
            if (!view) continue;
            if (const Data::Items::IMergeItemConfig* item = view->CurrentMergeItem())
                GetOrCreate(item->ItemId()).views.push_back(view);
            // Empty slots are listened to as well, so that an item arriving later joins its group.
            view->OnSettingSlot.Add(*this, [this](CellView& changed) { OnSettingSlot(changed); });
        }
    Loop();
}

void MergeHintController::EnableHint() {
    hintEnabled = true;
    Loop();
}

std::vector<Ref<CellView>> MergeHintController::CurrentGroup() const {
    if (_currentGroup < 0 || _currentGroup >= int(_groups.size())) return {};
    return _groups[std::size_t(_currentGroup)].views;
}

std::vector<Ref<CellView>> MergeHintController::Group(const std::string& itemId) const {
    for (const ItemGroup& group : _groups)
        if (group.itemId == itemId) return group.views;
    return {};
}

MergeHintController::ItemGroup& MergeHintController::GetOrCreate(const std::string& itemId) {
    for (ItemGroup& group : _groups)
        if (group.itemId == itemId) return group;
    // Adding may move the whole vector, so a returned reference is good only until the next group
    // is added.
    return _groups.emplace_back(ItemGroup{itemId, {}});
}

void MergeHintController::RemoveFromGroup(const std::string& itemId, CellView& view) {
    for (ItemGroup& group : _groups)
        if (group.itemId == itemId) {
            std::erase_if(group.views, [&](const Ref<CellView>& each) { return each.Get() == &view; });
            return;
        }
    Log::Info("[MergeHintController] RemoveFromGroup group {} not found", itemId);
}

void MergeHintController::OnSettingSlot(CellView& view) {
    // Must come before the regrouping: the stop walks the current group, and a cell already taken
    // out of it would go on pulsing.
    StopCurrentGroupAnimation();
    const std::optional<std::string>& previous = view.PreviousItemId();
    if (const Data::Items::IMergeItemConfig* item = view.CurrentMergeItem()) {
        // Taking the cell out first keeps it from standing twice in a group when the new item has
        // the same id.
        if (previous) RemoveFromGroup(*previous, view);
        GetOrCreate(item->ItemId()).views.push_back(&view);
    } else if (previous) {
        RemoveFromGroup(*previous, view);
    }
}

void MergeHintController::StopCurrentGroupAnimation() {
    for (const Ref<CellView>& view : CurrentGroup()) {
        if (!view) continue;
        view->StopHintAnimation();
        if (Ref<MergeItemView> item = view->ItemView()) item->OnBeginDragAction.Remove(*this);
    }
}

Task<> MergeHintController::Loop() {
    co_await Seconds(delaySecondToStart);
    while (true) {
        if (!hintEnabled) {
            for (const ItemGroup& group : _groups)
                for (const Ref<CellView>& view : group.views)
                    if (view) view->StopHintAnimation();
            co_return;
        }
        if (_groups.empty()) co_await Seconds(delaySecondAfterAllGroup);
        // Goes by index, because a slot set during the wait below may add a group and invalidate
        // iterators.
        for (std::size_t i = 0; i < _groups.size(); i++) {
            if (_currentGroup >= 0) {
                StopCurrentGroupAnimation();
                _currentGroup = -1;
            }
            // Groups of 2, 1 and 3 cells give turns to the first and third; the second costs no
            // wait.
            if (_groups[i].views.size() <= 1) continue;
            _currentGroup = int(i);
            for (const Ref<CellView>& view : _groups[i].views) {
                if (!view) continue;
                view->StartHintAnimation();
                if (Ref<MergeItemView> item = view->ItemView())
                    item->OnBeginDragAction.Add(*this, [this] { StopCurrentGroupAnimation(); });
            }
            co_await Seconds(delaySecondBetweenGroups);
        }
        // When groups exist but none has two cells, this is the only wait in the pass; without it
        // the loop would never yield.
        co_await Seconds(delaySecondAfterAllGroup);
    }
}

void MergeHintController::OnDestroy() {
    StopCurrentGroupAnimation();
    if (mergeWindow)
        for (const Ref<CellView>& view : mergeWindow->Slots())
            if (view) view->OnSettingSlot.Remove(*this);
}

}  // namespace GameUI::Merge
