#pragma once

#include <string>

#include "services/configs/config.h"

namespace Game::RemoteConfig {
class IRemoteConfigFirebaseManager;
}

namespace Velmora::Ads {

/// The game's ad settings: the leave-ad reports, the banner switch per platform, the loading overlay of rewarded
/// ads, and the two interstitial cooldowns that remote configuration may change.
class AdManagerRemoteFirebaseConfig final : public Configs::Config, public Configs::ISingletonConfig {
public:
    /// The ad service injects the remote-config reader when it takes the config; without one the cooldowns are the
    /// defaults.
    void Inject(Injector& inject) override;

    static constexpr int DefaultFirstInterstitialCooldown = 20;
    static constexpr int DefaultInterstitialCooldown = 15;

    /// Gameplay seconds before the first interstitial ever shown: remote "first_interstitial_cooldown".
    int FirstInterstitialCooldown() const;
    /// Gameplay seconds between later interstitials: remote "interstitial_cooldown".
    int InterstitialCooldown() const;
    /// The running platform's banner switch.
    bool IsEnabledBanner() const;

    bool IsSendLeaveAdAnalytics = true;
    bool isEnabledBannerAndroid = true;
    bool isEnabledBannerIOS = true;
    bool isShowRewardLoadingCanvas = false;
    /// The address of the overlay's template.
    std::string rewardLoadingCanvasTemplate;
    int sortOrderRewardLoadingCanvas = 10;

    BOOST_DESCRIBE_CLASS(AdManagerRemoteFirebaseConfig, (Configs::Config, Configs::ISingletonConfig),
                         (IsSendLeaveAdAnalytics, isEnabledBannerAndroid, isEnabledBannerIOS, isShowRewardLoadingCanvas,
                          rewardLoadingCanvasTemplate, sortOrderRewardLoadingCanvas),
                         (), ())

private:
    Game::RemoteConfig::IRemoteConfigFirebaseManager* _remoteConfigFirebaseManager = nullptr;
};

}  // namespace Velmora::Ads
