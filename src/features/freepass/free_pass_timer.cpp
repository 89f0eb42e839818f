/*
 * Keeps a label in step with the manager's clock event, reading the remaining time anew at each
 * redraw instead of counting down by itself.
 */
#include "features/freepass/free_pass_timer.h"

#include "common/events/observable_extensions.h"
#include "engine/inject/injector.h"
#include "engine/ui/label.h"
#include "features/freepass/free_pass_manager.h"
#include "flow/ui/time_formatter.h"

using namespace Velmora::DisposableActions;

void FreePassTimer::Inject(Injector& inject) {
    inject(_freePassManager);
}

void FreePassTimer::OnCreate() {
    // WithInvoke redraws at once, so the label does not wait for the next tick to be filled.
    AddTo(WithInvoke(AddListener(_freePassManager->OnChangeTime(), [this] { Redraw(); })), _subscriptions);
}

void FreePassTimer::OnDestroy() {
    _subscriptions.Dispose();
}

void FreePassTimer::Redraw() {
    if (!timerUntilDeactivatedLabel) return;
    timerUntilDeactivatedLabel->SetText(Scripts::Utility::Format::TimeFormatter::ToShortTime(
        _freePassManager->GetRemainingActiveTime(), maxTimeValueCount));
}
