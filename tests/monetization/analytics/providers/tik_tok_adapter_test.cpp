/*
 * Checks that TikTokAdapter passes on ad revenue and nothing else, using the local SDK whose calls
 * land in the test device's outbox. The constructor fills a config, binds it with the adapter and
 * starts the engine; each test then calls Initialize itself, so it can look at the time before it
 * or change the config first. The log is examined as well as the outbox, because the adapter also
 * logs what it sends.
 */
#include "monetization/analytics/providers/tik_tok_adapter.h"

#include "monetization/analytics/providers/tik_tok_adapter_config.h"
#include "monetization/analytics/register_analytics_types.h"
#include "platform/analytics/ad_events_sdk.h"
#include "services/configs/config_collection.h"
#include "services/configs/config_provider.h"
#include "support/engine_test.h"
#include "support/test_device.h"

namespace {

class TikTokAdapterTest : public EngineTest {
protected:
    TikTokAdapterTest() {
        Velmora::Analytics::RegisterAnalyticsTypes();
        AdEventsSdk::Install(std::make_unique<LocalAdEventsSdk>());
        auto collection = std::make_shared<Velmora::Configs::ConfigCollection>();
        auto owned = std::make_unique<Game::TikTokAdapterConfig>();
        config = owned.get();
        // Both tokens end in the same words, so one search for "token-value" in the outbox or the
        // log finds either of them.
        config->AndroidAppSecret = "android-token-value";
        config->IosAppSecret = "ios-token-value";
        config->AndroidAppId = "com.fareloop.game";
        config->AndroidTikTokAppId = "platform-app";
        config->AdMediationPlatform = "mediation";
        collection->Configs.push_back(std::move(owned));
        auto configs = std::make_shared<Velmora::Configs::ConfigProvider>();
        configs->Index(collection);
        Engine::Services().BindInstance(configs, As::Interfaces);
        Engine::Services().Bind<Game::TikTokAdapter>();
        engine.Start();
    }
    ~TikTokAdapterTest() override { AdEventsSdk::Install(nullptr); }

    Game::TikTokAdapter& Adapter() { return Engine::Services().Resolve<Game::TikTokAdapter>(); }
    std::vector<JsonValue> Outbox() { return device.Outbox(LocalAdEventsSdk::Service); }

    TestDevice device;
    Game::TikTokAdapterConfig* config = nullptr;
};

TEST_F(TikTokAdapterTest, OnlyAdRevenueReachesThePlatformAndTheTokensNeverDo) {
    // A debug build, which logs what it sends.
    Device::Install(std::make_unique<PhoneApplication>(
        PhoneApplication::Options{.dataFolder = device.folder.Path(), .version = "1.0.0", .debug = true}));
    // Revenue sent before the start is dropped, not kept: the four calls counted at the end leave
    // no room for it.
    Adapter().SendAdRevenue("p", 0.5, "Net", "unit", "place", "BANNER", "DE");
    EXPECT_TRUE(Outbox().empty()) << "nothing before the start";
    Adapter().Initialize().Result();
    Step();
    Adapter().ReportEvent("level_start", {{"level", 1}}, {{"playtime", 2}});
    // Empty texts do not hold a report back; the fields are sent as empty strings, with the
    // revenue and the mediation platform filled in.
    Adapter().SendAdRevenue("p", 0.5, "", "", "", "", "");
    Adapter().SendAdRevenue("p", 0.125, "Net", "unit", "on_continue_pressed", "REWARDED", "DE");

    const auto calls = Outbox();
    // The start gives "init" and "start_tracking", and the two later revenue reports give one call
    // each. The level_start event adds nothing.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0]["call"], "init");
    EXPECT_EQ(calls[0]["androidPlatformAppId"], "platform-app");
    EXPECT_EQ(calls[0]["autoEventTracking"], false);
    EXPECT_EQ(calls[1]["call"], "start_tracking");
    EXPECT_EQ(calls[2]["properties"].dump(),
              R"({"device_ad_mediation_platform":"mediation","revenue":0.5,"country_code":"","network_name":"",)"
              R"("ad_format":"","ad_unit_id":"","placement":"","network_placement":""})");
    EXPECT_EQ(calls[3]["eventId"], "");
    EXPECT_EQ(calls[3]["properties"]["placement"], "on_continue_pressed");
    EXPECT_EQ(calls[3]["properties"]["revenue"], 0.125);
    // Searches the raw file and not single fields, so a token would be found under any key.
    EXPECT_EQ(device.folder.Read("outbox/ad-events.jsonl").find("token-value"), std::string::npos);
    EXPECT_EQ(log.Count("token-value"), 0);
    EXPECT_EQ(log.Count("network_placement : "), 2) << "each revenue report is logged with its properties";
}

TEST_F(TikTokAdapterTest, SwitchedOffForThisStoreItDropsTheRevenue) {
    // The two switches are set against each other to show which one counts: with Android off and
    // iOS on, the adapter must stay off.
    config->IsEnabledAndroid = false;
    config->IsEnabledIos = true;
    Adapter().Initialize().Result();
    Adapter().SendAdRevenue("p", 0.5, "Net", "unit", "place", "BANNER", "DE");
    Step();
    EXPECT_FALSE(Adapter().IsInitialized());
    EXPECT_TRUE(Outbox().empty());
    // One line in total, although both the start and the revenue report ran into the switch. The
    // empty outbox shows that not even "init" was sent.
    EXPECT_EQ(log.Count("disabled for this platform"), 1);
}

}  // namespace
