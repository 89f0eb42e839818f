#pragma once

#include "common/events/composite_disposable.h"
#include "engine/scene/component.h"

class IInitializationManager;
class LoadingBar;

/// The first scene's loading screen: its bar follows the start-up list, and the screen goes once the bar is full.
class LoadingScreen final : public Component {
public:
    void Inject(Injector& inject) override;
    void OnCreate() override;
    void OnDestroy() override;

    /// The share of the start-up list done, 0 to 1.
    void HandleProgressChange(float progress);
    void HandleAnimatedProgressChange();

    Ref<LoadingBar> progressBar;

private:
    IInitializationManager* _initializationManager = nullptr;
    Velmora::DisposableActions::CompositeDisposable _disposable;
};
