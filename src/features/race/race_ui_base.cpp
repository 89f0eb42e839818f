/*
 * Shows and hides a race panel through its canvas group, whose alpha doubles as the open state.
 */
#include "features/race/race_ui_base.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"

void RaceUiBase::OnCreate() {
    if (!canvasGroup) canvasGroup = Owner().Get<CanvasGroup>();
    if (!canvasGroup) Log::Error("No canvas group was found. Ui will not work properly. ({})", Owner().Name());
}

void RaceUiBase::OnOpen() {
    if (canvasGroup) {
        canvasGroup->alpha = 1;
        canvasGroup->interactable = true;
        canvasGroup->blocksRaycasts = true;
    }
    // Raised after the group has changed, so listeners already see the panel as open. It is raised
    // even without a group.
    OnOpened.Invoke();
}

void RaceUiBase::OnClose() {
    if (canvasGroup) {
        canvasGroup->alpha = 0;
        canvasGroup->interactable = false;
        canvasGroup->blocksRaycasts = false;
    }
    OnClosed.Invoke();
}

bool RaceUiBase::IsOpened() const {
    // Opening sets 1 and closing 0, so the threshold lies midway.
    return canvasGroup && canvasGroup->alpha > 0.5f;
}
