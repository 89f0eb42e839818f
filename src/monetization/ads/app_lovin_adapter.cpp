/*
 * Turns ad requests into calls on the mediation SDK, and the SDK's listener events back into
 * callbacks and signals. Initialize takes the config and registers this object as listener;
 * loading starts once the SDK reports that it is ready. A closed or failed ad loads the next one
 * of its format, and a failed load is tried again after a delay. Rewarded and interstitial ads
 * share the callback slots and _isShowing, so one full-screen request is open at a time, while the
 * banner runs on its own switch and shows itself when loaded.
 */
#include "monetization/ads/app_lovin_adapter.h"

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/inject/injector.h"
#include "monetization/ads/app_lovin_config.h"
#include "services/app/application_identity_manager.h"
#include "services/configs/config_provider.h"

namespace Velmora::Ads {
namespace {

bool IsDebugBuild() {
    return Device::HasApplication() && Device::Application().IsDebug();
}

/// Takes the callback out of its slot, so that whatever it starts can store callbacks of its own.
IAdAdapter::Callback Take(IAdAdapter::Callback& slot) {
    IAdAdapter::Callback taken = std::move(slot);
    // A moved-from std::function is left in an unspecified state, so the slot is emptied
    // explicitly.
    slot = nullptr;
    return taken;
}

}  // namespace

AppLovinAdapter::~AppLovinAdapter() {
    // The SDK holds a plain pointer to this object, so it is withdrawn here. Comparing with the
    // current SDK first avoids calling through a pointer to one that has been replaced.
    if (_sdk && AdMediationSdk::Current() == _sdk) _sdk->SetListener(nullptr);
}

void AppLovinAdapter::Inject(Injector& inject) {
    inject(_configProvider, _identity);
}

const AppLovinConfig& AppLovinAdapter::Settings() const {
    // Initialize sets _config before _sdk, so code that has found _sdk non-null can't run into
    // this exception.
    if (!_config) throw InvalidOperationException("the ad adapter has not been started");
    return *_config;
}

Task<> AppLovinAdapter::Initialize() {
    _config = &_configProvider->Get<AppLovinConfig>();
    _isEnabledBanner = _config->IsEnabledBanner();
    _sdk = AdMediationSdk::Current();
    // Start-up still completes without an SDK: _isInitialized stays false, both ready checks
    // answer no and the load methods do nothing.
    if (!_sdk) {
        Log::Error("[AppLovinAdapter] The device has no ad mediation SDK: no ads will load.");
        return CompletedTask();
    }
    // Registered before Start, so that the initialized event, which triggers the first loads,
    // finds its listener.
    _sdk->SetListener(this);
    _sdk->SetVerboseLogging(IsDebugBuild());
    _sdk->SetCreativeDebuggerEnabled(IsDebugBuild());
    const std::string userId = _identity->CUID().value_or("");
    _sdk->SetUserId(userId);
    _sdk->Start();
    _sdk->SetUserId(userId);
    return CompletedTask();
}

bool AppLovinAdapter::IsRewardedReady() const {
    // _isShowing covers both formats: while a rewarded ad is open, a loaded interstitial counts as
    // not ready either, and the other way round.
    return _isInitialized && _sdk && _sdk->IsRewardedReady(Settings().RewardedIdentifier()) && !_isShowing;
}

bool AppLovinAdapter::IsInterstitialReady() const {
    return _isInitialized && _sdk && _sdk->IsInterstitialReady(Settings().InterstitialIdentifier()) && !_isShowing;
}

void AppLovinAdapter::ShowRewarded(const std::string& placement, Callback success, Callback cancel, Callback fail) {
    // A second request would overwrite the callbacks of the ad on screen, since both formats store
    // them in the same slots.
    if (_isShowing || !_sdk) return;
    _isClickedLastAd = false;
    _isShowing = true;
    // Reset for each request, or a reward earned in an earlier ad would make this one count as
    // watched.
    _isWatchedReward = false;
    _successCallback = std::move(success);
    _cancelCallback = std::move(cancel);
    _failCallback = std::move(fail);
    // Raised after _isShowing is set, so that a listener asking IsRewardedReady now gets false.
    _rewardedIsReadyStateChanged.Invoke();
    _sdk->ShowRewarded(Settings().RewardedIdentifier(), placement);
}

void AppLovinAdapter::ShowInterstitial(const std::string&, Callback success, Callback fail) {
    if (_isShowing || !_sdk) return;
    _isClickedLastAd = false;
    _isShowing = true;
    _successCallback = std::move(success);
    _cancelCallback = nullptr;
    _failCallback = std::move(fail);
    _interstitialIsReadyStateChanged.Invoke();
    // Interstitials go out without the caller's placement.
    _sdk->ShowInterstitial(Settings().InterstitialIdentifier(), "");
}

void AppLovinAdapter::EnableBanner() {
    _isEnabledBanner = true;
    // Before the SDK is ready only the wish is recorded; OnSdkInitialized then loads the banner.
    if (_isInitialized) LoadBanner();
}

void AppLovinAdapter::DisableBanner() {
    // Cleared before anything else, even without an SDK: a pending retry or a late loaded event
    // then stops at the checks in LoadBanner and ShowBanner, and the banner doesn't come back.
    _isEnabledBanner = false;
    if (!_isInitialized || !_sdk) return;
    _sdk->HideBanner(Settings().BannerIdentifier());
    _sdk->DestroyBanner(Settings().BannerIdentifier());
}

void AppLovinAdapter::ShowMediationDebugger() {
    if (_sdk) _sdk->ShowMediationDebugger();
}

void AppLovinAdapter::ShowCreativeDebugger() {
    if (_sdk) _sdk->ShowCreativeDebugger();
}

void AppLovinAdapter::LoadRewarded() {
    if (_sdk) _sdk->LoadRewarded(Settings().RewardedIdentifier());
}

void AppLovinAdapter::LoadInterstitial() {
    if (_sdk) _sdk->LoadInterstitial(Settings().InterstitialIdentifier());
}

// Retries come through here as well, so creation, parameters and colour are repeated before each
// load.
void AppLovinAdapter::LoadBanner() {
    if (!_isEnabledBanner || !_sdk) return;
    const AppLovinConfig& config = Settings();
    const std::string& banner = config.BannerIdentifier();
    _sdk->CreateBanner(banner);
    for (const AdApplovinExtraParameter& parameter : config.BannerExtraParameters)
        _sdk->SetBannerExtraParameter(banner, parameter.Key, parameter.Value);
    // The network takes its own extra parameters with each banner load, and only then.
    for (const AdApplovinExtraParameter& parameter : config.ExtraParameters)
        _sdk->SetExtraParameter(parameter.Key, parameter.Value);
    const AdColor& color = config.BannerBackGroundColor();
    _sdk->SetBannerBackgroundColor(banner, Color{color.r, color.g, color.b, color.a});
    _sdk->LoadBanner(banner);
}

void AppLovinAdapter::ShowBanner() {
    if (!_isEnabledBanner || !_sdk) return;
    _isClickedLastBanner = false;
    _sdk->ShowBanner(Settings().BannerIdentifier());
}

void AppLovinAdapter::OnSdkInitialized() {
    _isInitialized = true;
    LoadRewarded();
    LoadInterstitial();
    if (_isEnabledBanner) LoadBanner();
}

void AppLovinAdapter::OnRewardedLoaded(const std::string&) {
    _rewardedIsReadyStateChanged.Invoke();
}

void AppLovinAdapter::OnInterstitialLoaded(const std::string&) {
    _interstitialIsReadyStateChanged.Invoke();
}

void AppLovinAdapter::OnBannerLoaded(const AdInfo&) {
    ShowBanner();
}

void AppLovinAdapter::OnRewardedLoadFailed(const std::string&, const std::string&) {
    (void)RetryLoad(Format::Rewarded);
}

void AppLovinAdapter::OnInterstitialLoadFailed(const std::string&, const std::string&) {
    (void)RetryLoad(Format::Interstitial);
}

void AppLovinAdapter::OnBannerLoadFailed(const std::string&, const std::string&) {
    (void)RetryLoad(Format::Banner);
}

// Waits in real time and then loads once. If that load fails too, its event starts another wait,
// so attempts go on at this pace without a limit.
Task<> AppLovinAdapter::RetryLoad(Format format) {
    co_await RealSeconds(LoadRetrySeconds);
    // A retry only loads: an ad of the other format may be on screen, and it stays the open request.
    switch (format) {
        case Format::Rewarded: LoadRewarded(); break;
        case Format::Interstitial: LoadInterstitial(); break;
        case Format::Banner: LoadBanner(); break;
    }
}

void AppLovinAdapter::OnRewardedClicked(const AdInfo&) {
    _isClickedLastAd = true;
}

void AppLovinAdapter::OnInterstitialClicked(const AdInfo&) {
    _isClickedLastAd = true;
}

void AppLovinAdapter::OnBannerClicked(const AdInfo&) {
    _isClickedLastBanner = true;
}

void AppLovinAdapter::OnRewardReceived(const AdInfo&) {
    // Only noted here; the caller hears of it in OnRewardedHidden, once the ad is closed.
    _isWatchedReward = true;
}

void AppLovinAdapter::OnRewardedDisplayFailed(const AdInfo&, const std::string&) {
    // Cleared before the callback runs, so that a fail handler may request another ad straight
    // away.
    _isShowing = false;
    LoadRewarded();
    DisplayFailed();
}

void AppLovinAdapter::OnInterstitialDisplayFailed(const AdInfo&, const std::string&) {
    _isShowing = false;
    LoadInterstitial();
    DisplayFailed();
}

void AppLovinAdapter::DisplayFailed() {
    // All three slots are emptied before the call. Clearing them afterwards would wipe the
    // callbacks of an ad that the fail handler has just requested.
    Callback fail = Take(_failCallback);
    _successCallback = nullptr;
    _cancelCallback = nullptr;
    if (fail) fail();
}

void AppLovinAdapter::OnRewardedHidden(const AdInfo&) {
    _isShowing = false;
    LoadRewarded();
    Callback success = Take(_successCallback), cancel = Take(_cancelCallback);
    _failCallback = nullptr;
    // A reward received before closing leads to the success callback and then the shown event;
    // closing early leads to the cancel callback alone. The flag is read before success runs,
    // because a new request from there resets it.
    if (_isWatchedReward) {
        if (success) success();
        _rewardedAdShown.Invoke();
    } else if (cancel) {
        cancel();
    }
}

void AppLovinAdapter::OnInterstitialHidden(const AdInfo&) {
    _isShowing = false;
    LoadInterstitial();
    Callback success = Take(_successCallback);
    _cancelCallback = nullptr;
    _failCallback = nullptr;
    // Closing an interstitial is enough for success, with no watched check as for rewarded ads.
    // The shown event follows even when the callback is empty.
    if (success) success();
    _interstitialAdShown.Invoke();
}

void AppLovinAdapter::OnRewardedRevenuePaid(const AdInfo& info) {
    PublishRevenue(info);
}

void AppLovinAdapter::OnInterstitialRevenuePaid(const AdInfo& info) {
    PublishRevenue(info);
}

void AppLovinAdapter::OnBannerRevenuePaid(const AdInfo& info) {
    PublishRevenue(info);
}

void AppLovinAdapter::PublishRevenue(const AdInfo& info) {
    // Designated initializers must keep the order in which RevenueLogEventData declares its
    // fields, so an added one goes in at its declared position.
    _revenuePaid.Invoke(RevenueLogEventData{.revenue = info.revenue,
                                            .adUnitIdentifier = info.adUnitIdentifier,
                                            .networkName = info.networkName,
                                            .adFormat = info.adFormat,
                                            .placement = info.placement,
                                            .platformId = std::string(PlatformId),
                                            .platformName = std::string(PlatformName),
                                            .country = _sdk ? _sdk->CountryCode() : ""});
}

}  // namespace Velmora::Ads
