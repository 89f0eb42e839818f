#pragma once

#include <memory>

#include "engine/inject/container.h"
#include "features/achievements/gameplay_session_manager.h"
#include "features/rateus/rate_us_manager.h"
#include "flow/pending/pending_keys_manager.h"
#include "monetization/ads/ad_manager_interfaces.h"
#include "support/memory_progress_manager.h"
#include "support/quiet_analytics.h"

namespace level_test {

/// An ad service with no ad ever ready, so that the heads-up display the level initializes has what it asks for.
class NoAds final : public Object, public Velmora::Ads::IAdManager {
public:
    template <class T = void>
    using Action = Velmora::DisposableActions::DisposableAction<T>;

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
    void ShowRewarded(const std::string&, Callback, Callback, Callback failed) override {
        if (failed) failed();
    }
    void ShowInterstitial(const std::string&, Callback, Callback failed) override {
        if (failed) failed();
    }
    void DisableProtectFirstInterstitialCooldown() override {}
    void ResetInterstitialCooldownAfterInterstitial() override {}
    void ResetInterstitialCooldownAfterRewarded() override {}
    void ResetInterstitialCooldown(float) override {}

private:
    Action<> _changed;
};

/// A rate-us window that never falls due.
struct NoRateUs final : Object, IRateUsManager {
    void RegisterGamePlayed() override {}
    bool TryBeginWindowShow(int) override { return false; }
};

/// Binds the ads, analytics, save, keys (unless a test brings its own), session and rate-us services the level's
/// screens read.
inline void BindScreenServices(Container& services, bool keys = true) {
    services.BindInstance(std::make_shared<NoAds>());
    services.BindInstance(std::make_shared<QuietAnalytics>());
    services.BindInstance(std::make_shared<MemoryProgressManager>());
    if (keys) services.BindInstance(std::make_shared<PendingKeysManager>());
    services.BindInstance(std::make_shared<GameplaySessionManager>());
    services.BindInstance(std::make_shared<NoRateUs>());
}

}  // namespace level_test
