#pragma once

#include "common/events/composite_disposable.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class IFreePassManager;
class Label;

/// The time left of the free pass offer, redrawn every game-clock second.
class FreePassTimer final : public Component {
public:
    void Inject(Injector& inject) override;
    void OnCreate() override;
    void OnDestroy() override;

    Ref<Label> timerUntilDeactivatedLabel;
    int maxTimeValueCount = 2;

private:
    void Redraw();

    IFreePassManager* _freePassManager = nullptr;
    Velmora::DisposableActions::CompositeDisposable _subscriptions;
};
