#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/ref.h"
#include "engine/device/platform_settings.h"
#include "platform/ads/ad_mediation_sdk.h"

class AdBannerView;
class AdCard;

/// The mediation SDK's stand-in on this machine. It notes every call in `outbox/ad-mediation.jsonl` and answers in the
/// next frame, on the main thread, as `platform.json`'s `ads` says: "fill" loads every ad, "none" has none to give,
/// and "fail" loads ads that then fail to show. Full-screen ads are an `AdCard`, banners an `AdBannerView`.
class LocalAdMediationSdk final : public IAdMediationSdk {
public:
    static constexpr std::string_view Service = "ad-mediation";
    static constexpr double RewardedRevenue = 0.012, InterstitialRevenue = 0.006, BannerRevenue = 0.0004;

    /// The fill of the installed platform settings.
    LocalAdMediationSdk();
    explicit LocalAdMediationSdk(AdFill fill);
    ~LocalAdMediationSdk() override;

    void SetListener(IAdMediationListener* listener) override { _listener = listener; }
    void SetVerboseLogging(bool enabled) override;
    void SetCreativeDebuggerEnabled(bool enabled) override;
    void SetUserId(const std::string& userId) override;
    void Start() override;
    bool IsInitialized() const override { return _initialized; }
    std::string CountryCode() const override { return _initialized ? "US" : ""; }
    void SetHasUserConsent(bool consent) override;

    void LoadRewarded(const std::string& adUnit) override;
    bool IsRewardedReady(const std::string& adUnit) const override { return _readyRewarded.contains(adUnit); }
    void ShowRewarded(const std::string& adUnit, const std::string& placement) override;

    void LoadInterstitial(const std::string& adUnit) override;
    bool IsInterstitialReady(const std::string& adUnit) const override { return _readyInterstitial.contains(adUnit); }
    void ShowInterstitial(const std::string& adUnit, const std::string& placement) override;

    void CreateBanner(const std::string& adUnit) override;
    void SetBannerExtraParameter(const std::string& adUnit, const std::string& key, const std::string& value) override;
    void SetExtraParameter(const std::string& key, const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& adUnit, Color color) override;
    void LoadBanner(const std::string& adUnit) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;
    void DestroyBanner(const std::string& adUnit) override;

    void TrackEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;

    void ShowMediationDebugger() override;
    void ShowCreativeDebugger() override;

    /// The card on screen now, if any.
    Ref<AdCard> OpenCard() const { return _card; }
    /// The banner on screen now, if any.
    Ref<AdBannerView> ShownBanner() const;

private:
    struct Banner {
        Color background = Colors::White;
        bool loaded = false;
        Ref<AdBannerView> view;
    };

    static void Reach(const std::weak_ptr<LocalAdMediationSdk*>& self,
                      const std::function<void(LocalAdMediationSdk&)>& action);
    void Note(const std::string& call, JsonValue details);
    /// Calls the listener in the next frame, unless the SDK is gone by then or has no listener.
    void Answer(std::function<void(IAdMediationListener&)> answer);
    void ShowFullScreen(bool rewarded, const std::string& adUnit, const std::string& placement);
    void RemoveBannerView(Banner& banner);

    AdFill _fill;
    IAdMediationListener* _listener = nullptr;
    bool _initialized = false;
    bool _starting = false;
    std::set<std::string> _readyRewarded, _readyInterstitial;
    std::map<std::string, Banner> _banners;
    Ref<AdCard> _card;
    /// Answers posted to a later frame find out through this whether the SDK still exists.
    std::shared_ptr<LocalAdMediationSdk*> _self;
};
