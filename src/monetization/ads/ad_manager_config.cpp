/*
 * Answers whether the banner is on by picking one of two flags by runtime platform, for this
 * config and for callers that pass flags of their own.
 */
#include "monetization/ads/ad_manager_config.h"

#include "engine/device/application.h"
#include "engine/device/device.h"

namespace Velmora::Ads {

bool IsBannerEnabledOnThisPlatform(bool isEnabledBannerAndroid, bool isEnabledBannerIOS) {
    // Must stay first, because the switch asks that application for its platform.
    if (!Device::HasApplication()) return false;
    switch (Device::Application().Platform()) {
        case RuntimePlatform::IPhone: return isEnabledBannerIOS;
        case RuntimePlatform::Android: return isEnabledBannerAndroid;
        default: return false;
    }
}

bool AdManagerConfig::IsEnabledBanner() const {
    return IsBannerEnabledOnThisPlatform(isEnabledBannerAndroid, isEnabledBannerIOS);
}

}  // namespace Velmora::Ads
