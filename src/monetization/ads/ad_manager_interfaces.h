/*
 * Declares the contract through which game code asks for ads, turns formats on and off and watches
 * readiness. A caller typically checks readiness, requests an ad under a placement name and learns
 * the outcome from a callback, while the events tell other listeners about readiness changes and
 * shown ads. Pacing belongs to the implementation, which may count clock time or gameplay time.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/events/disposable_action.h"

namespace Velmora::Ads {

/// Rewarded, interstitial and banner ads for the whole game. Every refusal is answered through the caller's
/// callbacks, never by an error; a callback may be empty.
class IAdManager {
public:
    using Callback = std::function<void()>;

    virtual ~IAdManager() = default;

    virtual DisposableActions::DisposableAction<>& RewardedIsReadyStateChanged() = 0;
    virtual DisposableActions::DisposableAction<>& RewardedAdShown() = 0;
    virtual DisposableActions::DisposableAction<>& InterstitialIsReadyStateChanged() = 0;
    virtual DisposableActions::DisposableAction<>& InterstitialAdShown() = 0;
    virtual bool IsInitCompleted() const = 0;
    virtual bool DisableAds() const = 0;
    virtual void SetDisableAds(bool disable) = 0;
    virtual bool IsInterstitialEnabled() const = 0;
    virtual bool IsBannerEnabled() const = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    // With gameplay pacing this means that an ad is ready, the switch is on and the timer is past
    // the cooldown.
    virtual bool CanShowInterstitial() const = 0;
    /// Seconds of real time left on the time-based cooldown.
    virtual float TimeUntilNextInterstitial() const = 0;
    virtual bool IsInterstitialCooldownFinished() const = 0;
    virtual bool IsShowing() const = 0;
    // The service paced by gameplay time answers this call with an exception, so code that may
    // hold that service can't use it.
    virtual void SetInterstitialCooldowns(std::optional<float> afterInterstitial = {},
                                          std::optional<float> afterRewarded = {},
                                          std::optional<float> beforeFirst = {}) = 0;
    // A forced call is for applying a value that equals the saved one, as start-up does.
    virtual void SetInterstitialEnabled(bool isEnabled, bool isForced) = 0;
    virtual void SetBannerEnabled(bool isEnabled, bool isForced) = 0;
    virtual void ShowRewarded(const std::string& placement, Callback successCallback, Callback skippedCallback,
                              Callback failedCallback) = 0;
    // There is no skipped callback here: the adapter reports a closed interstitial as success.
    virtual void ShowInterstitial(const std::string& placement, Callback successCallback, Callback failedCallback) = 0;
    virtual void DisableProtectFirstInterstitialCooldown() = 0;
    virtual void ResetInterstitialCooldownAfterInterstitial() = 0;
    virtual void ResetInterstitialCooldownAfterRewarded() = 0;
    virtual void ResetInterstitialCooldown(float value) = 0;
};

}  // namespace Velmora::Ads
