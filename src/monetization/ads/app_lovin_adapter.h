/*
 * Runs rewarded, interstitial and banner ads through one mediation SDK object and offers them to
 * the game as a general ad adapter. Requests go down through the show, load and banner methods;
 * their results come back later through the listener overrides, not as return values. The state
 * flags and the stored callbacks link the two directions, and the public actions pass the news on
 * to subscribers. CustomAppLovinAdapter derives from this class and decides when Initialize runs.
 */
#pragma once

#include <string>

#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "monetization/ads/ad_adapter_interfaces.h"
#include "platform/ads/ad_mediation_sdk.h"

class IApplicationIdentityManager;

namespace Velmora::Configs {
class IConfigProvider;
}

namespace Velmora::Ads {

class AppLovinConfig;

/// The ad adapter over the device's mediation SDK. It keeps at most one full-screen request open, turns the SDK's
/// callbacks into exactly one outcome per request, loads each format again after it was used or failed, and publishes
/// a revenue record for every paid impression.
class AppLovinAdapter : public Object, public IAdAdapter, public IInitializableAsync, public IAdMediationListener {
public:
    /// The mediation product and its maker, as revenue records name them.
    static constexpr std::string_view PlatformId = "local_mediation";
    static constexpr std::string_view PlatformName = "Fareloop Ads";
    static constexpr float LoadRetrySeconds = 2;

    ~AppLovinAdapter() override;
    // A derived class that overrides this must call it as well, as CustomAppLovinAdapter does
    // before it asks for its own service.
    void Inject(Injector& inject) override;

    // The five action getters return references to members, so a subscription is made on the
    // adapter's own object and the reference is valid only as long as the adapter lives.
    DisposableActions::DisposableAction<>& RewardedIsReadyStateChanged() override {
        return _rewardedIsReadyStateChanged;
    }
    DisposableActions::DisposableAction<>& InterstitialIsReadyStateChanged() override {
        return _interstitialIsReadyStateChanged;
    }
    DisposableActions::DisposableAction<>& RewardedAdShown() override { return _rewardedAdShown; }
    DisposableActions::DisposableAction<>& InterstitialAdShown() override { return _interstitialAdShown; }
    DisposableActions::DisposableAction<RevenueLogEventData>& RevenuePaid() override { return _revenuePaid; }
    bool IsInitialized() const override { return _isInitialized; }
    bool IsRewardedReady() const override;
    bool IsInterstitialReady() const override;
    bool IsClickedLastAd() const override { return _isClickedLastAd; }
    bool IsShowing() const override { return _isShowing; }
    // Can be read before the SDK is started: CustomAppLovinAdapter takes the switch from here just
    // before a delayed start and applies it again afterwards.
    bool IsEnabledBanner() const override { return _isEnabledBanner; }
    // A rewarded request tells a cancelled ad from a failed one; an interstitial has no reward to
    // miss and so takes no cancel callback.
    void ShowRewarded(const std::string& placement, Callback success, Callback cancel, Callback fail) override;
    void ShowInterstitial(const std::string& placement, Callback success, Callback fail) override;
    void EnableBanner() override;
    void DisableBanner() override;

    /// Starts the SDK; it reports itself initialized later.
    Task<> Initialize() override;
    // Kept apart from IsClickedLastAd, so a banner click and a click on a full-screen ad can be
    // told from each other.
    bool IsClickedLastBanner() const { return _isClickedLastBanner; }
    void ShowMediationDebugger();
    void ShowCreativeDebugger();
    void LoadRewarded();
    void LoadInterstitial();
    void LoadBanner();
    void ShowBanner();

    // What the SDK reports.
    void OnSdkInitialized() override;
    void OnRewardedLoaded(const std::string& adUnit) override;
    void OnRewardedLoadFailed(const std::string& adUnit, const std::string& error) override;
    void OnRewardedClicked(const AdInfo& info) override;
    void OnRewardedRevenuePaid(const AdInfo& info) override;
    void OnRewardedHidden(const AdInfo& info) override;
    void OnRewardedDisplayFailed(const AdInfo& info, const std::string& error) override;
    // The reward and the closing of the ad are separate reports, so OnRewardedHidden alone does
    // not show that the reward was earned.
    void OnRewardReceived(const AdInfo& info) override;
    void OnInterstitialLoaded(const std::string& adUnit) override;
    void OnInterstitialLoadFailed(const std::string& adUnit, const std::string& error) override;
    void OnInterstitialClicked(const AdInfo& info) override;
    void OnInterstitialRevenuePaid(const AdInfo& info) override;
    void OnInterstitialHidden(const AdInfo& info) override;
    void OnInterstitialDisplayFailed(const AdInfo& info, const std::string& error) override;
    void OnBannerLoaded(const AdInfo& info) override;
    void OnBannerRevenuePaid(const AdInfo& info) override;
    void OnBannerLoadFailed(const std::string& adUnit, const std::string& error) override;
    void OnBannerClicked(const AdInfo& info) override;

private:
    enum class Format { Rewarded, Interstitial, Banner };

    Task<> RetryLoad(Format format);
    void DisplayFailed();
    void PublishRevenue(const AdInfo& info);
    const AppLovinConfig& Settings() const;

    DisposableActions::DisposableAction<> _rewardedIsReadyStateChanged;
    DisposableActions::DisposableAction<> _interstitialIsReadyStateChanged;
    DisposableActions::DisposableAction<> _rewardedAdShown;
    DisposableActions::DisposableAction<> _interstitialAdShown;
    DisposableActions::DisposableAction<RevenueLogEventData> _revenuePaid;
    bool _isInitialized = false;
    // One flag serves both full-screen formats, in line with the rule of one open request.
    bool _isShowing = false;
    bool _isClickedLastAd = false;
    bool _isClickedLastBanner = false;
    bool _isEnabledBanner = false;
    bool _isWatchedReward = false;
    // A single set is enough because rewarded and interstitial requests never overlap; a second
    // open request would need its own set.
    Callback _successCallback, _cancelCallback, _failCallback;

    // The four pointers below are plain and start as null, and nothing in this class declaration
    // marks them as owned.
    Configs::IConfigProvider* _configProvider = nullptr;
    IApplicationIdentityManager* _identity = nullptr;
    AppLovinConfig* _config = nullptr;
    IAdMediationSdk* _sdk = nullptr;
};

}  // namespace Velmora::Ads
