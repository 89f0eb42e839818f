/*
 * Picks the ad unit and the banner switch that fit the running platform, from settings stored side
 * by side for iOS and Android. The platform is asked for at each call and not kept. The
 * identifiers fall back to Android, while the banner falls back to off.
 */
#include "monetization/ads/app_lovin_config.h"

#include "engine/device/application.h"
#include "engine/device/device.h"

namespace Velmora::Ads {
namespace {

bool OnIPhone() {
    // HasApplication is tested first because the platform can only be read from an existing
    // application.
    return Device::HasApplication() && Device::Application().Platform() == RuntimePlatform::IPhone;
}

}  // namespace

const std::string& AppLovinConfig::RewardedIdentifier() const {
    return OnIPhone() ? IosRewardedIdentifier : AndroidRewardedIdentifier;
}

const std::string& AppLovinConfig::InterstitialIdentifier() const {
    return OnIPhone() ? IosInterstitialIdentifier : AndroidInterstitialIdentifier;
}

const std::string& AppLovinConfig::BannerIdentifier() const {
    return OnIPhone() ? IosBannerIdentifier : AndroidBannerIdentifier;
}

bool AppLovinConfig::IsEnabledBanner() const {
    if (!Device::HasApplication()) return false;
    switch (Device::Application().Platform()) {
        case RuntimePlatform::IPhone: return IsEnabledBannerIOS;
        case RuntimePlatform::Android: return IsEnabledBannerAndroid;
        default: return false;
    }
}

}  // namespace Velmora::Ads
