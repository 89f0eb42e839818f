#pragma once

#include "common/events/composite_disposable.h"
#include "monetization/ads/app_lovin_adapter.h"

namespace Velmora::Ads {

class IAdFreeMode;

/// The game's ad adapter: in the ad-free mode the network is not started at all, and it starts as soon as the mode
/// ends. Once started it keeps running.
class CustomAppLovinAdapter final : public AppLovinAdapter {
public:
    void Inject(Injector& inject) override;
    Task<> Initialize() override;

    bool IsStarted() const { return _isStarted; }

private:
    void OnAdFreeModeChanged(bool isActive);

    IAdFreeMode* _adFreeMode = nullptr;
    bool _isStarted = false;
    DisposableActions::CompositeDisposable _subscriptions;
};

}  // namespace Velmora::Ads
