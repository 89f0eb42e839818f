#include "monetization/ads/ad_manager_remote_firebase_config.h"

#include "engine/device/application.h"
#include "engine/device/device.h"

namespace Velmora::Ads {

// The remote values take the place of these defaults once remote configuration is read here.
int AdManagerRemoteFirebaseConfig::FirstInterstitialCooldown() const {
    return DefaultFirstInterstitialCooldown;
}

int AdManagerRemoteFirebaseConfig::InterstitialCooldown() const {
    return DefaultInterstitialCooldown;
}

bool AdManagerRemoteFirebaseConfig::IsEnabledBanner() const {
    if (!Device::HasApplication()) return false;
    switch (Device::Application().Platform()) {
        case RuntimePlatform::IPhone: return isEnabledBannerIOS;
        case RuntimePlatform::Android: return isEnabledBannerAndroid;
        default: return false;
    }
}

}  // namespace Velmora::Ads
