// The analytics as the composition root binds and the start-up list starts it, on the local SDK stand-ins.

#include "monetization/ads/ad_analytics.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/analytics/global_analytics_manager.h"
#include "monetization/analytics/providers/app_metrica_adapter.h"
#include "monetization/analytics/providers/app_metrica_config.h"
#include "monetization/analytics/providers/apps_flyer_callback_listener.h"
#include "monetization/analytics/providers/apps_flyer_config.h"
#include "monetization/analytics/providers/custom_apps_flyer_adapter.h"
#include "monetization/analytics/providers/firebase_analytics_adapter.h"
#include "monetization/analytics/providers/firebase_config.h"
#include "monetization/analytics/providers/tik_tok_adapter.h"
#include "monetization/analytics/providers/tik_tok_adapter_config.h"
#include "monetization/analytics/register_analytics_types.h"
#include "monetization/analytics/tutorial_analytics.h"
#include "monetization/crash/crashlytics_context_updater.h"
#include "monetization/crash/firebase_crashlytics_reporter.h"
#include "monetization/crash/register_crash_types.h"
#include "platform/analytics/ad_events_sdk.h"
#include "platform/analytics/event_analytics_sdk.h"
#include "platform/analytics/product_analytics_sdk.h"
#include "platform/attribution/attribution_sdk.h"
#include "platform/crash/crash_report_sdk.h"
#include "services/configs/config_collection.h"
#include "services/configs/config_provider.h"
#include "support/engine_test.h"
#include "support/memory_progress_manager.h"
#include "support/test_device.h"

using namespace Velmora::Analytics;

class AnalyticsCompositionTest : public EngineTest {
protected:
    void SetUp() override {
        RegisterAnalyticsTypes();
        ::Analytics::RegisterCrashTypes();
        EventAnalyticsSdk::Install(std::make_unique<LocalEventAnalyticsSdk>());
        AttributionSdk::Install(std::make_unique<LocalAttributionSdk>());
        CrashReportSdk::Install(std::make_unique<LocalCrashReportSdk>());
        ProductAnalyticsSdk::Install(std::make_unique<LocalProductAnalyticsSdk>());
        AdEventsSdk::Install(std::make_unique<LocalAdEventsSdk>());

        auto collection = std::make_shared<Velmora::Configs::ConfigCollection>();
        collection->Configs.push_back(std::make_unique<AppMetrica::AppMetricaConfig>());
        auto attribution = std::make_unique<AppsFlyer::AppsFlyerConfig>();
        // Switched on for the first test, which reads the conversion data back from the
        // attribution adapter.
        attribution->GetConversionData = true;
        collection->Configs.push_back(std::move(attribution));
        collection->Configs.push_back(std::make_unique<Firebase::FirebaseConfig>());
        collection->Configs.push_back(std::make_unique<Game::TikTokAdapterConfig>());
        auto configs = std::make_shared<Velmora::Configs::ConfigProvider>();
        // Indexed only after the last config was added, so the provider sees all four.
        configs->Index(collection);

        Container& services = Engine::Services();
        // Bound by its interfaces only, so services reach the configs without knowing the
        // provider's class.
        services.BindInstance(configs, As::Interfaces);
        services.Bind<::Analytics::FirebaseCrashlyticsReporter>();
        services.Bind<::Analytics::CrashlyticsContextUpdater>(As::Self);
        services.Bind<AppsFlyer::AppsFlyerCallbackListener>();
        // The order of the adapter bindings is behaviour: it is the order in which ResolveAll
        // returns them, and the second test pins it. Moving one of these lines changes which
        // provider is listed first.
        services.Bind<Game::TikTokAdapter>();
        services.Bind<AppMetrica::AppMetricaAdapter>();
        services.Bind<AppsFlyer::CustomAppsFlyerAdapter>();
        services.Bind<Firebase::FirebaseAnalyticsAdapter>();
        services.Bind<::Analytics::AnalyticsManager>();
        services.Bind<Velmora::Ads::Analytics::AdAnalytics>();
        services.Bind<TutorialAnalytics>();
        services.Bind<Game::GlobalAnalyticsManager>();
        engine.Start();
    }
    void TearDown() override {
        // The installed SDKs outlive the fixture unless replaced, so each is taken out here, in
        // the reverse of the order in which SetUp put them in.
        AdEventsSdk::Install(nullptr);
        ProductAnalyticsSdk::Install(nullptr);
        CrashReportSdk::Install(nullptr);
        AttributionSdk::Install(nullptr);
        EventAnalyticsSdk::Install(nullptr);
        EngineTest::TearDown();
    }

    template <class T>
    T& Get() {
        return Engine::Services().Resolve<T>();
    }

    TestDevice device;
};

TEST_F(AnalyticsCompositionTest, StartedInOrderEveryProviderHearsTheGamesEvents) {
    auto& game = Get<::Analytics::AnalyticsManager>();
    auto& ads = Get<Velmora::Ads::Analytics::AdAnalytics>();
    // Reported before any start-up: held by the managers, not lost.
    ads.ReportVideoAdsAvailable("rewarded", "on_continue_pressed", "success", false);

    // The crash reporter comes first, then the providers, then the managers that send through
    // them. A manager started before its providers would have nobody ready to receive its start-up
    // events.
    Await(Get<::Analytics::FirebaseCrashlyticsReporter>().Initialize());
    Await(Get<AppMetrica::AppMetricaAdapter>().Initialize());
    Await(Get<AppsFlyer::CustomAppsFlyerAdapter>().Initialize());
    Await(game.Initialize());
    Await(ads.Initialize());
    // From here on the calls go through the interfaces, as the game's code makes them, and must
    // reach the same instances that were initialized above.
    Get<::Analytics::IGameAnalytics>().LevelStartEvent(1);
    Get<Velmora::Ads::Analytics::IAdAnalytics>().TrackAdRevenueEvent("p", 0.01, "Net", "unit", "Vip_Reward", "REWARDED",
                                                                     "DE");
    // The engine steps before the outboxes are read, so work left for later frames has had its
    // turn.
    Step(10);

    std::vector<std::string> analyticsEvents, attributionCalls;
    // Calls other than events, such as setting the provider up, are left out of this list.
    for (const JsonValue& call : device.Outbox("event-analytics"))
        if (call["call"] == "event") analyticsEvents.push_back(call["name"]);
    // Here an event is listed by its name and another call by its kind, so the set-up steps and
    // the events can be checked as one sequence.
    for (const JsonValue& call : device.Outbox("attribution"))
        attributionCalls.push_back(call["call"] == "event" ? call["name"] : call["call"]);
    // The ad event was reported first of all but stands third: the game manager sends its two
    // start-up events while initializing, and the ad manager lets go of the held event only in its
    // own initialization after that. The ad revenue is missing here and appears only in the
    // attribution list.
    EXPECT_THAT(analyticsEvents, testing::ElementsAre("tech_data", "technical", "video_ads_available", "level_start"));
    EXPECT_THAT(attributionCalls, testing::ElementsAre("debug", "init", "start", "tech_data", "technical",
                                                       "video_ads_available", "level_start", "ad_revenue"));
    EXPECT_EQ(Get<AppsFlyer::CustomAppsFlyerAdapter>().GetConversionData("af_status"), "Organic");

    const std::string crashReports = device.folder.Read("outbox/crash-reports.jsonl");
    EXPECT_THAT(crashReports, testing::HasSubstr("crashlytics_initialized"));
    // No level source is bound in SetUp, so the location is unknown and the type is the default
    // one.
    EXPECT_THAT(crashReports, testing::HasSubstr("level_start lvl=1 type=default loc=unknown"));
}

TEST_F(AnalyticsCompositionTest, TheTutorialReachesEveryProviderInBindingOrderWithThePlayersSnapshot) {
    std::vector<std::string> adapters;
    // ResolveAll hands out interface pointers, so each is cast to Object to read its type name.
    // The cast to a reference throws if an adapter is not an Object, which fails the test instead
    // of skipping that adapter.
    for (IAnalyticsAdapter* adapter : Engine::Services().ResolveAll<IAnalyticsAdapter>())
        adapters.push_back(dynamic_cast<Object&>(*adapter).GetType().Name());
    EXPECT_THAT(adapters, testing::ElementsAre("Game.TikTokAdapter", "Velmora.Analytics.AppMetrica.AppMetricaAdapter",
                                               "Velmora.Analytics.AppsFlyer.CustomAppsFlyerAdapter",
                                               "Velmora.Analytics.Firebase.FirebaseAnalyticsAdapter"));

    auto& tutorial = Get<TutorialAnalytics>();
    // Reported before anything is initialized; it must be held and then delivered ahead of the
    // finish event, as the expected order below shows.
    tutorial.ReportTutorialStart("FirstRide");
    // The attribution adapter is left out on purpose of the list: only the three providers awaited
    // here are started in this test.
    Await(Get<Game::TikTokAdapter>().Initialize());
    Await(Get<AppMetrica::AppMetricaAdapter>().Initialize());
    Await(Get<Firebase::FirebaseAnalyticsAdapter>().Initialize());
    Await(Get<Game::GlobalAnalyticsManager>().Initialize());
    Await(tutorial.Initialize());
    Get<ITutorialAnalytics>().ReportTutorialFinish("FirstRide");
    Get<Velmora::Ads::Analytics::IAdAnalytics>().TrackAdRevenueEvent("p", 0.01, "Net", "unit", "Vip_Reward", "REWARDED",
                                                                     "DE");
    Step(10);

    std::vector<std::string> product, events;
    for (const JsonValue& call : device.Outbox("product-analytics"))
        if (call["call"] == "event") product.push_back(call["name"].get<std::string>() + " " + call["params"].dump());
    // These two tutorial events carry their own name and nothing else, so the whole text can be
    // compared. Of the ad event only the beginning is checked.
    EXPECT_THAT(product,
                testing::ElementsAre(R"(tutorial_start {"name":"FirstRide"})",
                                     R"(tutorial_finish {"name":"FirstRide"})", testing::StartsWith("ad_impression")));
    for (const JsonValue& call : device.Outbox("event-analytics"))
        if (call["call"] == "event") events.push_back(call["name"].get<std::string>() + " " + call["params"].dump());
    // For this provider the event's own parameter comes first and the player's snapshot follows
    // it. The pattern stops after the first snapshot field, so further fields do not break the
    // test.
    EXPECT_THAT(events, testing::Contains(
                            testing::StartsWith(R"(tutorial_finish {"name":"FirstRide","global_level_count":0,)")));
    // The property is one call among others in the outbox, so a single match anywhere is enough.
    // Its value is compared as the text 1, not as a number.
    bool levelProperty = false;
    for (const JsonValue& call : device.Outbox("product-analytics"))
        levelProperty |=
            call["call"] == "user_property" && call["name"] == "global_level_number" && call["value"] == "1";
    EXPECT_TRUE(levelProperty);
    // The revenue report is the last thing the test does, so it must also be the last call this
    // SDK received.
    EXPECT_EQ(device.Outbox("ad-events").back()["call"], "ad_revenue");
}
