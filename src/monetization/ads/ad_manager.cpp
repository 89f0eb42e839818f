#include "monetization/ads/ad_manager.h"

#include <algorithm>

#include "common/events/observable_extensions.h"
#include "engine/core/frame_time.h"
#include "engine/inject/injector.h"
#include "framework/update/updatable_extensions.h"
#include "monetization/ads/ad_analytics_interfaces.h"
#include "monetization/ads/ad_manager_config.h"
#include "persistence/save/progress_interfaces.h"
#include "services/app/internet_connection_manager.h"
#include "services/configs/config_provider.h"

namespace Velmora::Ads {
namespace {

constexpr std::string_view Rewarded = "rewarded", Interstitial = "interstitial";
constexpr float SaveSeconds = 1;

float Now() {
    return float(FrameTime::UnscaledNow());
}

void Call(const IAdManager::Callback& callback) {
    if (callback) callback();
}

}  // namespace

AdManager::~AdManager() {
    if (_isLateUpdateEnabled) Dunmarrow::TimeManagement::UpdatableExtensions::DisableLateUpdates(*this);
}

void AdManager::Inject(Injector& inject) {
    inject(_adapter, _adAnalytics, _internet, _configProvider, _progressManager);
}

Task<> AdManager::Initialize() {
    _config = &_configProvider->Get<AdManagerConfig>();
    if (!_progressManager->TryGetValue(std::string(SaveKey), _persistentData)) {
        _persistentData = std::make_shared<PersistentData>();
        _persistentData->IsBannerEnabled = _config->IsEnabledBanner();
        _progressManager->SetValue(std::string(SaveKey), _persistentData);
    }
    SetInterstitialEnabled(_persistentData->IsInterstitialEnabled, true);
    SetBannerEnabled(_persistentData->IsBannerEnabled, true);
    if (_config->IsSendLeaveAdAnalytics) TryReportSaveAdData();

    if (!_hasCustomInterstitialCooldownBeforeFirst)
        _interstitialCooldownBeforeFirst = float(_config->InterstitialCooldownBeforeFirst);
    if (!_hasCustomInterstitialCooldownAfterInterstitial)
        _interstitialCooldownAfterInterstitial = float(_config->InterstitialCooldownAfterInterstitial);
    if (!_hasCustomInterstitialAfterRewardCooldown)
        _interstitialCooldownAfterRewarded = float(_config->InterstitialCooldownAfterRewarded);
    CheckEnableProtectInterstitialCooldown();

    _lastAdShowTime = Now();
    _currentInterstitialCooldown = _interstitialCooldownBeforeFirst;
    if (_config->IsShowRewardLoadingCanvas()) _rewardLoadingCanvas.Load(_config->RewardLoadingCanvasTemplate());

    DisposableActions::AddTo(
        DisposableActions::AddListener(_adapter->RevenuePaid(),
                                       [this](const RevenueLogEventData& data) { LogRevenuePaid(data); }),
        _subscriptions);
    _isInitCompleted = true;
    return CompletedTask();
}

void AdManager::CheckEnableProtectInterstitialCooldown() {
    const int protectedSeconds = _config->ProtectFirstInterstitialCooldown();
    if (!_config->IsProtectFirstInterstitialCooldownEnabled() ||
        _persistentData->IsProtectFirstInterstitialCooldownExpired || protectedSeconds < 1 ||
        protectedSeconds < _config->InterstitialCooldownBeforeFirst)
        return;
    if (_persistentData->ProtectFirstInterstitialCooldownRemaining < 0) {
        _persistentData->ProtectFirstInterstitialCooldownRemaining = float(protectedSeconds);
        SetDirty();
    }
    _isFirstInterstitialCooldownProtected = true;
    _interstitialCooldownBeforeFirst = _persistentData->ProtectFirstInterstitialCooldownRemaining;
    if (!_isLateUpdateEnabled) {
        _isLateUpdateEnabled = true;
        Dunmarrow::TimeManagement::UpdatableExtensions::EnableLateUpdates(*this);
    }
}

void AdManager::OnLateUpdate() {
    if (!_config || !_persistentData) return;
    if (!_config->IsProtectFirstInterstitialCooldownEnabled() ||
        _persistentData->IsProtectFirstInterstitialCooldownExpired)
        return;
    const float remaining = TimeUntilNextInterstitial();
    _persistentData->ProtectFirstInterstitialCooldownRemaining = remaining;
    if (remaining <= 0) {
        DisableProtectFirstInterstitialCooldown();
        return;
    }
    _saveTimer += FrameTime::UnscaledDelta();
    if (_saveTimer >= SaveSeconds) {
        _saveTimer = 0;
        SetDirty();
    }
}

DisposableActions::DisposableAction<>& AdManager::RewardedIsReadyStateChanged() {
    return _adapter->RewardedIsReadyStateChanged();
}

DisposableActions::DisposableAction<>& AdManager::RewardedAdShown() {
    return _adapter->RewardedAdShown();
}

DisposableActions::DisposableAction<>& AdManager::InterstitialIsReadyStateChanged() {
    return _adapter->InterstitialIsReadyStateChanged();
}

DisposableActions::DisposableAction<>& AdManager::InterstitialAdShown() {
    return _adapter->InterstitialAdShown();
}

bool AdManager::IsInterstitialEnabled() const {
    return _persistentData ? _persistentData->IsInterstitialEnabled : true;
}

bool AdManager::IsBannerEnabled() const {
    return _persistentData && _persistentData->IsBannerEnabled;
}

bool AdManager::IsRewardedReady() const {
    return _adapter->IsInitialized() && _adapter->IsRewardedReady();
}

bool AdManager::IsInterstitialReady() const {
    return _adapter->IsInitialized() && _adapter->IsInterstitialReady();
}

bool AdManager::CanShowInterstitial() const {
    return IsInterstitialReady() && IsInterstitialEnabled() && TimeUntilNextInterstitial() <= 0;
}

float AdManager::TimeUntilNextInterstitial() const {
    return std::clamp(_currentInterstitialCooldown - (Now() - _lastAdShowTime), 0.f, _currentInterstitialCooldown);
}

bool AdManager::IsInterstitialCooldownFinished() const {
    return TimeUntilNextInterstitial() <= 0;
}

bool AdManager::IsShowing() const {
    return _adapter->IsInitialized() && _adapter->IsShowing();
}

void AdManager::SetInterstitialCooldowns(std::optional<float> cooldownAfterInterstitial,
                                         std::optional<float> cooldownAfterRewarded,
                                         std::optional<float> cooldownBeforeFirst) {
    if (cooldownAfterInterstitial) {
        _interstitialCooldownAfterInterstitial = *cooldownAfterInterstitial;
        _hasCustomInterstitialCooldownAfterInterstitial = true;
    }
    if (cooldownAfterRewarded) {
        _interstitialCooldownAfterRewarded = *cooldownAfterRewarded;
        _hasCustomInterstitialAfterRewardCooldown = true;
    }
    if (cooldownBeforeFirst) {
        _interstitialCooldownBeforeFirst = *cooldownBeforeFirst;
        _hasCustomInterstitialCooldownBeforeFirst = true;
    }
}

void AdManager::SetInterstitialEnabled(bool isEnabled, bool isForced) {
    if (!_persistentData) return;
    if (!isForced && isEnabled == _persistentData->IsInterstitialEnabled) return;
    _persistentData->IsInterstitialEnabled = isEnabled;
    SetDirty();
}

void AdManager::SetBannerEnabled(bool isEnabled, bool isForced) {
    if (!_persistentData) return;
    if (!isForced && isEnabled == _persistentData->IsBannerEnabled) return;
    if (isEnabled)
        _adapter->EnableBanner();
    else
        _adapter->DisableBanner();
    _persistentData->IsBannerEnabled = isEnabled;
    SetDirty();
}

void AdManager::ShowInterstitial(const std::string& placement, Callback successCallback, Callback failedCallback) {
    const std::string type(Interstitial);
    if (_disableAds) {
        Call(successCallback);
        return;
    }
    if (!IsInterstitialEnabled()) {
        Call(failedCallback);
        return;
    }
    if (TimeUntilNextInterstitial() > 0) {
        _adAnalytics->ReportVideoAdsAvailable(type, placement, "not_available_cd", Connection());
        Call(failedCallback);
        return;
    }
    if (!IsInterstitialReady()) {
        _adAnalytics->ReportVideoAdsAvailable(type, placement, "not_available", Connection());
        Call(failedCallback);
        return;
    }
    _adAnalytics->ReportVideoAdsAvailable(type, placement, "success", Connection());
    _adAnalytics->ReportVideoAdsStarted(type, placement, "start", Connection());
    SaveLeaveAdData(type, placement, Connection());
    _adapter->ShowInterstitial(
        placement,
        [this, type, placement, successCallback] {
            _adAnalytics->ReportVideoAdsWatch(type, placement, _adapter->IsClickedLastAd() ? "clicked" : "watched",
                                              Connection());
            _isFirstInterstitialCooldownProtected = false;
            ResetInterstitialCooldownAfterInterstitial();
            ClearLeaveAdData();
            Call(successCallback);
        },
        [this, type, placement, failedCallback] {
            _adAnalytics->ReportVideoAdsWatch(type, placement, "failed", Connection());
            ClearLeaveAdData();
            Call(failedCallback);
        });
}

void AdManager::ShowRewarded(const std::string& placement, Callback successCallback, Callback skippedCallback,
                             Callback failedCallback) {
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
    if (_config->IsShowRewardLoadingCanvas()) _rewardLoadingCanvas.Show(_config->SortOrderRewardLoadingCanvas());
    const float rewardStart = Now();
    _adapter->ShowRewarded(
        placement,
        [this, type, placement, successCallback, rewardStart] {
            SkipRewardedTime(rewardStart);
            _adAnalytics->ReportVideoAdsWatch(type, placement, _adapter->IsClickedLastAd() ? "clicked" : "watched",
                                              Connection());
            ResetInterstitialCooldownAfterRewardedIfNeeded();
            ClearLeaveAdData();
            _rewardLoadingCanvas.Hide();
            Call(successCallback);
        },
        [this, type, placement, skippedCallback, rewardStart] {
            SkipRewardedTime(rewardStart);
            _adAnalytics->ReportVideoAdsWatch(type, placement, "cancelled", Connection());
            ClearLeaveAdData();
            _rewardLoadingCanvas.Hide();
            Call(skippedCallback);
        },
        [this, type, placement, failedCallback, rewardStart] {
            SkipRewardedTime(rewardStart);
            _adAnalytics->ReportVideoAdsWatch(type, placement, "failed", Connection());
            ClearLeaveAdData();
            _rewardLoadingCanvas.Hide();
            Call(failedCallback);
        });
}

void AdManager::SkipRewardedTime(float rewardStart) {
    if (_isFirstInterstitialCooldownProtected) _lastAdShowTime += std::max(0.f, Now() - rewardStart);
}

void AdManager::ResetInterstitialCooldownAfterRewardedIfNeeded() {
    if (_isFirstInterstitialCooldownProtected && TimeUntilNextInterstitial() > 0) return;
    _isFirstInterstitialCooldownProtected = false;
    ResetInterstitialCooldownAfterRewarded();
}

void AdManager::DisableProtectFirstInterstitialCooldown() {
    if (!_persistentData) return;
    _persistentData->ProtectFirstInterstitialCooldownRemaining = 0;
    _persistentData->IsProtectFirstInterstitialCooldownExpired = true;
    SetDirty();
}

void AdManager::ResetInterstitialCooldownAfterInterstitial() {
    ResetInterstitialCooldown(_interstitialCooldownAfterInterstitial);
}

void AdManager::ResetInterstitialCooldownAfterRewarded() {
    ResetInterstitialCooldown(_interstitialCooldownAfterRewarded);
}

void AdManager::ResetInterstitialCooldown(float value) {
    _currentInterstitialCooldown = value;
    _lastAdShowTime = Now();
}

bool AdManager::Connection() const {
    return _internet && _internet->IsConnected();
}

void AdManager::SaveLeaveAdData(const std::string& type, const std::string& placement, bool isInternetConnected) {
    _persistentData->LeaveAdDataList.push_back(
        {.Type = type, .Placement = placement, .IsInternetConnected = isInternetConnected});
    SetDirty();
}

void AdManager::ClearLeaveAdData() {
    _persistentData->LeaveAdDataList = {};
    SetDirty();
}

void AdManager::TryReportSaveAdData() {
    for (const LeaveAdData& left : _persistentData->LeaveAdDataList)
        _adAnalytics->ReportVideoAdsWatch(left.Type, left.Placement, "leave", left.IsInternetConnected);
    ClearLeaveAdData();
}

void AdManager::LogRevenuePaid(const RevenueLogEventData& data) {
    const double revenue = std::max(0.0, data.revenue);
    _adAnalytics->TrackAdRevenueEvent(data.platformId, revenue, data.networkName, data.adUnitIdentifier, data.placement,
                                      data.adFormat, data.country);
}

void AdManager::SetDirty() {
    _progressManager->SetDirty(std::string(SaveKey));
}

}  // namespace Velmora::Ads
