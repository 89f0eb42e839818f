/*
 * Adds an ad-free check to the attribution adapter, which the base class asks before each event
 * and each ad revenue report.
 */
#include "monetization/analytics/providers/custom_apps_flyer_adapter.h"

#include "engine/inject/injector.h"
#include "monetization/ads/ad_free_mode_interfaces.h"

namespace Velmora::Analytics::AppsFlyer {

void CustomAppsFlyerAdapter::Inject(Injector& inject) {
    AppsFlyerAdapter::Inject(inject);
    inject.Optional(_adFreeMode);
}

bool CustomAppsFlyerAdapter::IsSilenced() const {
    // The function from `WatchAdFreeMode` wins over the injected mode, even when it returns false.
    if (_isAdFree) return _isAdFree();
    return _adFreeMode && _adFreeMode->IsActive();
}

}  // namespace Velmora::Analytics::AppsFlyer
