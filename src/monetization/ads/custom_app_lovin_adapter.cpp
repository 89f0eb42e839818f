/*
 * Holds the ad network back while the ad-free mode is active and starts it when the mode ends.
 * Initialize and the mode listener are the two ways to the base class's start, and _isStarted lets
 * just one of them through.
 */
#include "monetization/ads/custom_app_lovin_adapter.h"

#include "common/events/observable_extensions.h"
#include "engine/inject/injector.h"
#include "monetization/ads/ad_free_mode_interfaces.h"

namespace Velmora::Ads {

void CustomAppLovinAdapter::Inject(Injector& inject) {
    AppLovinAdapter::Inject(inject);
    inject(_adFreeMode);
}

Task<> CustomAppLovinAdapter::Initialize() {
    DisposableActions::AddTo(DisposableActions::AddListener(_adFreeMode->ActiveChangedAction(),
                                                            [this](bool isActive) { OnAdFreeModeChanged(isActive); }),
                             _subscriptions);
    // The listener is already in place here, so a start that is skipped now can still happen when
    // the mode ends.
    if (_adFreeMode->IsActive()) return CompletedTask();
    _isStarted = true;
    return AppLovinAdapter::Initialize();
}

void CustomAppLovinAdapter::OnAdFreeModeChanged(bool isActive) {
    if (isActive || _isStarted) return;
    // The banner switch set while the network was held back wins over the config's default.
    const bool wantsBanner = IsEnabledBanner();
    _isStarted = true;
    (void)AppLovinAdapter::Initialize();
    if (wantsBanner)
        EnableBanner();
    else
        DisableBanner();
}

}  // namespace Velmora::Ads
