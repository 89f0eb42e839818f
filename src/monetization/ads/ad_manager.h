#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/events/composite_disposable.h"
#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "framework/update/updatable.h"
#include "monetization/ads/ad_adapter_interfaces.h"
#include "monetization/ads/ad_manager_interfaces.h"
#include "monetization/ads/reward_loading_canvas_slot.h"

class IInternetConnectionManager;

namespace Velmora::Configs {
class IConfigProvider;
}
namespace Velmora::SaveProgress {
class IProgressManager;
}
namespace Velmora::Ads::Analytics {
class IAdAnalytics;
}

namespace Velmora::Ads {

class AdManagerConfig;

/// The ad library's own ad service, for games that pace interstitials by the clock: one may show once the cooldown
/// since start-up or since the last completed ad has run out in real time. The first cooldown can be protected, so
/// that restarting the game does not start it again: what is left of it is saved about once a second. The game binds
/// `AdManagerWithCustomTimer` instead; both keep their record under "AdManager".
class AdManager final : public Object,
                        public IAdManager,
                        public IInitializableAsync,
                        public Dunmarrow::TimeManagement::ILateUpdatable {
public:
    static constexpr std::string_view SaveKey = "AdManager";

    struct LeaveAdData {
        std::string Type;
        std::string Placement;
        bool IsInternetConnected = false;

        BOOST_DESCRIBE_CLASS(LeaveAdData, (), (Type, Placement, IsInternetConnected), (), ())
    };

    class PersistentData : public Object {
    public:
        bool IsInterstitialEnabled = true;
        bool IsBannerEnabled = false;
        std::vector<LeaveAdData> LeaveAdDataList;
        bool IsProtectFirstInterstitialCooldownExpired = false;
        float ProtectFirstInterstitialCooldownRemaining = -1;

        BOOST_DESCRIBE_CLASS(PersistentData, (Object),
                             (IsInterstitialEnabled, IsBannerEnabled, LeaveAdDataList,
                              IsProtectFirstInterstitialCooldownExpired, ProtectFirstInterstitialCooldownRemaining),
                             (), ())
    };

    ~AdManager() override;

    void Inject(Injector& inject) override;
    /// Reads the settings and the record, applies the saved switches and starts the first cooldown; done at once.
    Task<> Initialize() override;
    /// Keeps what is left of a protected first cooldown in the record.
    void OnLateUpdate() override;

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
    bool CanShowInterstitial() const override;
    float TimeUntilNextInterstitial() const override;
    bool IsInterstitialCooldownFinished() const override;
    bool IsShowing() const override;
    /// Each value given replaces that cooldown for good: start-up keeps it. The running cooldown stays.
    void SetInterstitialCooldowns(std::optional<float> cooldownAfterInterstitial,
                                  std::optional<float> cooldownAfterRewarded,
                                  std::optional<float> cooldownBeforeFirst) override;
    void SetInterstitialEnabled(bool isEnabled, bool isForced) override;
    void SetBannerEnabled(bool isEnabled, bool isForced) override;
    void ShowRewarded(const std::string& placement, Callback successCallback, Callback skippedCallback,
                      Callback failedCallback) override;
    void ShowInterstitial(const std::string& placement, Callback successCallback, Callback failedCallback) override;
    void DisableProtectFirstInterstitialCooldown() override;
    void ResetInterstitialCooldownAfterInterstitial() override;
    void ResetInterstitialCooldownAfterRewarded() override;
    void ResetInterstitialCooldown(float value) override;

    bool IsFirstInterstitialCooldownProtected() const { return _isFirstInterstitialCooldownProtected; }
    const PersistentData* Data() const { return _persistentData.get(); }

private:
    bool Connection() const;
    void CheckEnableProtectInterstitialCooldown();
    /// A rewarded ad watched during the protected first cooldown does not use it up.
    void SkipRewardedTime(float rewardStart);
    void ResetInterstitialCooldownAfterRewardedIfNeeded();
    void SaveLeaveAdData(const std::string& type, const std::string& placement, bool isInternetConnected);
    void ClearLeaveAdData();
    void TryReportSaveAdData();
    void LogRevenuePaid(const RevenueLogEventData& data);
    void SetDirty();

    IAdAdapter* _adapter = nullptr;
    Analytics::IAdAnalytics* _adAnalytics = nullptr;
    IInternetConnectionManager* _internet = nullptr;
    Configs::IConfigProvider* _configProvider = nullptr;
    SaveProgress::IProgressManager* _progressManager = nullptr;
    AdManagerConfig* _config = nullptr;
    std::shared_ptr<PersistentData> _persistentData;
    DisposableActions::CompositeDisposable _subscriptions;
    RewardLoadingCanvasSlot _rewardLoadingCanvas;

    bool _isInitCompleted = false;
    bool _disableAds = false;
    float _lastAdShowTime = 0;
    float _currentInterstitialCooldown = 0;
    float _interstitialCooldownBeforeFirst = 0;
    float _interstitialCooldownAfterInterstitial = 0;
    float _interstitialCooldownAfterRewarded = 0;
    bool _hasCustomInterstitialCooldownBeforeFirst = false;
    bool _hasCustomInterstitialCooldownAfterInterstitial = false;
    bool _hasCustomInterstitialAfterRewardCooldown = false;
    bool _isFirstInterstitialCooldownProtected = false;
    bool _isLateUpdateEnabled = false;
    float _saveTimer = 0;
};

}  // namespace Velmora::Ads
