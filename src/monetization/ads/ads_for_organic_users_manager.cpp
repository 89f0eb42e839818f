#include "monetization/ads/ads_for_organic_users_manager.h"

#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "monetization/ads/ad_manager_interfaces.h"

namespace Controllers {

void AdsForOrganicUsersManager::Inject(Injector& inject) {
    inject(_adManager);
}

Task<> AdsForOrganicUsersManager::Initialize() {
    Log::Info("[AdsForOrganicUsersManager] Initialize");
    return CompletedTask();
}

void AdsForOrganicUsersManager::Dispose() {
    _disposables.Dispose();
}

void AdsForOrganicUsersManager::HandleConversionDataSuccess(const std::optional<std::string>& mediaSource,
                                                            bool enableAdsForOrganicUsers) {
    if (mediaSource) {
        Log::Info("[AdsForOrganicUsersManager] It is Non-Organic User. Return");
        return;
    }
    _isEnableAds = enableAdsForOrganicUsers;
    if (!_isEnableAds) {
        _adManager->SetInterstitialEnabled(false, false);
        _adManager->SetBannerEnabled(false, false);
    }
    Log::Info("[AdsForOrganicUsersManager] Ads for Organic Users: {}", _isEnableAds ? "True" : "False");
}

}  // namespace Controllers
