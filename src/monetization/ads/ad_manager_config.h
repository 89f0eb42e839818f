#pragma once

#include "services/configs/config.h"
#include "services/online-tables/online_config_base.h"

namespace Velmora::Ads {

/// The ad settings that balance tables can tune: cooldowns in seconds, the leave-ad reports, the banner switch per
/// platform and the loading overlay of rewarded ads.
class AdManagerConfig final : public OnlineConfigBase, public Configs::ISingletonConfig {
public:
    int InterstitialCooldownBeforeFirst = 0;
    int InterstitialCooldownAfterInterstitial = 0;
    int InterstitialCooldownAfterRewarded = 0;
    bool IsSendLeaveAdAnalytics = false;
    bool isEnabledBannerAndroid = false;
    bool isEnabledBannerIOS = false;
    bool isShowRewardLoadingCanvas = false;
    int sortOrderRewardLoadingCanvas = 10;
    bool isProtectFirstInterstitialCooldownEnabled = false;
    int protectFirstInterstitialCooldown = 0;

    static void Annotate(ShapeNotes& notes) { OnlineConfigBase::Annotate(notes); }

    BOOST_DESCRIBE_CLASS(AdManagerConfig, (OnlineConfigBase, Configs::ISingletonConfig),
                         (InterstitialCooldownBeforeFirst, InterstitialCooldownAfterInterstitial,
                          InterstitialCooldownAfterRewarded, IsSendLeaveAdAnalytics, isEnabledBannerAndroid,
                          isEnabledBannerIOS, isShowRewardLoadingCanvas, sortOrderRewardLoadingCanvas,
                          isProtectFirstInterstitialCooldownEnabled, protectFirstInterstitialCooldown),
                         (), ())
};

}  // namespace Velmora::Ads
