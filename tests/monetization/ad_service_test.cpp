// The ad service over the game's adapter, with a scripted mediation SDK under both.
#include "ad_test_doubles.h"
#include "common/events/observable_extensions.h"
#include "common/factory/object_creator.h"
#include "engine/assets/addressables.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "monetization/ads/ad_manager_config.h"
#include "monetization/ads/ad_manager_remote_firebase_config.h"
#include "monetization/ads/ad_manager_with_custom_timer.h"
#include "monetization/ads/ads_for_organic_users_manager.h"
#include "monetization/ads/app_lovin_config.h"
#include "monetization/ads/custom_app_lovin_adapter.h"
#include "monetization/ads/register_ad_types.h"
#include "monetization/ads/timer_manager.h"
#include "monetization/analytics/providers/apps_flyer_callback_listener.h"
#include "monetization/analytics/providers/custom_apps_flyer_adapter.h"
#include "support/engine_test.h"

using namespace Velmora::Ads;

namespace {

// Builds the ad service and its adapter in a container of its own. A test plays the network's part
// by calling the adapter's On... methods, then compares the calls recorded by the SDK, the reports
// gathered by the analytics and the callbacks noted in heard.
class AdServiceTest : public EngineTest {
protected:
    void SetUp() override {
        Ads::RegisterTypes();
        Scenes::NewObject("TimerManager").Add<TimerManager>();
        // Lets the new timer component run once before the service and the tests reach it through
        // Instance.
        Step();
        auto owned = std::make_unique<ScriptedAdSdk>();
        // The pointer is kept for scripting and reading the SDK after ownership has moved on. It
        // is good until TearDown installs null.
        sdk = owned.get();
        AdMediationSdk::Install(std::move(owned));
        AppLovinConfig& units = configs->Add<AppLovinConfig>();
        units.AndroidRewardedIdentifier = "rw";
        units.AndroidInterstitialIdentifier = "in";
        units.AndroidBannerIdentifier = "bn";
        units.ExtraParameters = {{"mode", "test"}};
        AdManagerConfig& settings = configs->Add<AdManagerConfig>();
        // Unlike the 20 and 15 seconds that tests without remote values expect, so a cooldown
        // wrongly taken from here would show.
        settings.InterstitialCooldownAfterInterstitial = 30;
        configs->Add<AdManagerRemoteFirebaseConfig>();
        container.BindInstance(configs);
        container.BindInstance(std::make_shared<FakeIdentity>());
        container.BindInstance(connection);
        container.BindInstance(analytics);
        container.BindInstance(adFree);
        container.BindInstance(saves);
        container.Bind<Velmora::Factory::ObjectCreator>();
        container.Bind<CustomAppLovinAdapter>();
        container.Bind<AdManagerWithCustomTimer>();
    }
    void TearDown() override {
        AdMediationSdk::Install(nullptr);
        EngineTest::TearDown();
    }

    /// Starts both, in the start-up list's order, and lets the SDK report itself initialized.
    void Start(bool initialized = true) {
        adapter = &container.Resolve<CustomAppLovinAdapter>();
        ads = &container.Resolve<AdManagerWithCustomTimer>();
        Await(adapter->Initialize());
        Await(ads->Initialize());
        // With false the network's answer is withheld, and the test can give it later by making
        // this call itself.
        if (initialized) adapter->OnSdkInitialized();
        // Drops the calls and, below, the reports made during start-up, so that tests can compare
        // exact lists of what follows.
        sdk->Take();
        analytics->reports.clear();
    }

    TimerManager& Timer() { return *TimerManager::Instance(); }
    AdInfo Info() const { return {.adUnitIdentifier = "rw", .networkName = "Net", .adFormat = "REWARDED"}; }

    ScriptedAdSdk* sdk = nullptr;
    std::shared_ptr<FakeConfigs> configs = std::make_shared<FakeConfigs>();
    std::shared_ptr<FakeConnection> connection = std::make_shared<FakeConnection>();
    std::shared_ptr<FakeAdAnalytics> analytics = std::make_shared<FakeAdAnalytics>();
    std::shared_ptr<FakeAdFreeMode> adFree = std::make_shared<FakeAdFreeMode>();
    std::shared_ptr<BoundSaves> saves = std::make_shared<BoundSaves>();
    Container container;
    CustomAppLovinAdapter* adapter = nullptr;
    AdManagerWithCustomTimer* ads = nullptr;
    std::vector<std::string> heard;
    std::function<void()> Heard(std::string what) {
        // The text is copied into the callback, so it may run long after Heard has returned, as
        // long as the fixture lives.
        return [this, what] { heard.push_back(what); };
    }
};

}  // namespace

TEST_F(AdServiceTest, ARewardedAdEndsInExactlyOneOutcomeThatAnalyticsHears) {
    struct Case {
        std::function<void(AppLovinAdapter&)> player;
        std::vector<std::string> heard;
        std::string result;
    };
    const AdInfo info = Info();
    for (const Case& each : {
             // The order of the calls decides the outcome: a reward followed by hiding counts as
             // watched, and hiding alone counts as canceled. A click before the reward changes
             // only what analytics hears.
             Case{[&](AppLovinAdapter& a) { a.OnRewardReceived(info), a.OnRewardedHidden(info); },
                  {"success", "shown event"},
                  "watched"},
             Case{[&](AppLovinAdapter& a) {
                      a.OnRewardedClicked(info), a.OnRewardReceived(info), a.OnRewardedHidden(info);
                  },
                  {"success", "shown event"},
                  "clicked"},
             Case{[&](AppLovinAdapter& a) { a.OnRewardedHidden(info); }, {"skipped"}, "canceled"},
             Case{[&](AppLovinAdapter& a) { a.OnRewardedDisplayFailed(info, "broken"); }, {"failed"}, "failed"},
         }) {
        // The cases share one started service, so each also shows that the one before it left
        // nothing open.
        if (!adapter) Start();
        heard.clear();
        analytics->reports.clear();
        auto shown = Velmora::DisposableActions::AddListener(ads->RewardedAdShown(), Heard("shown event"));
        // A value other than zero tells a timer that was started again from one that was left
        // alone.
        Timer().SetAdTimer(50);
        ads->ShowRewarded("merge_window", Heard("success"), Heard("skipped"), Heard("failed"));
        EXPECT_TRUE(ads->IsShowing());
        EXPECT_FALSE(ads->IsRewardedReady()) << "nothing is ready while an ad is open";
        EXPECT_EQ(saves->Saved("AdManager").find("\"Placement\":\"merge_window\"") != std::string::npos, true)
            << "the open ad is saved before it shows";
        each.player(*adapter);
        EXPECT_EQ(heard, each.heard) << each.result;
        EXPECT_FALSE(ads->IsShowing());
        EXPECT_THAT(analytics->reports, testing::ElementsAre("available rewarded merge_window success online",
                                                             "started rewarded merge_window start online",
                                                             "watch rewarded merge_window " + each.result + " online"));
        EXPECT_EQ(Timer().AdTimer(), each.result == "watched" || each.result == "clicked" ? 0 : 50)
            << "only an earned reward starts the gameplay timer again";
        EXPECT_EQ(saves->Saved("AdManager").find("merge_window"), std::string::npos);
        // The ad shown is spent, so a new one is requested after each outcome, including a failed
        // display. Taking the calls also empties the record for the next case.
        EXPECT_THAT(sdk->Take(), testing::ElementsAre("show rewarded rw merge_window", "load rewarded rw"));
        // Without this, the listener would live on and the next earned reward would be noted
        // twice.
        shown->Dispose();
    }
}

TEST_F(AdServiceTest, AnAdRequestedInsideAnOutcomeKeepsItsOwnCallbacks) {
    // The revive was skipped, and the result screen goes on to an interstitial from inside the skip.
    Start();
    // One second more than the first cooldown of 20. A skipped ad leaves the timer alone, so the
    // interstitial inside the callback is not refused.
    Timer().SetAdTimer(21);
    ads->ShowRewarded(
        "on_continue_pressed", Heard("revived"),
        [&] {
            heard.push_back("skipped");
            // This request arrives while the rewarded ad's outcome is still being delivered. If
            // the old callbacks were cleared after the call instead of before it, the
            // interstitial's new ones would be lost with them.
            ads->ShowInterstitial("on_level_finished", Heard("interstitial done"), Heard("interstitial failed"));
        },
        Heard("failed"));
    adapter->OnRewardedHidden(Info());
    EXPECT_TRUE(adapter->IsShowing()) << "the interstitial is open";
    adapter->OnInterstitialHidden(Info());
    EXPECT_THAT(heard, testing::ElementsAre("skipped", "interstitial done"));
}

TEST_F(AdServiceTest, ALoadRetryLeavesTheOpenAdOfTheOtherFormatOnScreen) {
    Start();
    ads->ShowRewarded("on_collect2x_button_pressed", Heard("doubled"), Heard("skipped"), Heard("failed"));
    // The failure concerns the interstitial while the rewarded ad is open. Its retry is due after
    // two seconds: nothing is loaded at 1.9, and the load is there at 2.1.
    adapter->OnInterstitialLoadFailed("in", "no fill");
    StepSeconds(1.9f);
    EXPECT_THAT(sdk->Take(), testing::ElementsAre("show rewarded rw on_collect2x_button_pressed"));
    StepSeconds(0.2f);
    EXPECT_THAT(sdk->Take(), testing::ElementsAre("load interstitial in")) << "retried after two seconds";
    EXPECT_TRUE(ads->IsShowing());
    // A second request now would replace the open one and lose its reward.
    adapter->ShowRewarded("free_pass", Heard("other"), nullptr, nullptr);
    EXPECT_TRUE(sdk->Take().empty());
    adapter->OnRewardReceived(Info());
    adapter->OnRewardedHidden(Info());
    EXPECT_THAT(heard, testing::ElementsAre("doubled"));
}

TEST_F(AdServiceTest, InterstitialsWaitForMoreGameplayThanTheCooldownFirst20ThenTheRemoteValue) {
    Start();
    EXPECT_EQ(ads->InterstitialCooldown(), 20);
    // Exactly 20 is not enough, because the timer has to exceed the cooldown. The three requests
    // are refused by the cooldown, refused because no ad is loaded, and then accepted.
    Timer().SetAdTimer(20);
    ads->ShowInterstitial("on_level_finished", Heard("shown"), Heard("refused"));
    Timer().SetAdTimer(21);
    sdk->interstitialReady = false;
    ads->ShowInterstitial("on_level_finished", Heard("shown"), Heard("refused"));
    sdk->interstitialReady = true;
    ads->ShowInterstitial("on_level_finished", Heard("shown"), Heard("refused"));
    EXPECT_THAT(analytics->reports,
                testing::ElementsAre("available interstitial on_level_finished not_available_cd online",
                                     "available interstitial on_level_finished not_available online",
                                     "available interstitial on_level_finished success online",
                                     "started interstitial on_level_finished start online"));
    EXPECT_THAT(sdk->Take(), testing::ElementsAre("show interstitial in")) << "interstitials go out without placement";

    // A display failure changes nothing.
    adapter->OnInterstitialDisplayFailed(Info(), "broken");
    EXPECT_EQ(ads->InterstitialCooldown(), 20);
    EXPECT_EQ(Timer().AdTimer(), 21);
    EXPECT_TRUE(ads->Data()->IsFirstInterstitial);

    ads->ShowInterstitial("on_level_finished", Heard("shown"), Heard("refused"));
    // Only a finished interstitial ends the first period: the timer returns to zero, the later
    // cooldown applies and the flag is saved as false.
    adapter->OnInterstitialHidden(Info());
    EXPECT_THAT(heard, testing::ElementsAre("refused", "refused", "refused", "shown"));
    EXPECT_EQ(ads->InterstitialCooldown(), AdManagerRemoteFirebaseConfig::DefaultInterstitialCooldown);
    EXPECT_EQ(Timer().AdTimer(), 0);
    EXPECT_NE(saves->Saved("AdManager").find("\"IsFirstInterstitial\":false"), std::string::npos);
}

TEST_F(AdServiceTest, RemoteConfigurationSetsBothInterstitialCooldowns) {
    auto remote = std::make_shared<FakeRemoteConfig>();
    // Each value is tried at its edge: 45 seconds are refused and 46 accepted, and after that
    // first interstitial the second value takes over.
    remote->ints = {{"first_interstitial_cooldown", 45}, {"interstitial_cooldown", 30}};
    container.BindInstance(remote);
    Start();
    EXPECT_EQ(ads->InterstitialCooldown(), 45);
    Timer().SetAdTimer(45);
    ads->ShowInterstitial("on_level_finished", Heard("shown"), Heard("refused"));
    Timer().SetAdTimer(46);
    ads->ShowInterstitial("on_level_finished", Heard("shown"), Heard("refused"));
    adapter->OnInterstitialHidden(Info());
    EXPECT_THAT(heard, testing::ElementsAre("refused", "shown"));
    EXPECT_EQ(ads->InterstitialCooldown(), 30) << "later interstitials wait for the remote value";
}

TEST_F(AdServiceTest, ARunAfterTheFirstInterstitialUsesTheLaterCooldownAndAnySetOne) {
    // The record must be in place before the service is initialized, since that is when it is
    // read. A first interstitial already shown makes the later cooldown apply at once.
    saves->Seed("AdManager", R"({"IsInterstitialEnabled":false,"IsBannerEnabled":false,"IsFirstInterstitial":false,)"
                             R"("LeaveAdDataList":[],"IsProtectFirstInterstitialCooldownExpired":false,)"
                             R"("ProtectFirstInterstitialCooldownRemaining":-1})");
    adapter = &container.Resolve<CustomAppLovinAdapter>();
    ads = &container.Resolve<AdManagerWithCustomTimer>();
    // Set before start-up, which is why this test does not use Start. The cooldown still reads 15
    // after start-up, and 40 takes effect once an interstitial has been hidden.
    ads->SetInterstitialCooldowns(40.f, 0.f);
    Await(adapter->Initialize());
    Await(ads->Initialize());
    adapter->OnSdkInitialized();
    EXPECT_EQ(ads->InterstitialCooldown(), 15);
    EXPECT_FALSE(ads->IsInterstitialEnabled()) << "the saved switch holds";
    // Far above both cooldowns, so the switch alone can be the reason for the refusal.
    Timer().SetAdTimer(100);
    ads->ShowInterstitial("continue_clicked", Heard("shown"), Heard("refused"));
    EXPECT_THAT(heard, testing::ElementsAre("refused"));
    EXPECT_TRUE(analytics->reports.empty()) << "a switched-off interstitial is not reported";
    ads->SetInterstitialEnabled(true, false);
    ads->ShowInterstitial("continue_clicked", Heard("shown"), Heard("refused"));
    adapter->OnInterstitialClicked(Info());
    adapter->OnInterstitialHidden(Info());
    EXPECT_EQ(analytics->reports.back(), "watch interstitial continue_clicked clicked online");
    EXPECT_EQ(ads->InterstitialCooldown(), 40) << "the cooldown a caller set outlasts start-up";
}

TEST_F(AdServiceTest, TheAdFreeModeShowsNothingAndHoldsTheNetworkBackUntilItEnds) {
    adFree->active = true;
    // The network's answer is withheld because the adapter does not start the network while the
    // mode is on.
    Start(false);
    EXPECT_FALSE(adapter->IsStarted());
    EXPECT_TRUE(sdk->Take().empty()) << "the network was never started";
    EXPECT_TRUE(ads->IsRewardedReady());
    // Without any ad, the reward and the interstitial's success are delivered inside the call
    // itself, so the caller's flow goes on as usual and nothing is reported.
    ads->ShowRewarded("vip_reward", Heard("rewarded"), Heard("skipped"), Heard("failed"));
    ads->ShowInterstitial("on_level_finished", Heard("interstitial"), Heard("refused"));
    EXPECT_THAT(heard, testing::ElementsAre("rewarded", "interstitial"));
    EXPECT_TRUE(analytics->reports.empty());

    // Changed while the network is not running. The choice has to be remembered, because the
    // banner would otherwise be loaded when the network comes up.
    ads->SetBannerEnabled(false, false);
    // Ending the mode is what starts the network, with no further call to Initialize.
    adFree->Set(false);
    EXPECT_TRUE(adapter->IsStarted());
    EXPECT_FALSE(ads->DisableAds());
    std::vector<std::string> calls = sdk->Take();
    EXPECT_THAT(calls, testing::Contains("start"));
    EXPECT_THAT(calls, testing::Contains("user player-cuid"));
    adapter->OnSdkInitialized();
    EXPECT_THAT(sdk->Take(), testing::ElementsAre("load rewarded rw", "load interstitial in"))
        << "the banner switched off meanwhile stays off";
    adFree->Set(true);
    EXPECT_TRUE(adapter->IsStarted()) << "once started, the network keeps running";
}

TEST_F(AdServiceTest, BannerSwitchesReachTheNetworkWhenTheyChangeOrAreForced) {
    Start();
    ads->SetBannerEnabled(true, false);
    EXPECT_THAT(sdk->Take(),
                testing::ElementsAre("create banner bn", "parameter mode=test", "banner colour", "load banner bn"));
    // The same value without force makes no calls; with force, as below, it goes through to the
    // network again.
    ads->SetBannerEnabled(true, false);
    EXPECT_TRUE(sdk->Take().empty());
    ads->SetBannerEnabled(true, true);
    EXPECT_FALSE(sdk->Take().empty());
    // The banner is shown when its load is reported, not when it is switched on.
    adapter->OnBannerLoaded(Info());
    EXPECT_THAT(sdk->Take(), testing::ElementsAre("show banner bn"));
    ads->SetBannerEnabled(false, false);
    EXPECT_THAT(sdk->Take(), testing::ElementsAre("hide banner bn", "destroy banner bn"));
    // A retry of a banner that failed to load finds it switched off.
    adapter->OnBannerLoadFailed("bn", "no fill");
    StepSeconds(2.1f);
    EXPECT_TRUE(sdk->Take().empty());
    EXPECT_NE(saves->Saved("AdManager").find("\"IsBannerEnabled\":false"), std::string::npos);
}

TEST_F(AdServiceTest, AnAdLeftOpenByTheLastRunIsReportedAsLeftAndRevenueIsNeverNegative) {
    // The saved list holds an ad that was opened and got no outcome. It is reported during
    // initialization, before the network answers, and then removed from the saved record.
    saves->Seed("AdManager", R"({"IsInterstitialEnabled":true,"IsBannerEnabled":false,"IsFirstInterstitial":true,)"
                             R"("LeaveAdDataList":[{"Type":"rewarded","Placement":"on_continue_pressed",)"
                             R"("IsInternetConnected":false}],"IsProtectFirstInterstitialCooldownExpired":false,)"
                             R"("ProtectFirstInterstitialCooldownRemaining":-1})");
    adapter = &container.Resolve<CustomAppLovinAdapter>();
    ads = &container.Resolve<AdManagerWithCustomTimer>();
    Await(adapter->Initialize());
    Await(ads->Initialize());
    // "offline" comes from the saved entry, which recorded the connection when the ad was opened.
    EXPECT_THAT(analytics->reports, testing::ElementsAre("watch rewarded on_continue_pressed leave offline"));
    EXPECT_NE(saves->Saved("AdManager").find("\"LeaveAdDataList\":[]"), std::string::npos);

    analytics->reports.clear();
    adapter->OnSdkInitialized();
    AdInfo paid = Info();
    // A negative amount is passed on as 0, while the other fields keep their values.
    paid.revenue = -0.5;
    paid.placement = "garage";
    adapter->OnRewardedRevenuePaid(paid);
    EXPECT_THAT(analytics->reports, testing::ElementsAre("revenue local_mediation 0 Net rw garage REWARDED DE"));
    // The overload with three values is called through the interface, and this service refuses it
    // with an exception.
    EXPECT_THROW(static_cast<IAdManager*>(ads)->SetInterstitialCooldowns(1.f, 2.f, 3.f), InvalidOperationException);
}

namespace {

/// The organic-user rule over the real ad service, hearing conversion data through the attribution adapter.
class AdsForOrganicUsersTest : public AdServiceTest {
protected:
    // The base goes first because it installs the SDK and binds the services that the ad service
    // needs. The additions come before any test resolves it.
    void SetUp() override {
        AdServiceTest::SetUp();
        attribution->SetServices(nullptr, nullptr, listener.get());
        container.BindInstance(attribution);
        container.BindInstance(remote);
        container.Bind<Controllers::AdsForOrganicUsersManager>();
    }

    /// The attribution SDK answers, and the adapter passes the answer on as it does once started.
    void Convert(const std::string& conversionData) {
        // The listener takes the data before the event goes out, so a handler of the event can
        // already read it.
        listener->onConversionDataSuccess(conversionData);
        attribution->OnConversionDataSuccess().Invoke();
    }

    std::shared_ptr<Velmora::Analytics::AppsFlyer::AppsFlyerCallbackListener> listener =
        std::make_shared<Velmora::Analytics::AppsFlyer::AppsFlyerCallbackListener>();
    std::shared_ptr<Velmora::Analytics::AppsFlyer::CustomAppsFlyerAdapter> attribution =
        std::make_shared<Velmora::Analytics::AppsFlyer::CustomAppsFlyerAdapter>();
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
};

}  // namespace

TEST_F(AdsForOrganicUsersTest, OnlyOrganicPlayersAreSwitchedOffAndOnlyWhenTheRemoteSwitchSaysSo) {
    // One kind of player with one state of the remote switch. An empty optional means that the
    // remote configuration has no such value, and then the ads stay on.
    struct Case {
        const char* name;
        const char* conversionData;
        std::optional<bool> remoteSwitch;
        bool adsOn;
        /// Whether the switch was read at all: campaign players never need it.
        bool read;
    };
    for (const Case& each : {
             Case{"campaign player, switch off", R"({"media_source":"ad_network","af_status":"Non-organic"})", false,
                  true, false},
             Case{"organic player, switch off", R"({"af_status":"Organic"})", false, false, true},
             Case{"organic player, switch on", R"({"af_status":"Organic"})", true, true, true},
             Case{"organic player, no remote value", R"({"af_status":"Organic","media_source":null})", std::nullopt,
                  true, true},
         }) {
        if (!ads) Start();
        // Forced on before each case, because the organic player with the switch off leaves both
        // formats off.
        ads->SetInterstitialEnabled(true, true);
        ads->SetBannerEnabled(true, true);
        remote->reads.clear();
        remote->bools.clear();
        if (each.remoteSwitch) remote->bools["enable_ads_for_organic_users"] = *each.remoteSwitch;
        // Each case gets its own manager with its services injected by hand, so nothing learned
        // about the previous player carries over.
        auto organic = std::make_shared<Controllers::AdsForOrganicUsersManager>();
        container.Inject(*organic);
        // Sent before Initialize on purpose: the manager must not be listening yet. The same data
        // is sent again after start-up, and that is when it counts.
        Convert(each.conversionData);
        EXPECT_TRUE(remote->reads.empty()) << each.name << ": nothing is heard before start-up";
        Await(organic->Initialize());

        Convert(each.conversionData);
        EXPECT_EQ(organic->IsEnableAds(), each.adsOn) << each.name;
        EXPECT_EQ(ads->IsInterstitialEnabled(), each.adsOn) << each.name;
        EXPECT_EQ(ads->IsBannerEnabled(), each.adsOn) << each.name;
        // Comparing the whole list also shows that the switch is read once and not several times.
        EXPECT_EQ(remote->reads,
                  each.read ? std::vector<std::string>{"enable_ads_for_organic_users"} : std::vector<std::string>{})
            << each.name;
        EXPECT_EQ(log.Contains("[AdsForOrganicUsersManager] It is Non-Organic User. Return"), !each.read) << each.name;
        if (!each.adsOn)
            EXPECT_NE(saves->Saved("AdManager").find("\"IsInterstitialEnabled\":false"), std::string::npos);
        // Ends the manager's listening. Otherwise it would also answer the conversion data of the
        // following cases and spoil their count of reads.
        organic->Dispose();
        Convert(each.conversionData);
        EXPECT_EQ(remote->reads.size(), each.read ? 1u : 0u) << each.name << ": disposed, it hears no more";
        // The check above searches the whole log, so a line left by a campaign player would be
        // found in the next case.
        log.lines.clear();
    }
}

TEST_F(AdServiceTest, ALoadingOverlayCoversTheScreenWhileARewardedAdOpensAndGoesWithItsOutcome) {
    Addressables::Current().RegisterTemplate("TestLoading", Template("TestLoading", [](SceneObject& root) {
                                                 root.Add<RectTransform>();
                                                 root.Add<Canvas>();
                                             }));
    // A reference into the shared configs, so the changes here are what the service reads. The
    // overlay is set up before Start so that it is known when the service initializes.
    auto& settings = static_cast<Velmora::Configs::IConfigProvider&>(*configs).Get<AdManagerRemoteFirebaseConfig>();
    settings.isShowRewardLoadingCanvas = true;
    settings.rewardLoadingCanvasTemplate = "TestLoading";
    settings.sortOrderRewardLoadingCanvas = 80;
    Start();
    // Gives the overlay's template a few frames to load before the first ad asks for it.
    Step(3);
    const AdInfo info = Info();
    for (const std::function<void()>& outcome : std::vector<std::function<void()>>{
             [&] { adapter->OnRewardReceived(info), adapter->OnRewardedHidden(info); },
             [&] { adapter->OnRewardedHidden(info); },
             [&] { adapter->OnRewardedDisplayFailed(info, "broken"); },
         }) {
        // All three callbacks are left empty, so the outcomes below must also work without anyone
        // listening.
        ads->ShowRewarded("merge_window", {}, {}, {});
        Ref<SceneObject> overlay = ads->RewardLoadingCanvas();
        ASSERT_TRUE(overlay);
        EXPECT_EQ(overlay->Get<Canvas>()->sortOrder, 80);
        outcome();
        // The overlay's removal takes effect with the step. The reference then reads as empty,
        // which is what the check relies on.
        Step();
        EXPECT_FALSE(overlay) << "every outcome takes it away";
    }

    // Changed without a restart, so the switch must be looked at each time an ad is shown.
    settings.isShowRewardLoadingCanvas = false;
    ads->ShowRewarded("merge_window", {}, {}, {});
    EXPECT_FALSE(ads->RewardLoadingCanvas()) << "switched off in the settings";
}

TEST_F(AdServiceTest, AnOverlayThatCannotBeFoundIsNamedOnceAndTheAdOpensWithoutIt) {
    auto& settings = static_cast<Velmora::Configs::IConfigProvider&>(*configs).Get<AdManagerRemoteFirebaseConfig>();
    settings.isShowRewardLoadingCanvas = true;
    settings.rewardLoadingCanvasTemplate = "NoSuchOverlay";
    Start();
    Step(3);
    // Checked before any ad is requested: the missing overlay is already noticed while the service
    // starts.
    EXPECT_EQ(log.Count("'NoSuchOverlay'"), 1) << "named once, whether it is missing or unreadable";
    ads->ShowRewarded("merge_window", Heard("success"), {}, {});
    EXPECT_FALSE(ads->RewardLoadingCanvas());
    EXPECT_TRUE(ads->IsShowing()) << "the ad itself still opens";
    // The usual outcome still has to arrive, with the reward delivered once, although there was no
    // overlay to take away.
    adapter->OnRewardReceived(Info());
    adapter->OnRewardedHidden(Info());
    EXPECT_EQ(heard, std::vector<std::string>{"success"});
}
