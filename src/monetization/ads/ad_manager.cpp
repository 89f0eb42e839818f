/*
 * Paces interstitials by the unscaled clock and can carry the first cooldown over restarts.
 * Initialize must run first: it loads the record, picks the cooldowns and starts the clock. From
 * then on TimeUntilNextInterstitial gives the time left, which the late update copies into the
 * record and the show flow checks. The hooks called when an ad ends decide whether a protected
 * first cooldown goes on or a new one starts.
 */
#include "monetization/ads/ad_manager.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/inject/injector.h"
#include "framework/update/updatable_extensions.h"
#include "monetization/ads/ad_analytics_interfaces.h"
#include "monetization/ads/ad_manager_config.h"
#include "services/app/internet_connection_manager.h"
#include "services/configs/config_provider.h"

namespace Velmora::Ads {
namespace {

constexpr float SaveSeconds = 1;

}  // namespace

AdManager::~AdManager() {
    if (_isLateUpdateEnabled) Dunmarrow::TimeManagement::UpdatableExtensions::DisableLateUpdates(*this);
}

void AdManager::Inject(Injector& inject) {
    inject(_adapter, _adAnalytics, _internet, _configProvider, _progressManager);
}

Task<> AdManager::Initialize() {
    _config = &_configProvider->Get<AdManagerConfig>();
    LoadRecord(_persistentData, _config->IsEnabledBanner());
    SetInterstitialEnabled(_persistentData->IsInterstitialEnabled, true);
    // Forced, so that the saved banner state reaches the adapter although the record already holds
    // the same value; unforced, the call would return early.
    SetBannerEnabled(_persistentData->IsBannerEnabled, true);
    if (_config->IsSendLeaveAdAnalytics) TryReportSaveAdData();

    if (!_hasCustomInterstitialCooldownBeforeFirst)
        _interstitialCooldownBeforeFirst = float(_config->InterstitialCooldownBeforeFirst);
    if (!_hasCustomInterstitialCooldownAfterInterstitial)
        _interstitialCooldownAfterInterstitial = float(_config->InterstitialCooldownAfterInterstitial);
    if (!_hasCustomInterstitialAfterRewardCooldown)
        _interstitialCooldownAfterRewarded = float(_config->InterstitialCooldownAfterRewarded);
    // Comes after the custom and configured values, since a protected cooldown overrides both, and
    // before _currentInterstitialCooldown takes the result.
    CheckEnableProtectInterstitialCooldown();

    _lastAdShowTime = Now();
    _currentInterstitialCooldown = _interstitialCooldownBeforeFirst;
    if (_config->IsShowRewardLoadingCanvas()) _rewardLoadingCanvas.Load(_config->RewardLoadingCanvasTemplate());

    ListenToRevenue();
    _isInitCompleted = true;
    return CompletedTask();
}

void AdManager::CheckEnableProtectInterstitialCooldown() {
    const int protectedSeconds = _config->ProtectFirstInterstitialCooldown();
    if (!_config->IsProtectFirstInterstitialCooldownEnabled() ||
        _persistentData->IsProtectFirstInterstitialCooldownExpired || protectedSeconds < 1 ||
        protectedSeconds < _config->InterstitialCooldownBeforeFirst)
        return;
    // A negative value, the record's default of -1, means that the protected cooldown has never
    // started. With 120 protected seconds the first run starts at 120; if 90 were left when it
    // ended, the next run starts at 90.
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
    // Marks the record as expired for good, so later starts use the ordinary first cooldown.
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

bool AdManager::CanShowInterstitial() const {
    return IsInterstitialReady() && IsInterstitialEnabled() && TimeUntilNextInterstitial() <= 0;
}

bool AdManager::IsInterstitialCoolingDown() const {
    return TimeUntilNextInterstitial() > 0;
}

std::optional<int> AdManager::RewardLoadingCanvasOrder() const {
    if (!_config->IsShowRewardLoadingCanvas()) return std::nullopt;
    return _config->SortOrderRewardLoadingCanvas();
}

// The flags keep Initialize from overwriting values given before it. The two after-ad values count
// from the next reset; the first one is read only in Initialize.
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

void AdManager::OnInterstitialWatched() {
    _isFirstInterstitialCooldownProtected = false;
    ResetInterstitialCooldownAfterInterstitial();
}

void AdManager::OnRewardedClosed(float rewardStart) {
    // Moves the start of the cooldown by the length of the ad. With a 60-second cooldown started
    // at 0, an ad open from 20 to 50 moves the start to 30, so 40 seconds are left, as when it
    // opened.
    if (_isFirstInterstitialCooldownProtected) _lastAdShowTime += std::max(0.f, Now() - rewardStart);
}

void AdManager::OnRewardedWatched() {
    // Time left on a protected cooldown outranks the reward: it runs on, and the after-rewarded
    // cooldown does not start.
    if (_isFirstInterstitialCooldownProtected && TimeUntilNextInterstitial() > 0) return;
    _isFirstInterstitialCooldownProtected = false;
    ResetInterstitialCooldownAfterRewarded();
}

}  // namespace Velmora::Ads
