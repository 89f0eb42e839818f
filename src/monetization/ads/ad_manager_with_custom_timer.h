#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/events/composite_disposable.h"
#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "monetization/ads/ad_adapter_interfaces.h"
#include "monetization/ads/ad_manager_interfaces.h"
#include "monetization/ads/reward_loading_canvas_slot.h"

class IInternetConnectionManager;

namespace Velmora::Configs {
class IConfigProvider;
}
namespace Velmora::Factory {
class IObjectCreator;
}
namespace Velmora::SaveProgress {
class IProgressManager;
}
namespace Velmora::Ads::Analytics {
class IAdAnalytics;
}

namespace Velmora::Ads {

class IAdFreeMode;
class AdManagerRemoteFirebaseConfig;

/// The game's ad service. Interstitials are paced by gameplay time (`TimerManager`), not by the clock: one may show
/// only once the player has driven longer than the cooldown since the last completed ad. Every attempt and outcome
/// goes to ad analytics; the switches, the first-interstitial flag and the ads left unfinished are saved under
/// "AdManager". In the ad-free mode it shows nothing and answers with success.
class AdManagerWithCustomTimer final : public Object, public IAdManager, public IInitializableAsync {
public:
    static constexpr std::string_view SaveKey = "AdManager";

    /// An ad that was started and has not finished; one left at start-up means the game ended during the ad.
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
        bool IsFirstInterstitial = true;
        std::vector<LeaveAdData> LeaveAdDataList;
        bool IsProtectFirstInterstitialCooldownExpired = false;
        float ProtectFirstInterstitialCooldownRemaining = -1;

        BOOST_DESCRIBE_CLASS(PersistentData, (Object),
                             (IsInterstitialEnabled, IsBannerEnabled, IsFirstInterstitial, LeaveAdDataList,
                              IsProtectFirstInterstitialCooldownExpired, ProtectFirstInterstitialCooldownRemaining),
                             (), ())
    };

    void Inject(Injector& inject) override;
    /// Keeps the adapter and forwards its revenue for the whole run.
    void Construct(IAdAdapter& adapter);
    /// Reads the settings and the record and applies the saved switches; done at once.
    Task<> Initialize() override;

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
    /// This service paces by gameplay time and takes no time-based cooldowns: an `InvalidOperationException`.
    void SetInterstitialCooldowns(std::optional<float> afterInterstitial, std::optional<float> afterRewarded,
                                  std::optional<float> beforeFirst) override;
    void SetInterstitialEnabled(bool isEnabled, bool isForced) override;
    void SetBannerEnabled(bool isEnabled, bool isForced) override;
    void ShowRewarded(const std::string& placement, Callback successCallback, Callback skippedCallback,
                      Callback failedCallback) override;
    void ShowInterstitial(const std::string& placement, Callback successCallback, Callback failedCallback) override;
    void DisableProtectFirstInterstitialCooldown() override;
    void ResetInterstitialCooldownAfterInterstitial() override;
    void ResetInterstitialCooldownAfterRewarded() override;
    void ResetInterstitialCooldown(float value) override;

    /// The gameplay seconds `AdTimer` must pass before the next interstitial.
    float InterstitialCooldown() const { return _nextInterstitialCooldown; }
    /// Whether the gameplay cooldown is over.
    bool IsGameplayCooldownFinished() const;
    /// A cooldown of its own for the interstitials after the first, which start-up then keeps; a negative value is
    /// ignored. The second value is not used.
    void SetInterstitialCooldowns(float interstitialCooldown, float interCooldownAfterRewarded);
    const PersistentData* Data() const { return _persistentData.get(); }
    /// The overlay of the rewarded ad that is opening, if any.
    Ref<SceneObject> RewardLoadingCanvas() const { return _rewardLoadingCanvas.Current(); }

private:
    bool Connection() const;
    void SetNextInterstitialCooldown(float seconds);
    void SaveLeaveAdData(const std::string& type, const std::string& placement, bool isInternetConnected);
    void ClearLeaveAdData();
    void TryReportSaveAdData();
    void LogRevenuePaid(const RevenueLogEventData& data);
    void SetDirty();

    Analytics::IAdAnalytics* _adAnalytics = nullptr;
    IInternetConnectionManager* _internet = nullptr;
    Configs::IConfigProvider* _configProvider = nullptr;
    Factory::IObjectCreator* _objectCreator = nullptr;
    SaveProgress::IProgressManager* _progressManager = nullptr;
    IAdFreeMode* _adFreeMode = nullptr;
    IAdAdapter* _adapter = nullptr;
    AdManagerRemoteFirebaseConfig* _remoteConfig = nullptr;
    std::shared_ptr<PersistentData> _persistentData;
    DisposableActions::CompositeDisposable _subscriptions;
    RewardLoadingCanvasSlot _rewardLoadingCanvas;

    bool _disableAds = false;
    bool _isInitCompleted = false;
    bool _isInterstitialEnabled = true;
    float _nextInterstitialCooldown = 0;
    float _interstitialCooldown = 0;
    bool _hasCustomInterstitialCooldown = false;
    float _currentInterstitialCooldown = 0;
    float _lastAdShowTime = 0;
    float _interstitialCooldownAfterInterstitial = 0;
    float _interstitialCooldownAfterRewarded = 0;
};

}  // namespace Velmora::Ads
