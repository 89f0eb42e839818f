#include "monetization/ads/ad_manager_with_custom_timer.h"

#include <algorithm>

#include "common/events/observable_extensions.h"
#include "common/factory/object_creator.h"
#include "engine/core/exceptions.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/inject/injector.h"
#include "monetization/ads/ad_analytics_interfaces.h"
#include "monetization/ads/ad_free_mode_interfaces.h"
#include "monetization/ads/ad_manager_config.h"
#include "monetization/ads/ad_manager_remote_firebase_config.h"
#include "monetization/ads/timer_manager.h"
#include "persistence/save/progress_interfaces.h"
#include "services/app/internet_connection_manager.h"
#include "services/configs/config_provider.h"

namespace Velmora::Ads {
namespace {

constexpr std::string_view Rewarded = "rewarded", Interstitial = "interstitial";

bool IsDebugBuild() {
    return Device::HasApplication() && Device::Application().IsDebug();
}

const char* Text(bool value) {
    return value ? "True" : "False";
}

float Now() {
    return float(FrameTime::UnscaledNow());
}

void Call(const IAdManager::Callback& callback) {
    if (callback) callback();
}

float GameplayTimer() {
    Ref<TimerManager> timer = TimerManager::Instance();
    return timer ? timer->AdTimer() : 0;
}

void ResetGameplayTimer() {
    if (Ref<TimerManager> timer = TimerManager::Instance()) timer->ResetAdTimer();
}

}  // namespace

void AdManagerWithCustomTimer::Inject(Injector& inject) {
    inject(_adAnalytics, _internet, _configProvider, _objectCreator, _progressManager, _adFreeMode);
    IAdAdapter* adapter = nullptr;
    inject(adapter);
    Construct(*adapter);
}

void AdManagerWithCustomTimer::Construct(IAdAdapter& adapter) {
    _adapter = &adapter;
    // The adapter is injected after this service at the earliest: subscribing keeps it, calling it would not be safe.
    DisposableActions::AddTo(
        DisposableActions::AddListener(_adapter->RevenuePaid(),
                                       [this](const RevenueLogEventData& data) { LogRevenuePaid(data); }),
        _subscriptions);
}

Task<> AdManagerWithCustomTimer::Initialize() {
    _remoteConfig = &_configProvider->Get<AdManagerRemoteFirebaseConfig>();
    _objectCreator->InjectInstance(*_remoteConfig);

    const AdManagerConfig& config = _configProvider->Get<AdManagerConfig>();
    _interstitialCooldownAfterInterstitial = float(config.InterstitialCooldownAfterInterstitial);
    _interstitialCooldownAfterRewarded = float(config.InterstitialCooldownAfterRewarded);

    _disableAds = _adFreeMode->IsActive();
    DisposableActions::AddTo(DisposableActions::AddListener(_adFreeMode->ActiveChangedAction(),
                                                            [this](bool isActive) { _disableAds = isActive; }),
                             _subscriptions);

    if (!_progressManager->TryGetValue(std::string(SaveKey), _persistentData)) {
        _persistentData = std::make_shared<PersistentData>();
        _persistentData->IsBannerEnabled = _remoteConfig->IsEnabledBanner();
        _progressManager->SetValue(std::string(SaveKey), _persistentData);
    }
    Log::Info(
        "[AdManagerWithCustomTimer] Initialize: _persistentData.IsInterstitialEnabled: {}, "
        "_persistentData.IsBannerEnabled: {}",
        Text(_persistentData->IsInterstitialEnabled), Text(_persistentData->IsBannerEnabled));

    SetInterstitialEnabled(_persistentData->IsInterstitialEnabled, true);
    SetBannerEnabled(_persistentData->IsBannerEnabled, true);

    if (_remoteConfig->IsSendLeaveAdAnalytics) TryReportSaveAdData();
    // Loaded now, so that the first rewarded ad can show it at once.
    _rewardLoadingCanvas.Load(_remoteConfig->rewardLoadingCanvasTemplate);

    if (!_hasCustomInterstitialCooldown) _interstitialCooldown = float(_remoteConfig->InterstitialCooldown());
    SetNextInterstitialCooldown(float(_persistentData->IsFirstInterstitial ? _remoteConfig->FirstInterstitialCooldown()
                                                                           : _remoteConfig->InterstitialCooldown()));
    _isInitCompleted = true;
    return CompletedTask();
}

DisposableActions::DisposableAction<>& AdManagerWithCustomTimer::RewardedIsReadyStateChanged() {
    return _adapter->RewardedIsReadyStateChanged();
}

DisposableActions::DisposableAction<>& AdManagerWithCustomTimer::RewardedAdShown() {
    return _adapter->RewardedAdShown();
}

DisposableActions::DisposableAction<>& AdManagerWithCustomTimer::InterstitialIsReadyStateChanged() {
    return _adapter->InterstitialIsReadyStateChanged();
}

DisposableActions::DisposableAction<>& AdManagerWithCustomTimer::InterstitialAdShown() {
    return _adapter->InterstitialAdShown();
}

bool AdManagerWithCustomTimer::IsInterstitialEnabled() const {
    return _persistentData ? _persistentData->IsInterstitialEnabled : true;
}

bool AdManagerWithCustomTimer::IsBannerEnabled() const {
    return _persistentData && _persistentData->IsBannerEnabled;
}

bool AdManagerWithCustomTimer::IsRewardedReady() const {
    if (_disableAds) return true;
    return _adapter->IsInitialized() && _adapter->IsRewardedReady();
}

bool AdManagerWithCustomTimer::IsInterstitialReady() const {
    return _adapter->IsInitialized() && _adapter->IsInterstitialReady();
}

bool AdManagerWithCustomTimer::CanShowInterstitial() const {
    return IsInterstitialReady() && IsInterstitialEnabled() && GameplayTimer() > _nextInterstitialCooldown;
}

float AdManagerWithCustomTimer::TimeUntilNextInterstitial() const {
    return std::clamp(_currentInterstitialCooldown - (Now() - _lastAdShowTime), 0.f, _currentInterstitialCooldown);
}

bool AdManagerWithCustomTimer::IsInterstitialCooldownFinished() const {
    return TimeUntilNextInterstitial() <= 0;
}

bool AdManagerWithCustomTimer::IsGameplayCooldownFinished() const {
    const float timer = GameplayTimer();
    if (IsDebugBuild()) Log::Info("[AdManager] CurrentTimer = {}, Cooldown = {}", timer, _nextInterstitialCooldown);
    return timer > _nextInterstitialCooldown;
}

bool AdManagerWithCustomTimer::IsShowing() const {
    return _adapter->IsInitialized() && _adapter->IsShowing();
}

void AdManagerWithCustomTimer::SetInterstitialCooldowns(std::optional<float>, std::optional<float>,
                                                        std::optional<float>) {
    throw InvalidOperationException(
        "AdManagerWithCustomTimer paces interstitials by gameplay time: time-based cooldowns are not implemented");
}

void AdManagerWithCustomTimer::SetInterstitialCooldowns(float interstitialCooldown, float) {
    if (interstitialCooldown < 0) return;
    _interstitialCooldown = interstitialCooldown;
    _hasCustomInterstitialCooldown = true;
}

void AdManagerWithCustomTimer::SetInterstitialEnabled(bool isEnabled, bool isForced) {
    if (!_persistentData) return;
    if (!isForced && isEnabled == _persistentData->IsInterstitialEnabled) return;
    _isInterstitialEnabled = isEnabled;
    _persistentData->IsInterstitialEnabled = isEnabled;
    SetDirty();
}

void AdManagerWithCustomTimer::SetBannerEnabled(bool isEnabled, bool isForced) {
    if (!_persistentData) return;
    if (!isForced && isEnabled == _persistentData->IsBannerEnabled) return;
    Log::Info("[AdManagerWithCustomTimer] SetBannerEnabled: isEnabled: {}, isForced: {}", Text(isEnabled),
              Text(isForced));
    if (isEnabled)
        _adapter->EnableBanner();
    else
        _adapter->DisableBanner();
    _persistentData->IsBannerEnabled = isEnabled;
    SetDirty();
}

void AdManagerWithCustomTimer::ShowInterstitial(const std::string& placement, Callback successCallback,
                                                Callback failedCallback) {
    const std::string type(Interstitial);
    if (_disableAds) {
        Call(successCallback);
        return;
    }
    if (!_isInterstitialEnabled) {
        Call(failedCallback);
        return;
    }
    if (!IsGameplayCooldownFinished()) {
        _adAnalytics->ReportVideoAdsAvailable(type, placement, "not_available_cd", Connection());
        Call(failedCallback);
        if (IsDebugBuild()) Log::Info("[AdManager] ShowInterstitial false - not_available_cd");
        return;
    }
    if (!IsInterstitialReady()) {
        _adAnalytics->ReportVideoAdsAvailable(type, placement, "not_available", Connection());
        if (IsDebugBuild()) Log::Info("[AdManager] ShowInterstitial false - interstitial not ready");
        Call(failedCallback);
        return;
    }
    _adAnalytics->ReportVideoAdsAvailable(type, placement, "success", Connection());
    _adAnalytics->ReportVideoAdsStarted(type, placement, "start", Connection());
    SaveLeaveAdData(type, placement, Connection());
    _adapter->ShowInterstitial(
        placement,
        [this, type, placement, successCallback] {
            if (IsDebugBuild()) Log::Info("[AdManager] ShowInterstitial success");
            SetNextInterstitialCooldown(_interstitialCooldown);
            _persistentData->IsFirstInterstitial = false;
            SetDirty();
            _adAnalytics->ReportVideoAdsWatch(type, placement, _adapter->IsClickedLastAd() ? "clicked" : "watched",
                                              Connection());
            ClearLeaveAdData();
            Call(successCallback);
            ResetGameplayTimer();
        },
        [this, type, placement, failedCallback] {
            if (IsDebugBuild()) Log::Info("[AdManager] ShowInterstitial false - failed from adapter");
            _adAnalytics->ReportVideoAdsWatch(type, placement, "failed", Connection());
            ClearLeaveAdData();
            Call(failedCallback);
        });
}

void AdManagerWithCustomTimer::ShowRewarded(const std::string& placement, Callback successCallback,
                                            Callback skippedCallback, Callback failedCallback) {
    const std::string type(Rewarded);
    if (_disableAds) {
        Call(successCallback);
        return;
    }
    if (!IsRewardedReady()) {
        _adAnalytics->ReportVideoAdsAvailable(type, placement, "not_available", Connection());
        Call(failedCallback);
        return;
    }
    _adAnalytics->ReportVideoAdsAvailable(type, placement, "success", Connection());
    _adAnalytics->ReportVideoAdsStarted(type, placement, "start", Connection());
    SaveLeaveAdData(type, placement, Connection());
    if (_remoteConfig->isShowRewardLoadingCanvas)
        _rewardLoadingCanvas.Show(_remoteConfig->sortOrderRewardLoadingCanvas);
    _adapter->ShowRewarded(
        placement,
        [this, type, placement, successCallback] {
            _adAnalytics->ReportVideoAdsWatch(type, placement, _adapter->IsClickedLastAd() ? "clicked" : "watched",
                                              Connection());
            ClearLeaveAdData();
            _rewardLoadingCanvas.Hide();
            Call(successCallback);
            ResetGameplayTimer();
        },
        [this, type, placement, skippedCallback] {
            _adAnalytics->ReportVideoAdsWatch(type, placement, "canceled", Connection());
            ClearLeaveAdData();
            _rewardLoadingCanvas.Hide();
            Call(skippedCallback);
        },
        [this, type, placement, failedCallback] {
            _adAnalytics->ReportVideoAdsWatch(type, placement, "failed", Connection());
            ClearLeaveAdData();
            _rewardLoadingCanvas.Hide();
            Call(failedCallback);
        });
}

void AdManagerWithCustomTimer::DisableProtectFirstInterstitialCooldown() {
    if (!_persistentData) return;
    _persistentData->ProtectFirstInterstitialCooldownRemaining = 0;
    _persistentData->IsProtectFirstInterstitialCooldownExpired = true;
    SetDirty();
}

void AdManagerWithCustomTimer::ResetInterstitialCooldownAfterInterstitial() {
    ResetInterstitialCooldown(_interstitialCooldownAfterInterstitial);
}

void AdManagerWithCustomTimer::ResetInterstitialCooldownAfterRewarded() {
    ResetInterstitialCooldown(_interstitialCooldownAfterRewarded);
}

void AdManagerWithCustomTimer::ResetInterstitialCooldown(float value) {
    _currentInterstitialCooldown = value;
    _lastAdShowTime = Now();
}

bool AdManagerWithCustomTimer::Connection() const {
    return _internet && _internet->IsConnected();
}

void AdManagerWithCustomTimer::SetNextInterstitialCooldown(float seconds) {
    _nextInterstitialCooldown = seconds;
    if (IsDebugBuild()) Log::Info("[AdManager] Set Next Cooldown = {}", seconds);
}

void AdManagerWithCustomTimer::SaveLeaveAdData(const std::string& type, const std::string& placement,
                                               bool isInternetConnected) {
    _persistentData->LeaveAdDataList.push_back(
        {.Type = type, .Placement = placement, .IsInternetConnected = isInternetConnected});
    SetDirty();
}

void AdManagerWithCustomTimer::ClearLeaveAdData() {
    _persistentData->LeaveAdDataList = {};
    SetDirty();
}

void AdManagerWithCustomTimer::TryReportSaveAdData() {
    for (const LeaveAdData& left : _persistentData->LeaveAdDataList)
        _adAnalytics->ReportVideoAdsWatch(left.Type, left.Placement, "leave", left.IsInternetConnected);
    ClearLeaveAdData();
}

void AdManagerWithCustomTimer::LogRevenuePaid(const RevenueLogEventData& data) {
    const double revenue = std::max(0.0, data.revenue);
    _adAnalytics->TrackAdRevenueEvent(data.platformId, revenue, data.networkName, data.adUnitIdentifier, data.placement,
                                      data.adFormat, data.country);
}

void AdManagerWithCustomTimer::SetDirty() {
    _progressManager->SetDirty(std::string(SaveKey));
}

}  // namespace Velmora::Ads
