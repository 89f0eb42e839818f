#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/color.h"

/// One impression as the mediation network describes it.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    /// "REWARDED", "INTER" or "BANNER".
    std::string adFormat;
    /// The placement the show request named; empty when it named none.
    std::string placement;
    /// In dollars.
    double revenue = 0;
};

/// What the mediation network tells the game, always on the main thread and never inside the call that caused it.
class IAdMediationListener {
public:
    virtual ~IAdMediationListener() = default;

    virtual void OnSdkInitialized() {}

    virtual void OnRewardedLoaded(const std::string& /*adUnit*/) {}
    virtual void OnRewardedLoadFailed(const std::string& /*adUnit*/, const std::string& /*error*/) {}
    virtual void OnRewardedDisplayed(const AdInfo&) {}
    virtual void OnRewardedClicked(const AdInfo&) {}
    virtual void OnRewardedRevenuePaid(const AdInfo&) {}
    virtual void OnRewardedHidden(const AdInfo&) {}
    virtual void OnRewardedDisplayFailed(const AdInfo&, const std::string& /*error*/) {}
    virtual void OnRewardReceived(const AdInfo&) {}

    virtual void OnInterstitialLoaded(const std::string& /*adUnit*/) {}
    virtual void OnInterstitialLoadFailed(const std::string& /*adUnit*/, const std::string& /*error*/) {}
    virtual void OnInterstitialDisplayed(const AdInfo&) {}
    virtual void OnInterstitialClicked(const AdInfo&) {}
    virtual void OnInterstitialRevenuePaid(const AdInfo&) {}
    virtual void OnInterstitialHidden(const AdInfo&) {}
    virtual void OnInterstitialDisplayFailed(const AdInfo&, const std::string& /*error*/) {}

    virtual void OnBannerLoaded(const AdInfo&) {}
    virtual void OnBannerRevenuePaid(const AdInfo&) {}
    virtual void OnBannerLoadFailed(const std::string& /*adUnit*/, const std::string& /*error*/) {}
    virtual void OnBannerClicked(const AdInfo&) {}
};

/// The ad-mediation SDK as the device offers it: one network that loads, shows and reports rewarded, interstitial and
/// banner ads by ad unit. It has one listener at a time; it keeps no pointer to it after `SetListener(nullptr)`.
class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;

    virtual void SetListener(IAdMediationListener* listener) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    /// `OnSdkInitialized` follows once.
    virtual void Start() = 0;
    virtual bool IsInitialized() const = 0;
    /// The country of the SDK's configuration, as a two-letter code; empty before it is initialized.
    virtual std::string CountryCode() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;

    virtual void LoadRewarded(const std::string& adUnit) = 0;
    virtual bool IsRewardedReady(const std::string& adUnit) const = 0;
    virtual void ShowRewarded(const std::string& adUnit, const std::string& placement) = 0;

    virtual void LoadInterstitial(const std::string& adUnit) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnit) const = 0;
    /// An empty placement names none.
    virtual void ShowInterstitial(const std::string& adUnit, const std::string& placement) = 0;

    /// At the bottom centre of the screen.
    virtual void CreateBanner(const std::string& adUnit) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnit, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnit, Color color) = 0;
    virtual void LoadBanner(const std::string& adUnit) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
    virtual void DestroyBanner(const std::string& adUnit) = 0;

    /// One event of the SDK's own event tracking, with text parameters.
    virtual void TrackEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;

    virtual void ShowMediationDebugger() = 0;
    virtual void ShowCreativeDebugger() = 0;
};

namespace AdMediationSdk {
/// Null when the device has no SDK.
IAdMediationSdk* Current();
/// Replaces the SDK; null removes it.
void Install(std::unique_ptr<IAdMediationSdk> sdk);
}  // namespace AdMediationSdk
