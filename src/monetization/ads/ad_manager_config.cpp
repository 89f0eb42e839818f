#include "monetization/ads/ad_manager_config.h"

#include "engine/device/application.h"
#include "engine/device/device.h"

namespace Velmora::Ads {

bool AdManagerConfig::IsEnabledBanner() const {
    if (!Device::HasApplication()) return false;
    switch (Device::Application().Platform()) {
        case RuntimePlatform::IPhone: return isEnabledBannerIOS;
        case RuntimePlatform::Android: return isEnabledBannerAndroid;
        default: return false;
    }
}

}  // namespace Velmora::Ads
