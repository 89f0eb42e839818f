#pragma once

#include <string>
#include <vector>

#include "engine/reflect/describe.h"
#include "services/configs/config.h"

namespace Velmora::Ads {

struct AdApplovinExtraParameter {
    std::string Key;
    std::string Value;
};
BOOST_DESCRIBE_STRUCT(AdApplovinExtraParameter, (), (Key, Value))

/// A colour as four channels from 0 to 1.
struct AdColor {
    float r = 1, g = 1, b = 1, a = 1;
};
BOOST_DESCRIBE_STRUCT(AdColor, (), (r, g, b, a))

/// The mediation network's ad units and banner settings, per phone platform.
class AppLovinConfig final : public Configs::Config, public Configs::ISingletonConfig {
public:
    /// The iOS unit on an iPhone, the Android one elsewhere.
    const std::string& RewardedIdentifier() const;
    const std::string& InterstitialIdentifier() const;
    const std::string& BannerIdentifier() const;
    /// False on platforms that are neither.
    bool IsEnabledBanner() const;
    const AdColor& BannerBackGroundColor() const { return BannerBackgroundColor; }

    std::string AndroidRewardedIdentifier;
    std::string AndroidInterstitialIdentifier;
    std::string AndroidBannerIdentifier;
    bool IsEnabledBannerAndroid = false;
    std::string IosRewardedIdentifier;
    std::string IosInterstitialIdentifier;
    std::string IosBannerIdentifier;
    bool IsEnabledBannerIOS = false;
    AdColor BannerBackgroundColor;
    std::vector<AdApplovinExtraParameter> ExtraParameters;
    std::vector<AdApplovinExtraParameter> BannerExtraParameters;

    BOOST_DESCRIBE_CLASS(AppLovinConfig, (Configs::Config, Configs::ISingletonConfig),
                         (AndroidRewardedIdentifier, AndroidInterstitialIdentifier, AndroidBannerIdentifier,
                          IsEnabledBannerAndroid, IosRewardedIdentifier, IosInterstitialIdentifier, IosBannerIdentifier,
                          IsEnabledBannerIOS, BannerBackgroundColor, ExtraParameters, BannerExtraParameters),
                         (), ())
};

}  // namespace Velmora::Ads
