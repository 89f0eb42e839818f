/*
 * Derives one ads-on answer from the ad-free mode and the organic-user setting and gives it to
 * both the banner and the interstitial switch. Nothing here listens for changes, so a later change
 * needs another UpdateAdSwitches call.
 */
#include "monetization/ads/no_ads_manager.h"

#include "engine/inject/injector.h"
#include "monetization/ads/ad_free_mode_interfaces.h"
#include "monetization/ads/ad_manager_interfaces.h"
#include "monetization/ads/ads_for_organic_users_manager.h"

namespace Velmora::Ads {

void NoAdsManager::Inject(Injector& inject) {
    inject(_adManager, _adFreeMode, _adsForOrganicUsers);
}

Task<> NoAdsManager::Initialize() {
    UpdateAdSwitches();
    return CompletedTask();
}

void NoAdsManager::UpdateAdSwitches() {
    const bool adsOn = !_adFreeMode->IsActive() && _adsForOrganicUsers->IsEnableAds();
    _adManager->SetBannerEnabled(adsOn, false);
    _adManager->SetInterstitialEnabled(adsOn, false);
}

}  // namespace Velmora::Ads
