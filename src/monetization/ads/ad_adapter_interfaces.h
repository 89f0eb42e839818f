#pragma once

#include <functional>
#include <string>

#include "common/events/disposable_action.h"

namespace Velmora::Ads {

/// One paid impression, as the ad service forwards it to analytics.
struct RevenueLogEventData {
    double revenue = 0;
    std::string adUnitIdentifier;
    std::string networkName;
    std::string adFormat;
    std::string placement;
    std::string platformId;
    std::string platformName;
    std::string country;
};

/// The network side of the ad service: loads, shows and reports the ads of one mediation SDK. For each show request
/// it accepts, exactly one of the request's callbacks runs later, on the main thread; readiness is false while an ad
/// is open.
class IAdAdapter {
public:
    using Callback = std::function<void()>;

    virtual ~IAdAdapter() = default;

    virtual DisposableActions::DisposableAction<>& RewardedIsReadyStateChanged() = 0;
    virtual DisposableActions::DisposableAction<>& InterstitialIsReadyStateChanged() = 0;
    /// A rewarded ad closed after earning its reward.
    virtual DisposableActions::DisposableAction<>& RewardedAdShown() = 0;
    virtual DisposableActions::DisposableAction<>& InterstitialAdShown() = 0;
    virtual DisposableActions::DisposableAction<RevenueLogEventData>& RevenuePaid() = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsClickedLastAd() const = 0;
    virtual bool IsShowing() const = 0;
    virtual bool IsEnabledBanner() const = 0;
    /// Ignored, with no callback ever, while an ad is open.
    virtual void ShowRewarded(const std::string& placement, Callback success, Callback cancel, Callback fail) = 0;
    virtual void ShowInterstitial(const std::string& placement, Callback success, Callback fail) = 0;
    /// Both may come before the SDK is initialized; they take effect when it is.
    virtual void EnableBanner() = 0;
    virtual void DisableBanner() = 0;
};

}  // namespace Velmora::Ads
