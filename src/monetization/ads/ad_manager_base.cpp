/*
 * Runs the rewarded and interstitial flows on top of an adapter and keeps their state in a saved
 * record. A request that passes its checks is reported as available and started, noted in the
 * record as unfinished, and handed to the adapter; the callback that comes back reports the
 * outcome, clears the note and calls the caller. LoadRecord must run before an ad is shown,
 * because the flows write through _record. The cooldown is a start time and a length, which the
 * resets set together.
 */
#include "monetization/ads/ad_manager_base.h"

#include <algorithm>

#include "common/events/observable_extensions.h"
#include "engine/core/frame_time.h"
#include "monetization/ads/ad_analytics_interfaces.h"
#include "services/app/internet_connection_manager.h"

namespace Velmora::Ads {
namespace {

constexpr std::string_view Rewarded = "rewarded", Interstitial = "interstitial";

// Callers may leave a callback empty; calling an empty std::function would throw
// std::bad_function_call.
void Call(const IAdManager::Callback& callback) {
    if (callback) callback();
}

}  // namespace

float AdManagerBase::Now() {
    return float(FrameTime::UnscaledNow());
}

DisposableActions::DisposableAction<>& AdManagerBase::RewardedIsReadyStateChanged() {
    return _adapter->RewardedIsReadyStateChanged();
}

DisposableActions::DisposableAction<>& AdManagerBase::RewardedAdShown() {
    return _adapter->RewardedAdShown();
}

DisposableActions::DisposableAction<>& AdManagerBase::InterstitialIsReadyStateChanged() {
    return _adapter->InterstitialIsReadyStateChanged();
}

DisposableActions::DisposableAction<>& AdManagerBase::InterstitialAdShown() {
    return _adapter->InterstitialAdShown();
}

bool AdManagerBase::IsInterstitialEnabled() const {
    return _record ? _record->IsInterstitialEnabled : true;
}

bool AdManagerBase::IsBannerEnabled() const {
    return _record && _record->IsBannerEnabled;
}

bool AdManagerBase::IsRewardedReady() const {
    return _adapter->IsInitialized() && _adapter->IsRewardedReady();
}

bool AdManagerBase::IsInterstitialReady() const {
    return _adapter->IsInitialized() && _adapter->IsInterstitialReady();
}

float AdManagerBase::TimeUntilNextInterstitial() const {
    // With a 60-second cooldown started at 100, the time 130 gives 30 and 200 gives 0 instead of
    // -40. The cooldown must not be negative, as std::clamp needs its lower bound to be no greater
    // than its upper one.
    return std::clamp(_currentInterstitialCooldown - (Now() - _lastAdShowTime), 0.f, _currentInterstitialCooldown);
}

bool AdManagerBase::IsInterstitialCooldownFinished() const {
    return TimeUntilNextInterstitial() <= 0;
}

bool AdManagerBase::IsShowing() const {
    return _adapter->IsInitialized() && _adapter->IsShowing();
}

void AdManagerBase::SetInterstitialEnabled(bool isEnabled, bool isForced) {
    if (!_record) return;
    if (!isForced && isEnabled == _record->IsInterstitialEnabled) return;
    _record->IsInterstitialEnabled = isEnabled;
    SetDirty();
}

void AdManagerBase::SetBannerEnabled(bool isEnabled, bool isForced) {
    if (!_record) return;
    if (!isForced && isEnabled == _record->IsBannerEnabled) return;
    if (isEnabled)
        _adapter->EnableBanner();
    else
        _adapter->DisableBanner();
    _record->IsBannerEnabled = isEnabled;
    SetDirty();
}

void AdManagerBase::ShowInterstitial(const std::string& placement, Callback successCallback, Callback failedCallback) {
    const std::string type(Interstitial);
    // Disabled ads count as watched for the caller: success runs at once, inside this call, with
    // no ad, report or new cooldown.
    if (_disableAds) {
        Call(successCallback);
        return;
    }
    if (!IsInterstitialEnabled()) {
        Call(failedCallback);
        return;
    }
    // Checked before readiness, so a request during the cooldown is reported as not_available_cd
    // even when no ad is loaded.
    if (IsInterstitialCoolingDown()) {
        _adAnalytics->ReportVideoAdsAvailable(type, placement, "not_available_cd", Connection());
        Trace("ShowInterstitial false - not_available_cd");
        Call(failedCallback);
        return;
    }
    if (!IsInterstitialReady()) {
        _adAnalytics->ReportVideoAdsAvailable(type, placement, "not_available", Connection());
        Trace("ShowInterstitial false - interstitial not ready");
        Call(failedCallback);
        return;
    }
    _adAnalytics->ReportVideoAdsAvailable(type, placement, "success", Connection());
    _adAnalytics->ReportVideoAdsStarted(type, placement, "start", Connection());
    // Noted before the ad opens and cleared when it ends, so an entry that survives tells
    // TryReportSaveAdData that the run ended in between.
    SaveLeaveAdData(type, placement, Connection());
    // The lambdas run after this method has returned, so they copy the strings and the callback.
    // They hold this as a plain pointer, so the service must still exist then.
    _adapter->ShowInterstitial(
        placement,
        [this, type, placement, successCallback] {
            Trace("ShowInterstitial success");
            // Comes before the caller's callback, so that code there already sees the new
            // cooldown.
            OnInterstitialWatched();
            _adAnalytics->ReportVideoAdsWatch(type, placement, _adapter->IsClickedLastAd() ? "clicked" : "watched",
                                              Connection());
            ClearLeaveAdData();
            Call(successCallback);
            OnAdSucceeded();
        },
        [this, type, placement, failedCallback] {
            // No pacing hook runs here, so a failed ad leaves the cooldown as it was.
            Trace("ShowInterstitial false - failed from adapter");
            _adAnalytics->ReportVideoAdsWatch(type, placement, "failed", Connection());
            ClearLeaveAdData();
            Call(failedCallback);
        });
}

void AdManagerBase::ShowRewarded(const std::string& placement, Callback successCallback, Callback skippedCallback,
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
    // Tests for a value, not for zero, so a sort order of 0 still shows the overlay.
    if (const std::optional<int> order = RewardLoadingCanvasOrder()) _rewardLoadingCanvas.Show(*order);
    const float rewardStart = Now();
    _adapter->ShowRewarded(
        placement,
        [this, type, placement, successCallback, rewardStart] {
            // Must come before OnRewardedWatched: AdManager first takes the ad's length out of a
            // protected cooldown, then asks whether time is left. In the other order, 40 seconds
            // left at opening and a 50-second ad would count as run out.
            OnRewardedClosed(rewardStart);
            OnRewardedWatched();
            _adAnalytics->ReportVideoAdsWatch(type, placement, _adapter->IsClickedLastAd() ? "clicked" : "watched",
                                              Connection());
            ClearLeaveAdData();
            _rewardLoadingCanvas.Hide();
            Call(successCallback);
            OnAdSucceeded();
        },
        [this, type, placement, skippedCallback, rewardStart] {
            OnRewardedClosed(rewardStart);
            _adAnalytics->ReportVideoAdsWatch(type, placement, std::string(SkippedResult()), Connection());
            ClearLeaveAdData();
            _rewardLoadingCanvas.Hide();
            Call(skippedCallback);
        },
        [this, type, placement, failedCallback, rewardStart] {
            OnRewardedClosed(rewardStart);
            _adAnalytics->ReportVideoAdsWatch(type, placement, "failed", Connection());
            ClearLeaveAdData();
            _rewardLoadingCanvas.Hide();
            Call(failedCallback);
        });
}

// Writes only the record, so the cooldown now running stays; the expired flag keeps later starts
// from protecting it again.
void AdManagerBase::DisableProtectFirstInterstitialCooldown() {
    if (!_record) return;
    _record->ProtectFirstInterstitialCooldownRemaining = 0;
    _record->IsProtectFirstInterstitialCooldownExpired = true;
    SetDirty();
}

void AdManagerBase::ResetInterstitialCooldownAfterInterstitial() {
    ResetInterstitialCooldown(_interstitialCooldownAfterInterstitial);
}

void AdManagerBase::ResetInterstitialCooldownAfterRewarded() {
    ResetInterstitialCooldown(_interstitialCooldownAfterRewarded);
}

void AdManagerBase::ResetInterstitialCooldown(float value) {
    _currentInterstitialCooldown = value;
    _lastAdShowTime = Now();
}

// Meant to be called once: each call adds a listener, and a second would send the same revenue
// twice.
void AdManagerBase::ListenToRevenue() {
    DisposableActions::AddTo(
        DisposableActions::AddListener(_adapter->RevenuePaid(),
                                       [this](const RevenueLogEventData& data) { LogRevenuePaid(data); }),
        _subscriptions);
}

bool AdManagerBase::Connection() const {
    return _internet && _internet->IsConnected();
}

void AdManagerBase::SaveLeaveAdData(const std::string& type, const std::string& placement, bool isInternetConnected) {
    _record->LeaveAdDataList.push_back(
        {.Type = type, .Placement = placement, .IsInternetConnected = isInternetConnected});
    SetDirty();
}

void AdManagerBase::ClearLeaveAdData() {
    // Empties the whole list rather than one entry, which fits an adapter that ignores requests
    // while an ad is open.
    _record->LeaveAdDataList = {};
    SetDirty();
}

// Each entry carries the connection state from when its ad started, not the present one. Clearing
// the list afterwards keeps the next start from reporting the same ads again.
void AdManagerBase::TryReportSaveAdData() {
    for (const LeaveAdData& left : _record->LeaveAdDataList)
        _adAnalytics->ReportVideoAdsWatch(left.Type, left.Placement, "leave", left.IsInternetConnected);
    ClearLeaveAdData();
}

void AdManagerBase::LogRevenuePaid(const RevenueLogEventData& data) {
    const double revenue = std::max(0.0, data.revenue);
    _adAnalytics->TrackAdRevenueEvent(data.platformId, revenue, data.networkName, data.adUnitIdentifier, data.placement,
                                      data.adFormat, data.country);
}

void AdManagerBase::SetDirty() {
    _progressManager->SetDirty(std::string(SaveKey));
}

}  // namespace Velmora::Ads
