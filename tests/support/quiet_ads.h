/*
 * Callers see an initialised service whose ads are disabled and never ready. Setters and cooldown
 * resets change nothing, so the answers stay the same however often they are called. A request to
 * show an ad runs its failure callback before returning, which lets a test follow the no-ad path
 * without waiting.
 */
#pragma once

#include <boost/describe.hpp>

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "monetization/ads/ad_manager_interfaces.h"

/// An ad service with no ad ever ready: every request fails at once. Fakes that show ads override just that.
class QuietAds : public Object, public Velmora::Ads::IAdManager {
public:
    template <class T = void>
    using Action = Velmora::DisposableActions::DisposableAction<T>;

    // The four getters return one shared action, so a handler added through one of them sits in
    // the same list as those added through the others. A fake that must tell the events apart has
    // to override the getter with an action of its own.
    Action<>& RewardedIsReadyStateChanged() override { return _changed; }
    Action<>& RewardedAdShown() override { return _changed; }
    Action<>& InterstitialIsReadyStateChanged() override { return _changed; }
    Action<>& InterstitialAdShown() override { return _changed; }
    bool IsInitCompleted() const override { return true; }
    bool DisableAds() const override { return true; }
    void SetDisableAds(bool) override {}
    bool IsInterstitialEnabled() const override { return false; }
    bool IsBannerEnabled() const override { return false; }
    bool IsRewardedReady() const override { return false; }
    bool IsInterstitialReady() const override { return false; }
    bool CanShowInterstitial() const override { return false; }
    float TimeUntilNextInterstitial() const override { return 0; }
    bool IsInterstitialCooldownFinished() const override { return false; }
    bool IsShowing() const override { return false; }
    void SetInterstitialCooldowns(std::optional<float>, std::optional<float>, std::optional<float>) override {}
    void SetInterstitialEnabled(bool, bool) override {}
    void SetBannerEnabled(bool, bool) override {}
    // The first two callbacks are dropped uncalled. The failure callback runs inside this call, so
    // the caller's state must be ready before it asks.
    void ShowRewarded(const std::string&, Callback, Callback, Callback failed) override {
        if (failed) failed();
    }
    void ShowInterstitial(const std::string&, Callback, Callback failed) override {
        // The callback may be empty, hence the test before the call.
        if (failed) failed();
    }
    void DisableProtectFirstInterstitialCooldown() override {}
    void ResetInterstitialCooldownAfterInterstitial() override {}
    void ResetInterstitialCooldownAfterRewarded() override {}
    void ResetInterstitialCooldown(float) override {}

    BOOST_DESCRIBE_CLASS(QuietAds, (Object, Velmora::Ads::IAdManager), (), (), ())

private:
    Action<> _changed;
};
