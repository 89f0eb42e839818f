/*
 * Checks CustomAppsFlyerAdapter in both directions through a fake attribution SDK. Outgoing calls
 * become lines that a test takes and compares; incoming conversion data is played by calling the
 * handler that the fake kept from Initialize. There is no container here: Start fills the config,
 * passes the fixture's own services to the adapter and awaits its start-up, so it must run before
 * the adapter is used.
 */
#include "common/events/observable_extensions.h"
#include "monetization/analytics/providers/apps_flyer_callback_listener.h"
#include "monetization/analytics/providers/apps_flyer_config.h"
#include "monetization/analytics/providers/custom_apps_flyer_adapter.h"
#include "platform/attribution/attribution_sdk.h"
#include "services/app/application_identity_manager.h"
#include "services/configs/config_collection.h"
#include "services/configs/config_provider.h"
#include "support/engine_test.h"

using namespace Velmora::Analytics;
using namespace Velmora::Analytics::AppsFlyer;
using testing::ElementsAre;

namespace {

class FakeAttributionSdk final : public IAttributionSdk {
public:
    void SetDebug(bool on) override { calls.push_back(fmt::format("debug {}", on)); }
    void Initialize(std::string_view devKey, std::string_view appId, ConversionDataHandler handler) override {
        // Whether there is a handler has to be read before the next line moves it away. An empty
        // one is noted as "deaf", which shows that no conversion data was asked for.
        calls.push_back(fmt::format("init {} {} {}", devKey, appId, handler ? "listening" : "deaf"));
        onConversionData = std::move(handler);
    }
    void SetCustomerUserId(std::string_view id) override { calls.push_back(fmt::format("cuid {}", id)); }
    void Start() override { calls.push_back("start"); }
    void SendEvent(std::string_view name, const AttributionValues& values) override {
        std::string line(name);
        // Pairs are written in the order the container yields them, so the expected lines also fix
        // the order of the parameters.
        for (const auto& [key, value] : values) line += fmt::format(" {}={}", key, value);
        calls.push_back(line);
    }
    void LogAdRevenue(const AttributionAdRevenue& revenue) override {
        std::string line = fmt::format("revenue {} {} {} {}", revenue.networkName, revenue.mediationNetwork,
                                       revenue.currency, revenue.revenue);
        for (const auto& [key, value] : revenue.additionalParameters) line += fmt::format(" {}={}", key, value);
        calls.push_back(line);
    }
    void UpdateServerUninstallToken(std::string_view) override { calls.push_back("uninstall token"); }

    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    ConversionDataHandler onConversionData;
};

class FixedIdentity final : public Object, public IApplicationIdentityManager {
public:
    // Hands out the public field by reference, so a test can reset it before Start to play a
    // player without an id.
    const std::optional<std::string>& CUID() const override { return cuid; }
    std::optional<std::string> cuid = "player-7";
};

}  // namespace

class AppsFlyerAdapterTest : public EngineTest {
protected:
    void SetUp() override {
        auto owned = std::make_unique<FakeAttributionSdk>();
        sdk = owned.get();
        AttributionSdk::Install(std::move(owned));
    }
    void TearDown() override {
        AttributionSdk::Install(nullptr);
        EngineTest::TearDown();
    }

    void Start(bool filter = false, bool conversionData = true) {
        auto config = std::make_unique<AppsFlyerConfig>();
        config->DevKey = "dev-key";
        config->AppID = "com.fareloop.game";
        config->GetConversionData = conversionData;
        config->IsEnableCustomEventFilter = filter;
        auto collection = std::make_shared<Velmora::Configs::ConfigCollection>();
        collection->Configs.push_back(std::move(config));
        configs.Index(collection);
        // The adapter gets plain addresses of fixture members and owns none of them.
        adapter.SetServices(&configs, &identity, &listener);
        // The adapter is given a question rather than a value, so a test can set adFree after
        // Start and still have it count for the next report.
        adapter.WatchAdFreeMode([this] { return adFree; });
        Await(adapter.Initialize());
    }

    FakeAttributionSdk* sdk = nullptr;
    // This and the two services below are declared before the adapter, so they are destroyed after
    // it and its pointers stay good for its whole life.
    Velmora::Configs::ConfigProvider configs;
    FixedIdentity identity;
    AppsFlyerCallbackListener listener;
    CustomAppsFlyerAdapter adapter;
    bool adFree = false;
};

TEST_F(AppsFlyerAdapterTest, StartsTheSdkAsThePlayerAndForwardsEventsAsText) {
    Start();
    EXPECT_THAT(sdk->Take(),
                ElementsAre("debug false", "init dev-key com.fareloop.game listening", "cuid player-7", "start"));
    EXPECT_TRUE(adapter.IsInitialized());

    // Here ab_group comes from both sides, and the event's own "mine" wins over the general
    // "general". The general playtime, which has no rival, is added at the end. A bool goes out as
    // "True" with a capital letter.
    adapter.ReportEvent("level_finish", {{"continue", true}, {"time", 2.5f}, {"ab_group", "mine"}},
                        {{"ab_group", "general"}, {"playtime", 30}});
    EXPECT_THAT(sdk->Take(), ElementsAre("level_finish continue=True time=2.5 ab_group=mine playtime=30"));
}

// Start sets only the switch, so the prefix is the config's default: "af_level" passes and
// "level_start" leaves no line.
TEST_F(AppsFlyerAdapterTest, WithTheFilterOnlyPrefixedEventsPass) {
    Start(true);
    sdk->Take();
    adapter.ReportEvent("level_start", {}, {});
    adapter.ReportEvent("af_level", {{"n", 1}}, {});
    EXPECT_THAT(sdk->Take(), ElementsAre("af_level n=1"));
}

TEST_F(AppsFlyerAdapterTest, AdRevenueGoesOutInDollarsWithTheParametersLowerCased) {
    Start();
    sdk->Take();
    // Network and placement are lower-cased ("SomeNetwork" becomes "somenetwork"), while ad unit,
    // ad type and country keep their spelling. The first argument, "platform", does not appear in
    // the line at all.
    adapter.SendAdRevenue("platform", 0.02, "SomeNetwork", "unit-9", "On_Continue_Pressed", "REWARDED", "DE");
    EXPECT_THAT(sdk->Take(), ElementsAre("revenue somenetwork ad_mediation USD 0.02 ad_unit=unit-9 ad_type=REWARDED "
                                         "placement=on_continue_pressed location=DE"));
}

// The mode is switched on after a normal start, and from then on events and ad revenue alike must
// leave no line.
TEST_F(AppsFlyerAdapterTest, NothingReachesTheSdkWhileTheGameIsAdFree) {
    Start();
    sdk->Take();
    adFree = true;
    adapter.ReportEvent("level_start", {}, {});
    adapter.SendAdRevenue("platform", 1, "n", "u", "p", "t", "c");
    EXPECT_TRUE(sdk->Take().empty());
}

TEST_F(AppsFlyerAdapterTest, ConversionDataArrivesThroughTheListenerAndEachAnswerReplacesTheLast) {
    Start();
    int raised = 0;
    auto subscription = Velmora::DisposableActions::AddListener(adapter.OnConversionDataSuccess(), [&] { raised++; });
    EXPECT_EQ(adapter.GetConversionData("media_source"), std::nullopt);

    // Plays the SDK's answer. Values are read back as text, so the JSON true of is_first_launch
    // comes out as "true".
    sdk->onConversionData(R"({"af_status":"Non-organic","media_source":"campaign_a","is_first_launch":true})");
    EXPECT_EQ(adapter.GetConversionData("media_source"), "campaign_a");
    EXPECT_EQ(adapter.GetConversionData("is_first_launch"), "true");
    // The second answer has no media_source, and the value from the first must be gone: answers
    // replace each other and are not merged.
    sdk->onConversionData(R"({"af_status":"Organic"})");
    EXPECT_EQ(adapter.GetConversionData("media_source"), std::nullopt);
    EXPECT_EQ(adapter.GetConversionData("af_status"), "Organic");
    EXPECT_EQ(raised, 2);

    // Text that is not JSON changes nothing: the previous answer stays readable and the success
    // event is not raised, so the count remains 2.
    sdk->onConversionData("not json");
    EXPECT_EQ(adapter.GetConversionData("af_status"), "Organic");
    EXPECT_EQ(raised, 2);
    log.TakeErrors();
}

TEST_F(AppsFlyerAdapterTest, WithoutConversionDataInTheConfigTheSdkIsNotAskedForIt) {
    // Has to come before Start, which awaits the start-up where the id is sent. With no id there
    // is no "cuid" line, and the SDK is started all the same.
    identity.cuid.reset();
    Start(false, false);
    EXPECT_THAT(sdk->Take(), ElementsAre("debug false", "init dev-key com.fareloop.game deaf", "start"));
}
