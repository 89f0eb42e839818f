/*
 * Supplies the two interstitial cooldowns from remote configuration with built-in fallbacks, and
 * the banner switch from local flags.
 */
#include "monetization/ads/ad_manager_remote_firebase_config.h"

#include "engine/inject/injector.h"
#include "monetization/ads/ad_manager_config.h"
#include "monetization/remoteconfig/remote_config_firebase_manager.h"

namespace Velmora::Ads {

void AdManagerRemoteFirebaseConfig::Inject(Injector& inject) {
    Config::Inject(inject);
    // Optional, so the config also works where no remote reader exists; the getters test the
    // pointer for that reason.
    inject.Optional(_remoteConfigFirebaseManager);
}

int AdManagerRemoteFirebaseConfig::FirstInterstitialCooldown() const {
    // The same default serves twice: returned here without a reader, and handed to GetInt as its
    // fallback otherwise.
    if (!_remoteConfigFirebaseManager) return DefaultFirstInterstitialCooldown;
    return _remoteConfigFirebaseManager->GetInt(
        Game::RemoteConfig::RemoteConfigFirebaseManager::FirstInterstitialCooldownKey,
        DefaultFirstInterstitialCooldown);
}

int AdManagerRemoteFirebaseConfig::InterstitialCooldown() const {
    if (!_remoteConfigFirebaseManager) return DefaultInterstitialCooldown;
    return _remoteConfigFirebaseManager->GetInt(
        Game::RemoteConfig::RemoteConfigFirebaseManager::InterstitialCooldownKey, DefaultInterstitialCooldown);
}

bool AdManagerRemoteFirebaseConfig::IsEnabledBanner() const {
    return IsBannerEnabledOnThisPlatform(isEnabledBannerAndroid, isEnabledBannerIOS);
}

}  // namespace Velmora::Ads
