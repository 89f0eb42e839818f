/*
 * Paces interstitials by comparing the gameplay timer with the cooldown in force, on top of the
 * show logic in the base class. Injection must come first, then Initialize, which reads both
 * configs, loads the saved record and picks the first cooldown. After that the hooks keep the
 * pace: a watched interstitial sets the length of the next wait, and a successful ad restarts the
 * timer. The ad-free mode feeds _disableAds throughout.
 */
#include "monetization/ads/ad_manager_with_custom_timer.h"

#include "common/events/observable_extensions.h"
#include "common/factory/object_creator.h"
#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/inject/injector.h"
#include "monetization/ads/ad_analytics_interfaces.h"
#include "monetization/ads/ad_free_mode_interfaces.h"
#include "monetization/ads/ad_manager_config.h"
#include "monetization/ads/ad_manager_remote_firebase_config.h"
#include "monetization/ads/timer_manager.h"
#include "services/app/internet_connection_manager.h"
#include "services/configs/config_provider.h"

namespace Velmora::Ads {
namespace {

bool IsDebugBuild() {
    return Device::HasApplication() && Device::Application().IsDebug();
}

const char* Text(bool value) {
    return value ? "True" : "False";
}

// Without a timer manager the time reads as 0, which is never greater than a cooldown of 0 or
// more, so interstitials stay held back.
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
    ListenToRevenue();
}

Task<> AdManagerWithCustomTimer::Initialize() {
    _remoteConfig = &_configProvider->Get<AdManagerRemoteFirebaseConfig>();
    // Has to happen before the cooldowns are read further down: until the reader is injected, both
    // getters return their defaults.
    _objectCreator->InjectInstance(*_remoteConfig);

    const AdManagerConfig& config = _configProvider->Get<AdManagerConfig>();
    _interstitialCooldownAfterInterstitial = float(config.InterstitialCooldownAfterInterstitial);
    _interstitialCooldownAfterRewarded = float(config.InterstitialCooldownAfterRewarded);

    // The current state is read once here because the listener hears only of later changes. It
    // captures a plain this, so the subscription must not outlive the service.
    _disableAds = _adFreeMode->IsActive();
    DisposableActions::AddTo(DisposableActions::AddListener(_adFreeMode->ActiveChangedAction(),
                                                            [this](bool isActive) { _disableAds = isActive; }),
                             _subscriptions);

    LoadRecord(_persistentData, _remoteConfig->IsEnabledBanner());
    Log::Info(
        "[AdManagerWithCustomTimer] Initialize: _persistentData.IsInterstitialEnabled: {}, "
        "_persistentData.IsBannerEnabled: {}",
        Text(_persistentData->IsInterstitialEnabled), Text(_persistentData->IsBannerEnabled));

    // Both calls are forced because they pass the record's own values: a comparison with the
    // record would find nothing to change.
    SetInterstitialEnabled(_persistentData->IsInterstitialEnabled, true);
    SetBannerEnabled(_persistentData->IsBannerEnabled, true);

    if (_remoteConfig->IsSendLeaveAdAnalytics) TryReportSaveAdData();
    // Loaded now, so that the first rewarded ad can show it at once.
    _rewardLoadingCanvas.Load(_remoteConfig->rewardLoadingCanvasTemplate);

    if (!_hasCustomInterstitialCooldown) _interstitialCooldown = float(_remoteConfig->InterstitialCooldown());
    // With the default settings a new player waits 20 gameplay seconds for the first interstitial
    // and 15 for later ones. This line reads the remote values even when a custom cooldown was set
    // earlier; the custom one takes over after the next watched interstitial.
    SetNextInterstitialCooldown(float(_persistentData->IsFirstInterstitial ? _remoteConfig->FirstInterstitialCooldown()
                                                                           : _remoteConfig->InterstitialCooldown()));
    _isInitCompleted = true;
    return CompletedTask();
}

bool AdManagerWithCustomTimer::IsRewardedReady() const {
    if (_disableAds) return true;
    return AdManagerBase::IsRewardedReady();
}

bool AdManagerWithCustomTimer::CanShowInterstitial() const {
    // The comparison is strict: with a cooldown of 20, a timer at exactly 20 still says no.
    return IsInterstitialReady() && IsInterstitialEnabled() && GameplayTimer() > _nextInterstitialCooldown;
}

// Applies the cooldown part of CanShowInterstitial alone; the base class gets it negated through
// IsInterstitialCoolingDown.
bool AdManagerWithCustomTimer::IsGameplayCooldownFinished() const {
    const float timer = GameplayTimer();
    if (IsDebugBuild()) Log::Info("[AdManager] CurrentTimer = {}, Cooldown = {}", timer, _nextInterstitialCooldown);
    return timer > _nextInterstitialCooldown;
}

void AdManagerWithCustomTimer::SetInterstitialCooldowns(std::optional<float>, std::optional<float>,
                                                        std::optional<float>) {
    throw InvalidOperationException(
        "AdManagerWithCustomTimer paces interstitials by gameplay time: time-based cooldowns are not implemented");
}

void AdManagerWithCustomTimer::SetInterstitialCooldowns(float interstitialCooldown, float) {
    // Zero is accepted and counts as a custom value. The wait already in force is left alone,
    // since only _interstitialCooldown changes here.
    if (interstitialCooldown < 0) return;
    _interstitialCooldown = interstitialCooldown;
    _hasCustomInterstitialCooldown = true;
}

void AdManagerWithCustomTimer::SetBannerEnabled(bool isEnabled, bool isForced) {
    // The record is null until Initialize has loaded it, hence the first test. Logging comes
    // before the base call so that the comparison sees the value from before the change.
    if (_persistentData && (isForced || isEnabled != _persistentData->IsBannerEnabled))
        Log::Info("[AdManagerWithCustomTimer] SetBannerEnabled: isEnabled: {}, isForced: {}", Text(isEnabled),
                  Text(isForced));
    AdManagerBase::SetBannerEnabled(isEnabled, isForced);
}

std::optional<int> AdManagerWithCustomTimer::RewardLoadingCanvasOrder() const {
    // An empty result means no overlay, which leaves every number, 0 included, usable as a sort
    // order.
    if (!_remoteConfig->isShowRewardLoadingCanvas) return std::nullopt;
    return _remoteConfig->sortOrderRewardLoadingCanvas;
}

void AdManagerWithCustomTimer::Trace(std::string_view line) const {
    if (IsDebugBuild()) Log::Info("[AdManager] {}", line);
}

// Clearing the flag and marking the record dirty belong together: the next run reads the flag to
// choose between the first and the regular cooldown.
void AdManagerWithCustomTimer::OnInterstitialWatched() {
    SetNextInterstitialCooldown(_interstitialCooldown);
    _persistentData->IsFirstInterstitial = false;
    SetDirty();
}

void AdManagerWithCustomTimer::OnAdSucceeded() {
    // Only the timer restarts, not the length of the wait: if an ad succeeds 12 seconds into a
    // 15-second cooldown, the full 15 are due again.
    ResetGameplayTimer();
}

void AdManagerWithCustomTimer::SetNextInterstitialCooldown(float seconds) {
    _nextInterstitialCooldown = seconds;
    if (IsDebugBuild()) Log::Info("[AdManager] Set Next Cooldown = {}", seconds);
}

}  // namespace Velmora::Ads
