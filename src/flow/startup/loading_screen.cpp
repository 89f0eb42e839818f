/*
 * Passes the start-up list's progress to the bar and hides the screen when the bar's front fill,
 * not the list itself, reaches 1. Each report starts an animated change, and the bar's changed
 * event brings control back here at every step. Both listeners share one disposable, so they end
 * together, whether the bar fills or the screen is destroyed first.
 */
#include "flow/startup/loading_screen.h"

#include "common/events/observable_extensions.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "flow/startup/loading_bar.h"
#include "services/initialization/initialization_manager.h"

using namespace Velmora::DisposableActions;

void LoadingScreen::Inject(Injector& inject) {
    inject(_initializationManager);
}

void LoadingScreen::OnCreate() {
    Ref<LoadingScreen> self = this;
    AddTo(AddListener(_initializationManager->OnProgressChanged(),
                      [self](float progress) {
                          if (self) self->HandleProgressChange(progress);
                      }),
          _disposable);
    AddTo(AddListener(progressBar->AnimatedValueChangedAction(),
                      [self] {
                          if (self) self->HandleAnimatedProgressChange();
                      }),
          _disposable);
}

void LoadingScreen::OnDestroy() {
    // The first scene goes with the game scene's arrival, possibly before the bar was full.
    _disposable.Dispose();
}

void LoadingScreen::HandleProgressChange(float progress) {
    progressBar->SetValueAnimated(progress);
}

void LoadingScreen::HandleAnimatedProgressChange() {
    // Tests the value shown rather than the target, so the front fill finishes its run before the
    // screen goes.
    if (progressBar->AnimatedValue() < 1) return;
    _disposable.Dispose();
    Owner().SetActive(false);
}
