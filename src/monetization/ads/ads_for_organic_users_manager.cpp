/*
 * Turns ads off for players without a media source when the remote switch says so. Initialize
 * subscribes to the attribution adapter; each conversion answer is then read, combined with the
 * remote switch and passed to the rule, which acts on the ad manager. The outcome is kept in
 * _isEnableAds, and Dispose ends the subscription.
 */
#include "monetization/ads/ads_for_organic_users_manager.h"

#include "common/events/observable_extensions.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/inject/injector.h"
#include "monetization/ads/ad_manager_interfaces.h"
#include "monetization/analytics/providers/custom_apps_flyer_adapter.h"
#include "monetization/remoteconfig/remote_config_firebase_manager.h"

namespace Controllers {

void AdsForOrganicUsersManager::Inject(Injector& inject) {
    inject(_adManager, _attribution, _remoteConfig);
}

Task<> AdsForOrganicUsersManager::Initialize() {
    Log::Info("[AdsForOrganicUsersManager] Initialize");
    using namespace Velmora::DisposableActions;
    // The listener checks its Ref on each call, so an answer that arrives after this object is
    // gone does nothing.
    AddTo(AddListener(_attribution->OnConversionDataSuccess(),
                      [self = Ref<AdsForOrganicUsersManager>(this)] {
                          if (AdsForOrganicUsersManager* alive = self.Get()) alive->OnConversionDataSuccess();
                      }),
          _disposables);
    return CompletedTask();
}

void AdsForOrganicUsersManager::OnConversionDataSuccess() {
    const std::optional<std::string> mediaSource = _attribution->GetConversionData("media_source");
    // Players from a campaign see ads whatever the switch says, so it is read for organic players only.
    const bool enableAdsForOrganicUsers =
        mediaSource.has_value() ||
        _remoteConfig->GetBool(Game::RemoteConfig::RemoteConfigFirebaseManager::EnableAdsForOrganicUsersKey, true);
    HandleConversionDataSuccess(mediaSource, enableAdsForOrganicUsers);
}

void AdsForOrganicUsersManager::Dispose() {
    _disposables.Dispose();
}

void AdsForOrganicUsersManager::HandleConversionDataSuccess(const std::optional<std::string>& mediaSource,
                                                            bool enableAdsForOrganicUsers) {
    // Only presence counts, so even an empty media source makes the player non-organic. Returning
    // here leaves _isEnableAds as an earlier answer set it.
    if (mediaSource) {
        Log::Info("[AdsForOrganicUsersManager] It is Non-Organic User. Return");
        return;
    }
    _isEnableAds = enableAdsForOrganicUsers;
    if (!_isEnableAds) {
        // Unforced, as this is an ordinary change of the switches and not a replay of saved
        // values.
        _adManager->SetInterstitialEnabled(false, false);
        _adManager->SetBannerEnabled(false, false);
    }
    Log::Info("[AdsForOrganicUsersManager] Ads for Organic Users: {}", _isEnableAds ? "True" : "False");
}

}  // namespace Controllers
