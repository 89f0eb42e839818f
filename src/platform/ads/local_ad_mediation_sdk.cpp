/*
 * Plays an ad network on this machine: calls are noted in the outbox, and their results reach the
 * listener from tasks posted to the main thread. A load puts the ad unit into a ready set, and a
 * show takes it out again and opens a card whose handlers report the rest of the impression.
 * Banners keep their own state by ad unit, from creation to destruction. Posted tasks and view
 * handlers hold only a weak reference to a shared cell with the SDK's address, so they do nothing
 * once the SDK is gone.
 */
#include "platform/ads/local_ad_mediation_sdk.h"

#include <fmt/format.h>

#include "engine/async/main_thread.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/outbox.h"
#include "engine/json/json_value.h"
#include "engine/scene/scene_object.h"
#include "platform/ads/ad_banner_view.h"
#include "platform/ads/ad_card.h"

namespace {

constexpr std::string_view NetworkName = "Local";

// Each channel is clamped to 0..1, scaled to 255 and rounded, so (1, 0.5, 0, 1) gives "#ff8000ff":
// 0.5 becomes 127.5, which rounds up to 128, hex 80.
std::string HexOf(Color color) {
    auto byte = [](float channel) { return int(std::lround(std::clamp(channel, 0.f, 1.f) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace

LocalAdMediationSdk::LocalAdMediationSdk() : LocalAdMediationSdk(Device::Settings().ads) {}

LocalAdMediationSdk::LocalAdMediationSdk(AdFill fill)
    : _fill(fill), _self(std::make_shared<LocalAdMediationSdk*>(this)) {}

// A task that has locked the cell can keep it alive past this point, so the address in it is
// cleared as well.
LocalAdMediationSdk::~LocalAdMediationSdk() {
    *_self = nullptr;
}

// Runs the action at once on the calling thread, or drops it silently when the SDK no longer
// exists.
void LocalAdMediationSdk::Reach(const std::weak_ptr<LocalAdMediationSdk*>& self,
                                const std::function<void(LocalAdMediationSdk&)>& action) {
    auto alive = self.lock();
    if (alive && *alive) action(**alive);
}

// The details must be an object; its members are laid flat beside the call's name, as in {"call":
// "setUserId", "userId": "u1"}. A detail named "call" would replace that name.
void LocalAdMediationSdk::Note(const std::string& call, JsonValue details) {
    JsonValue line = {{"call", call}};
    for (auto& [name, value] : details.items()) line[name] = value;
    Device::Outbox().Record(Service, line);
}

// The listener is looked up when the task runs, not when it is posted: one set in between gets the
// answer, and one removed in between is not called.
void LocalAdMediationSdk::Answer(std::function<void(IAdMediationListener&)> answer) {
    MainThread::Post([self = std::weak_ptr(_self), answer = std::move(answer)] {
        auto alive = self.lock();
        if (!alive || !*alive || !(*alive)->_listener) return;
        Log::Guarded([&] { answer(*(*alive)->_listener); });
    });
}

void LocalAdMediationSdk::SetVerboseLogging(bool enabled) {
    Note("setVerboseLogging", {{"enabled", enabled}});
}

void LocalAdMediationSdk::SetCreativeDebuggerEnabled(bool enabled) {
    Note("setCreativeDebuggerEnabled", {{"enabled", enabled}});
}

void LocalAdMediationSdk::SetUserId(const std::string& userId) {
    Note("setUserId", {{"userId", userId}});
}

void LocalAdMediationSdk::Start() {
    Note("start", JsonValue::object());
    // Later starts are noted but post nothing, since _starting is never reset; that is what keeps
    // OnSdkInitialized to a single call.
    if (_initialized || _starting) return;
    _starting = true;
    MainThread::Post([self = std::weak_ptr(_self)] {
        auto alive = self.lock();
        if (!alive || !*alive) return;
        LocalAdMediationSdk& sdk = **alive;
        // Set even without a listener. One that is set afterwards gets no OnSdkInitialized and has
        // to ask IsInitialized.
        sdk._initialized = true;
        if (sdk._listener) Log::Guarded([&] { sdk._listener->OnSdkInitialized(); });
    });
}

void LocalAdMediationSdk::SetHasUserConsent(bool consent) {
    Note("setHasUserConsent", {{"consent", consent}});
}

void LocalAdMediationSdk::LoadRewarded(const std::string& adUnit) {
    Note("loadRewarded", {{"adUnit", adUnit}});
    // Only AdFill::None fails here. With AdFill::Fail the load succeeds and the failure comes from
    // ShowFullScreen.
    if (_fill == AdFill::None) {
        Answer([adUnit](IAdMediationListener& listener) { listener.OnRewardedLoadFailed(adUnit, "no fill"); });
        return;
    }
    // The ad is ready once the network has said so.
    MainThread::Post([self = std::weak_ptr(_self), adUnit] {
        Reach(self, [&](LocalAdMediationSdk& sdk) {
            // Inserted before the listener is told, so it can show the ad from inside
            // OnRewardedLoaded. The set holds a unit once: two loads in a row still allow only one
            // show.
            sdk._readyRewarded.insert(adUnit);
            if (sdk._listener) Log::Guarded([&] { sdk._listener->OnRewardedLoaded(adUnit); });
        });
    });
}

void LocalAdMediationSdk::LoadInterstitial(const std::string& adUnit) {
    Note("loadInterstitial", {{"adUnit", adUnit}});
    if (_fill == AdFill::None) {
        Answer([adUnit](IAdMediationListener& listener) { listener.OnInterstitialLoadFailed(adUnit, "no fill"); });
        return;
    }
    // Same path as LoadRewarded but with a set of its own, so a unit loaded as an interstitial
    // does not count as a ready rewarded ad.
    MainThread::Post([self = std::weak_ptr(_self), adUnit] {
        Reach(self, [&](LocalAdMediationSdk& sdk) {
            sdk._readyInterstitial.insert(adUnit);
            if (sdk._listener) Log::Guarded([&] { sdk._listener->OnInterstitialLoaded(adUnit); });
        });
    });
}

void LocalAdMediationSdk::ShowRewarded(const std::string& adUnit, const std::string& placement) {
    Note("showRewarded", {{"adUnit", adUnit}, {"placement", placement}});
    ShowFullScreen(true, adUnit, placement);
}

void LocalAdMediationSdk::ShowInterstitial(const std::string& adUnit, const std::string& placement) {
    Note("showInterstitial", {{"adUnit", adUnit}, {"placement", placement}});
    ShowFullScreen(false, adUnit, placement);
}

// Shared path of both full-screen formats. The first check that fails gives the error, and either
// way the outcome is reported from a later task, not inside this call.
void LocalAdMediationSdk::ShowFullScreen(bool rewarded, const std::string& adUnit, const std::string& placement) {
    // Built once and copied into every callback, so all events of an impression carry the same
    // placement and revenue. A failed display carries the revenue figure too, but no RevenuePaid
    // call follows it.
    AdInfo info{.adUnitIdentifier = adUnit,
                .networkName = std::string(NetworkName),
                .adFormat = rewarded ? "REWARDED" : "INTER",
                .placement = placement,
                .revenue = rewarded ? RewardedRevenue : InterstitialRevenue};
    std::set<std::string>& ready = rewarded ? _readyRewarded : _readyInterstitial;
    std::string error;
    if (!ready.contains(adUnit))
        error = "no ad is loaded";
    else if (_card)
        error = "another ad is on screen";
    else if (_fill == AdFill::Fail)
        error = "the ad could not be shown";
    // Every attempt uses up the loaded ad, even a refused one. With AdFill::Fail, a first show
    // reports "the ad could not be shown" and a second without a new load reports "no ad is
    // loaded".
    ready.erase(adUnit);
    if (!error.empty()) {
        Answer([rewarded, info, error](IAdMediationListener& listener) {
            if (rewarded)
                listener.OnRewardedDisplayFailed(info, error);
            else
                listener.OnInterstitialDisplayFailed(info, error);
        });
        return;
    }

    // The card opens in the next frame, as a real network's screen would, and reports what the player does with it.
    MainThread::Post([self = std::weak_ptr(_self), rewarded, info] {
        auto alive = self.lock();
        if (!alive || !*alive) return;
        LocalAdMediationSdk& sdk = **alive;
        AdCard::Handlers handlers;
        // The reward hangs on the countdown, not on closing: a card closed early reports hidden
        // without a reward. Interstitials leave this handler empty.
        if (rewarded)
            handlers.onCountdownEnded = [self, info] {
                Reach(self, [&](LocalAdMediationSdk& sdk) {
                    sdk.Answer([info](IAdMediationListener& listener) { listener.OnRewardReceived(info); });
                });
            };
        handlers.onClicked = [self, rewarded, info] {
            Reach(self, [&](LocalAdMediationSdk& sdk) {
                sdk.Answer([rewarded, info](IAdMediationListener& listener) {
                    if (rewarded)
                        listener.OnRewardedClicked(info);
                    else
                        listener.OnInterstitialClicked(info);
                });
            });
        };
        handlers.onClosed = [self, rewarded, info] {
            Reach(self, [&](LocalAdMediationSdk& sdk) {
                // Cleared before the hidden answer is posted, so a listener that shows the next ad
                // from OnRewardedHidden or OnInterstitialHidden is not refused because of this
                // card.
                sdk._card = nullptr;
                sdk.Answer([rewarded, info](IAdMediationListener& listener) {
                    if (rewarded)
                        listener.OnRewardedHidden(info);
                    else
                        listener.OnInterstitialHidden(info);
                });
            });
        };
        sdk._card = AdCard::Open(rewarded ? AdCard::Kind::Rewarded : AdCard::Kind::Interstitial, std::move(handlers));
        // The card opens and stays tracked even when nobody listens; only the reports are skipped.
        if (!sdk._listener) return;
        Log::Guarded([&] {
            // Called directly rather than through Answer, because this already runs in a posted
            // task. Displayed comes before the revenue report.
            if (rewarded) {
                sdk._listener->OnRewardedDisplayed(info);
                sdk._listener->OnRewardedRevenuePaid(info);
            } else {
                sdk._listener->OnInterstitialDisplayed(info);
                sdk._listener->OnInterstitialRevenuePaid(info);
            }
        });
    });
}

void LocalAdMediationSdk::CreateBanner(const std::string& adUnit) {
    Note("createBanner", {{"adUnit", adUnit}, {"position", "bottomCenter"}});
    // An existing entry is kept as it is, so creating a unit twice resets neither its colour, its
    // loaded state nor its view.
    _banners.try_emplace(adUnit);
}

void LocalAdMediationSdk::SetBannerExtraParameter(const std::string& adUnit, const std::string& key,
                                                  const std::string& value) {
    // The parameter goes in as a member of its own name, so that the outbox leaves out one that is named like a secret.
    Note("setBannerExtraParameter", {{"adUnit", adUnit}, {"parameter", {{key, value}}}});
}

void LocalAdMediationSdk::SetExtraParameter(const std::string& key, const std::string& value) {
    Note("setExtraParameter", {{"parameter", {{key, value}}}});
}

void LocalAdMediationSdk::SetBannerBackgroundColor(const std::string& adUnit, Color color) {
    Note("setBannerBackgroundColor", {{"adUnit", adUnit}, {"color", HexOf(color)}});
    // Only stored here; ShowBanner reads it when it makes a view. For a unit that was not created,
    // the call is noted and nothing is stored.
    if (auto banner = _banners.find(adUnit); banner != _banners.end()) banner->second.background = color;
}

void LocalAdMediationSdk::LoadBanner(const std::string& adUnit) {
    Note("loadBanner", {{"adUnit", adUnit}});
    // A banner has no display step that could fail: without an ad to fill it, its load fails.
    const bool fills = _fill == AdFill::Fill && _banners.contains(adUnit);
    MainThread::Post([self = std::weak_ptr(_self), adUnit, fills] {
        auto alive = self.lock();
        if (!alive || !*alive) return;
        LocalAdMediationSdk& sdk = **alive;
        auto banner = sdk._banners.find(adUnit);
        // Whether the ad fills was settled when LoadBanner was called, so creating the banner
        // afterwards does not help. A banner destroyed since then is looked up again here and
        // reported as a failed load.
        if (fills && banner != sdk._banners.end()) {
            banner->second.loaded = true;
            // Revenue stays 0, as a banner is paid for when it is shown, not when it is loaded.
            AdInfo info{.adUnitIdentifier = adUnit, .networkName = std::string(NetworkName), .adFormat = "BANNER"};
            if (sdk._listener) Log::Guarded([&] { sdk._listener->OnBannerLoaded(info); });
        } else if (sdk._listener) {
            Log::Guarded([&] { sdk._listener->OnBannerLoadFailed(adUnit, "no fill"); });
        }
    });
}

void LocalAdMediationSdk::ShowBanner(const std::string& adUnit) {
    Note("showBanner", {{"adUnit", adUnit}});
    auto found = _banners.find(adUnit);
    // Showing a banner that is already up must not pay twice. After HideBanner the view is empty
    // again, so show, hide, show pays 2 x 0.0004 = 0.0008.
    if (found == _banners.end() || !found->second.loaded || found->second.view) return;
    AdInfo info{.adUnitIdentifier = adUnit,
                .networkName = std::string(NetworkName),
                .adFormat = "BANNER",
                .revenue = BannerRevenue};
    found->second.view = AdBannerView::Show(found->second.background, [self = std::weak_ptr(_self), info] {
        Reach(self, [&](LocalAdMediationSdk& sdk) {
            sdk.Answer([info](IAdMediationListener& listener) { listener.OnBannerClicked(info); });
        });
    });
    Answer([info](IAdMediationListener& listener) { listener.OnBannerRevenuePaid(info); });
}

void LocalAdMediationSdk::HideBanner(const std::string& adUnit) {
    Note("hideBanner", {{"adUnit", adUnit}});
    if (auto banner = _banners.find(adUnit); banner != _banners.end()) RemoveBannerView(banner->second);
}

void LocalAdMediationSdk::DestroyBanner(const std::string& adUnit) {
    Note("destroyBanner", {{"adUnit", adUnit}});
    auto banner = _banners.find(adUnit);
    if (banner == _banners.end()) return;
    // The view goes first, because the entry holds the reference needed to destroy it.
    RemoveBannerView(banner->second);
    _banners.erase(banner);
}

// Destroys the whole object that carries the view, and does nothing for a banner not on screen.
// The loaded flag stays, so a hidden banner can be shown again without another load.
void LocalAdMediationSdk::RemoveBannerView(Banner& banner) {
    if (banner.view) banner.view->Owner().Destroy();
    banner.view = nullptr;
}

// With several banners up, the first by ad unit in the map's sorted order is returned.
Ref<AdBannerView> LocalAdMediationSdk::ShownBanner() const {
    for (const auto& [unit, banner] : _banners)
        if (banner.view) return banner.view;
    return nullptr;
}

void LocalAdMediationSdk::TrackEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    // Starts as an explicit object so that an event without parameters is noted with {} and not
    // null. Nesting keeps a parameter called "name" or "call" from overwriting the note's own
    // members.
    JsonValue texts = JsonValue::object();
    for (const auto& [key, value] : parameters) texts[key] = value;
    Note("trackEvent", {{"name", name}, {"parameters", texts}});
}

void LocalAdMediationSdk::ShowMediationDebugger() {
    Note("showMediationDebugger", JsonValue::object());
}

void LocalAdMediationSdk::ShowCreativeDebugger() {
    Note("showCreativeDebugger", JsonValue::object());
}
