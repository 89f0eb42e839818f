#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/events/composite_disposable.h"
#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "monetization/ads/ad_adapter_interfaces.h"
#include "monetization/ads/ad_manager_interfaces.h"
#include "monetization/ads/reward_loading_canvas_slot.h"
#include "persistence/save/progress_interfaces.h"

class IInternetConnectionManager;

namespace Velmora::Ads::Analytics {
class IAdAnalytics;
}

namespace Velmora::Ads {

/// What the two ad services share: the adapter's events and readiness, the saved switches and the ads left
/// unfinished, the rewarded and interstitial flows with their analytics, revenue and the reward loading overlay. Each
/// service adds its own pacing of interstitials through the hooks below.
class AdManagerBase : public Object, public IAdManager, public IInitializableAsync {
public:
    static constexpr std::string_view SaveKey = "AdManager";

    /// An ad that was started and has not finished; one left at start-up means the game ended during the ad.
    struct LeaveAdData {
        std::string Type;
        std::string Placement;
        bool IsInternetConnected = false;

        BOOST_DESCRIBE_CLASS(LeaveAdData, (), (Type, Placement, IsInternetConnected), (), ())
    };

    /// The fields both services keep under "AdManager"; each service's own record adds to it.
    class PersistentDataBase : public Object {
    public:
        bool IsInterstitialEnabled = true;
        bool IsBannerEnabled = false;
        std::vector<LeaveAdData> LeaveAdDataList;
        bool IsProtectFirstInterstitialCooldownExpired = false;
        float ProtectFirstInterstitialCooldownRemaining = -1;

        BOOST_DESCRIBE_CLASS(PersistentDataBase, (Object),
                             (IsInterstitialEnabled, IsBannerEnabled, LeaveAdDataList,
                              IsProtectFirstInterstitialCooldownExpired, ProtectFirstInterstitialCooldownRemaining),
                             (), ())
    };

    DisposableActions::DisposableAction<>& RewardedIsReadyStateChanged() override;
    DisposableActions::DisposableAction<>& RewardedAdShown() override;
    DisposableActions::DisposableAction<>& InterstitialIsReadyStateChanged() override;
    DisposableActions::DisposableAction<>& InterstitialAdShown() override;
    bool IsInitCompleted() const override { return _isInitCompleted; }
    bool DisableAds() const override { return _disableAds; }
    void SetDisableAds(bool disable) override { _disableAds = disable; }
    bool IsInterstitialEnabled() const override;
    bool IsBannerEnabled() const override;
    bool IsRewardedReady() const override;
    bool IsInterstitialReady() const override;
    float TimeUntilNextInterstitial() const override;
    bool IsInterstitialCooldownFinished() const override;
    bool IsShowing() const override;
    void SetInterstitialEnabled(bool isEnabled, bool isForced) override;
    void SetBannerEnabled(bool isEnabled, bool isForced) override;
    void ShowRewarded(const std::string& placement, Callback successCallback, Callback skippedCallback,
                      Callback failedCallback) override;
    void ShowInterstitial(const std::string& placement, Callback successCallback, Callback failedCallback) override;
    void DisableProtectFirstInterstitialCooldown() override;
    void ResetInterstitialCooldownAfterInterstitial() override;
    void ResetInterstitialCooldownAfterRewarded() override;
    void ResetInterstitialCooldown(float value) override;

protected:
    /// Reads the record under "AdManager", or starts one with the banner as given.
    template <class TData>
    void LoadRecord(std::shared_ptr<TData>& data, bool isBannerEnabled) {
        if (!_progressManager->TryGetValue(std::string(SaveKey), data)) {
            data = std::make_shared<TData>();
            data->IsBannerEnabled = isBannerEnabled;
            _progressManager->SetValue(std::string(SaveKey), data);
        }
        _record = data.get();
    }

    /// Forwards the adapter's paid revenue to analytics for as long as this service lives.
    void ListenToRevenue();
    /// Reports the ads that the last run left unfinished as "leave" and forgets them.
    void TryReportSaveAdData();
    void SetDirty();
    static float Now();

    /// Whether this service's own pacing keeps the next interstitial back.
    virtual bool IsInterstitialCoolingDown() const = 0;
    /// The analytics result of a skipped rewarded ad.
    virtual std::string_view SkippedResult() const = 0;
    /// The sort order to show the reward loading overlay at, or none when it is switched off.
    virtual std::optional<int> RewardLoadingCanvasOrder() const = 0;
    /// A line for the debug log of the interstitial flow.
    virtual void Trace(std::string_view) const {}
    /// An interstitial was watched; called before it is reported.
    virtual void OnInterstitialWatched() {}
    /// A rewarded ad that opened at `startedAt` closed, whatever its outcome; called first.
    virtual void OnRewardedClosed(float) {}
    /// A rewarded ad was watched; called before it is reported.
    virtual void OnRewardedWatched() {}
    /// Called after the caller's success callback of either kind of ad.
    virtual void OnAdSucceeded() {}

    IAdAdapter* _adapter = nullptr;
    Analytics::IAdAnalytics* _adAnalytics = nullptr;
    IInternetConnectionManager* _internet = nullptr;
    SaveProgress::IProgressManager* _progressManager = nullptr;
    RewardLoadingCanvasSlot _rewardLoadingCanvas;
    DisposableActions::CompositeDisposable _subscriptions;

    bool _isInitCompleted = false;
    bool _disableAds = false;
    float _lastAdShowTime = 0;
    float _currentInterstitialCooldown = 0;
    float _interstitialCooldownAfterInterstitial = 0;
    float _interstitialCooldownAfterRewarded = 0;

private:
    bool Connection() const;
    void SaveLeaveAdData(const std::string& type, const std::string& placement, bool isInternetConnected);
    void ClearLeaveAdData();
    void LogRevenuePaid(const RevenueLogEventData& data);

    PersistentDataBase* _record = nullptr;
};

}  // namespace Velmora::Ads
