#include "collection/garage/drag_control.h"

#include "collection/garage/garage_control.h"
#include "engine/core/frame_time.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "gameplay/car/haptic_feedback_manager.h"

void DragControl::Inject(Injector& inject) {
    inject.Optional(_hapticFeedbackManager);
}

void DragControl::OnFrame() {
    if (_underWay) dragTimer += FrameTime::Delta();
}

void DragControl::OnBeginDrag(const PointerEvent&) {
    _underWay = true;
    dragTimer = 0;
}

void DragControl::OnDrag(const PointerEvent& event) {
    // While the roulette holds the pages a drag is not one: it would leave the pages unsettled after it.
    if (!garage || garage->disableScrolling) return;
    garage->dragging = true;
    const int pages = int(garage->SubPanels.size());
    if (!garage->horizontalScrolling || pages < 2) return;
    // The strip follows the finger: a page's width of drag is a page.
    const float travel = garage->pageWidth * float(pages - 1);
    garage->SetScrollPosition(garage->ScrollPosition() - event.canvasDelta.x / travel);
}

void DragControl::OnEndDrag(const PointerEvent& event) {
    _underWay = false;
    EndDrag(event.pressPosition.x, event.position.x);
}

void DragControl::EndDrag(float pressX, float endX) {
    if (garage && garage->startComplete && !garage->disableScrolling) {
        garage->dragging = false;
        const int direction = dragTimer <= QuickSwipeSeconds ? (pressX - endX > 0 ? 1 : -1) : 0;
        garage->SetSelectedSubPanel(garage->GetCurrentSubPanelNumber(direction != 0, direction));
        if (_hapticFeedbackManager) _hapticFeedbackManager->SetHapticImpact(ImpactType::Medium);
    }
    dragTimer = 0;
}
