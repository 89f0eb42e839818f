#pragma once

#include "common/events/composite_disposable.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Button;
class IFreePassManager;

/// The home overlay's way into the free pass window, there exactly while the offer is open.
class FreePassButton final : public Component {
public:
    void Inject(Injector& inject) override;
    void OnCreate() override;
    void OnDestroy() override;

    Ref<Button> button;

private:
    IFreePassManager* _freePassManager = nullptr;
    Velmora::DisposableActions::CompositeDisposable _subscriptions;
};
