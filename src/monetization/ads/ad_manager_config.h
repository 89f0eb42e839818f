#pragma once

#include <string>

#include "services/configs/config.h"
#include "services/online-tables/online_config_base.h"

namespace Velmora::Ads {

/// The banner switch for the platform the game runs on; off on any other and without an application.
bool IsBannerEnabledOnThisPlatform(bool isEnabledBannerAndroid, bool isEnabledBannerIOS);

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
    /// The address of the overlay's template.
    std::string rewardLoadingCanvasTemplate;
    int sortOrderRewardLoadingCanvas = 10;
    bool isProtectFirstInterstitialCooldownEnabled = false;
    int protectFirstInterstitialCooldown = 0;

    /// The running platform's banner switch; off on any other platform.
    bool IsEnabledBanner() const;
    bool IsShowRewardLoadingCanvas() const { return isShowRewardLoadingCanvas; }
    const std::string& RewardLoadingCanvasTemplate() const { return rewardLoadingCanvasTemplate; }
    int SortOrderRewardLoadingCanvas() const { return sortOrderRewardLoadingCanvas; }
    bool IsProtectFirstInterstitialCooldownEnabled() const { return isProtectFirstInterstitialCooldownEnabled; }
    int ProtectFirstInterstitialCooldown() const { return protectFirstInterstitialCooldown; }

    static void Annotate(ShapeNotes& notes) { OnlineConfigBase::Annotate(notes); }

    BOOST_DESCRIBE_CLASS(AdManagerConfig, (OnlineConfigBase, Configs::ISingletonConfig),
                         (InterstitialCooldownBeforeFirst, InterstitialCooldownAfterInterstitial,
                          InterstitialCooldownAfterRewarded, IsSendLeaveAdAnalytics, isEnabledBannerAndroid,
                          isEnabledBannerIOS, isShowRewardLoadingCanvas, rewardLoadingCanvasTemplate,
                          sortOrderRewardLoadingCanvas, isProtectFirstInterstitialCooldownEnabled,
                          protectFirstInterstitialCooldown),
                         (), ())
};

}  // namespace Velmora::Ads
