/*
 * Sends a fixed set of events to the ad mediation SDK and remembers across runs whether an ad was
 * on screen. The named event methods all go through Report, which opens a gate around ReportEvent;
 * events that reach ReportEvent by another way are dropped. Initialize must run before the
 * ready-state handler can, because it loads the record the handler writes to.
 */
#include "monetization/analytics/providers/app_lovin_analytics_adapter.h"

#include <cstdlib>
#include <map>

#include "common/events/observable_extensions.h"
#include "engine/inject/injector.h"
#include "monetization/ads/ad_manager_interfaces.h"
#include "persistence/save/progress_interfaces.h"
#include "platform/ads/ad_mediation_sdk.h"

namespace Velmora::Analytics::AppLovin {

AppLovinAnalyticsAdapter::~AppLovinAnalyticsAdapter() {
    // The listeners capture this object, so they have to be removed before it is gone.
    _subscriptions.Dispose();
}

void AppLovinAnalyticsAdapter::Inject(Injector& inject) {
    Object::Inject(inject);
    inject(_progressManager, _adManager);
}

Task<> AppLovinAnalyticsAdapter::Initialize() {
    AppOpen();
    // Loaded before the listeners are added, since HandleIsReadyStateChanged writes through this
    // pointer without a check.
    _persistentData = _progressManager->GetOrCreateValue<PersistentData>(std::string(SAVE_KEY));
    DisposableActions::AddTo(DisposableActions::AddListener(_adManager->RewardedIsReadyStateChanged(),
                                                            [this] { HandleIsReadyStateChanged(); }),
                             _subscriptions);
    DisposableActions::AddTo(DisposableActions::AddListener(_adManager->InterstitialIsReadyStateChanged(),
                                                            [this] { HandleIsReadyStateChanged(); }),
                             _subscriptions);
    // The last run ended while an ad was on screen.
    if (_persistentData->IsAdShow) AdView();
    return CompletedTask();
}

// Tells the state of the SDK, not whether this adapter's own Initialize has run.
bool AppLovinAnalyticsAdapter::IsInitialized() const {
    IAdMediationSdk* sdk = AdMediationSdk::Current();
    return sdk && sdk->IsInitialized();
}

void AppLovinAnalyticsAdapter::HandleIsReadyStateChanged() {
    // Runs when either ad kind changes readiness. If the run ends while the saved flag is true,
    // the next Initialize reports an "ad_view".
    _persistentData->IsAdShow = _adManager->IsShowing();
    _progressManager->SetDirty(std::string(SAVE_KEY));
}

void AppLovinAnalyticsAdapter::ReportEvent(const std::string& name, const AnalyticsParameters& parameters,
                                           const AnalyticsParameters&) {
    // Only Report raises this flag, so general events offered to this provider do not reach the
    // SDK.
    if (!_isInternalReport) return;
    IAdMediationSdk* sdk = AdMediationSdk::Current();
    if (!sdk) return;
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : parameters) texts[key] = ToText(value);
    sdk->TrackEvent(name, texts);
}

void AppLovinAnalyticsAdapter::Report(const std::string& name, AnalyticsParameters parameters) {
    _isInternalReport = true;
    try {
        ReportEvent(name, parameters, {});
    } catch (...) {
        // The gate must close on a throw too, or later outside events would pass through it.
        _isInternalReport = false;
        throw;
    }
    _isInternalReport = false;
}

void AppLovinAnalyticsAdapter::RewardedAdOpportunity(const std::string& placement) {
    // A named placement is reported once until it is cleared: "shop" asked twice sends one event.
    // An empty name is not tracked and reports each time.
    if (!placement.empty() && !_reportedRewardedOpportunities.insert(placement).second) return;
    Report("rewarded_ad_opportunity");
}

// Lets a placement be reported again; an empty name resets all of them.
void AppLovinAnalyticsAdapter::ClearRewardedOpportunities(const std::string& placement) {
    if (placement.empty())
        _reportedRewardedOpportunities.clear();
    else
        _reportedRewardedOpportunities.erase(placement);
}

void AppLovinAnalyticsAdapter::AdView() {
    Report("ad_view");
}

void AppLovinAnalyticsAdapter::AdClicked() {
    Report("ad_clicked");
}

void AppLovinAnalyticsAdapter::LevelStart(const std::string& levelNumber) {
    Report("level_start", {{"level_number", levelNumber}});
}

void AppLovinAnalyticsAdapter::LevelComplete(const std::string& levelNumber) {
    Report("level_complete", {{"level_number", levelNumber}});
}

void AppLovinAnalyticsAdapter::ResourceTransaction(int transactionAmount, bool addPendingValues) {
    // The sign is dropped, so spending and earning add up alike. A pending -30 followed by a
    // reported 20 sends "50".
    const int amount = std::abs(transactionAmount);
    if (addPendingValues) {
        _resourceTransactionPendingAmount += amount;
        return;
    }
    // The pending sum is never cleared: every later report carries it too.
    Report("virtual_resource_transaction",
           {{"transaction_amount", std::to_string(amount + _resourceTransactionPendingAmount)}});
}

void AppLovinAnalyticsAdapter::TutorialComplete() {
    Report("tutorial_complete");
}

void AppLovinAnalyticsAdapter::EnergyDepleted() {
    Report("energy_depleted");
}

void AppLovinAnalyticsAdapter::GameShopEnter() {
    Report("game_shop_enter");
}

void AppLovinAnalyticsAdapter::Login() {
    Report("login");
}

// Initialize calls this first, so it goes out ahead of any "ad_view" carried over from the last
// run.
void AppLovinAnalyticsAdapter::AppOpen() {
    Report("app_open");
}

}  // namespace Velmora::Analytics::AppLovin
