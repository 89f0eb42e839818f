/*
 * Runs FirebaseAnalyticsAdapter over the local SDK, which writes its calls to the test device's
 * outbox, and checks the entries as JSON. An event's own parameters travel with it, while the
 * general ones become user properties that are sent when their value changes. The fixture sets
 * everything up in its constructor and keeps a pointer to the config, so a test can change
 * settings before it uses the adapter. Calls then picks the entries of one kind from the outbox.
 */
#include "monetization/analytics/providers/firebase_analytics_adapter.h"

#include "monetization/analytics/providers/firebase_config.h"
#include "monetization/analytics/register_analytics_types.h"
#include "platform/analytics/product_analytics_sdk.h"
#include "services/configs/config_collection.h"
#include "services/configs/config_provider.h"
#include "support/engine_test.h"
#include "support/test_device.h"

using namespace Velmora::Analytics;
using Firebase::FirebaseAnalyticsAdapter;

namespace {

class FirebaseAnalyticsAdapterTest : public EngineTest {
protected:
    FirebaseAnalyticsAdapterTest() {
        RegisterAnalyticsTypes();
        ProductAnalyticsSdk::Install(std::make_unique<LocalProductAnalyticsSdk>());
        auto collection = std::make_shared<Velmora::Configs::ConfigCollection>();
        auto owned = std::make_unique<Firebase::FirebaseConfig>();
        // The collection takes ownership two lines below in the move. This pointer still reaches
        // the same object, so a change made by a test is seen by the adapter.
        config = owned.get();
        collection->Configs.push_back(std::move(owned));
        auto configs = std::make_shared<Velmora::Configs::ConfigProvider>();
        configs->Index(collection);
        Engine::Services().BindInstance(configs, As::Interfaces);
        Engine::Services().Bind<FirebaseAnalyticsAdapter>();
        engine.Start();
    }
    ~FirebaseAnalyticsAdapterTest() override { ProductAnalyticsSdk::Install(nullptr); }

    FirebaseAnalyticsAdapter& Adapter() { return Engine::Services().Resolve<FirebaseAnalyticsAdapter>(); }
    // Reads the outbox anew and does not empty it, so each call returns everything of that kind
    // since the test began, oldest first.
    std::vector<JsonValue> Calls(std::string_view call) {
        std::vector<JsonValue> found;
        for (JsonValue& entry : device.Outbox(LocalProductAnalyticsSdk::Service))
            if (entry["call"] == call) found.push_back(std::move(entry));
        return found;
    }

    // As a member it exists before the constructor's body runs, so the device is in place when the
    // SDK is installed and the engine starts.
    TestDevice device;
    Firebase::FirebaseConfig* config = nullptr;
};

TEST_F(FirebaseAnalyticsAdapterTest, EventsGoOutWithTypedParametersAndTheGeneralOnesAsUserProperties) {
    Await(Adapter().Initialize());
    EXPECT_TRUE(Adapter().IsInitialized());
    EXPECT_EQ(Calls("collection").at(0)["on"], true);

    // The shift is done on a 64-bit one because 1 << 40, which is 1099511627776, does not fit an
    // int. The number must arrive whole, and the bool as the text "True".
    Adapter().ReportEvent("level_finish",
                          {{"level", 3}, {"time", 12.5f}, {"continue", true}, {"total", std::int64_t(1) << 40}},
                          {{"user_id", std::string("cu-1")}, {"soft_balance", 20}});
    Adapter().ReportEvent("level_start", {{"level", 4}}, {{"user_id", std::string("cu-1")}, {"soft_balance", 35}});
    const auto events = Calls("event");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "level_finish");
    EXPECT_EQ(events[0]["params"].dump(), R"({"level":3,"time":12.5,"continue":"True","total":1099511627776})");
    std::vector<std::string> properties;
    for (const JsonValue& call : Calls("user_property"))
        properties.push_back(call["name"].get<std::string>() + "=" + call["value"].get<std::string>());
    // The general user_id is sent under the name cuid. It is the same in both events and goes out
    // once, while soft_balance moves from 20 to 35 and goes out twice.
    EXPECT_EQ(properties, (std::vector<std::string>{"cuid=cu-1", "soft_balance=20", "soft_balance=35"}))
        << "each property once, then on change";
}

TEST_F(FirebaseAnalyticsAdapterTest, LongTextsAreCutToTheLimitsWithAnEllipsis) {
    const std::string forty(40, 'p');
    // The limit includes the three dots: 40 letters cut to 36 are 33 letters and "...". A text of
    // exactly the limit stays whole, and with a limit of 3 or 0 there are no dots. An emoji takes
    // more than one place and is never split, so with limit 3 only "ab" is left, shorter than
    // allowed.
    for (auto [text, limit, sent] : {std::tuple{forty, 36, std::string(33, 'p') + "..."},
                                     {std::string(150, 'e'), 100, std::string(97, 'e') + "..."},
                                     {std::string(100, 'e'), 100, std::string(100, 'e')},
                                     {std::string("abcdef"), 3, std::string("abc")},
                                     {std::string("abcdef"), 0, std::string()},
                                     {std::string("ab\u00e9\U0001F697cd"), 5, std::string("ab...")},
                                     {std::string("ab\U0001F697cd"), 3, std::string("ab")}})
        EXPECT_EQ(FirebaseAnalyticsAdapter::Truncate(text, limit), sent) << text << " to " << limit;

    // An event parameter is cut to 100 places and a user property to 36, so 150 letters become 97
    // plus dots and 40 become 33 plus dots.
    Adapter().ReportEvent("tutorial_start", {{"name", std::string(150, 'n')}}, {{"ab_group", forty}});
    Adapter().ReportEvent("tutorial_finish", {}, {{"ab_group", forty}});
    EXPECT_EQ(Calls("event").at(0)["params"]["name"], std::string(97, 'n') + "...");
    ASSERT_EQ(Calls("user_property").size(), 1u) << "the same long value is not sent again";
    EXPECT_EQ(Calls("user_property")[0]["value"], std::string(33, 'p') + "...");
}

TEST_F(FirebaseAnalyticsAdapterTest, AdImpressionsGoOutEvenWithCustomEventsOff) {
    // Turns off ordinary events together with their user properties: level_start and its playtime
    // must leave no trace, while the ad revenue below still goes out.
    config->SendCustomEvents = false;
    config->SendPurchaseEventOnSendAdRevenue = true;
    Adapter().ReportEvent("level_start", {{"level", 1}}, {{"playtime", 3}});
    Adapter().SendAdRevenue("platform", 0.25, "Net", "unit-1", "on_continue_pressed", "REWARDED", "DE");
    const auto events = Calls("event");
    // Both come from the single SendAdRevenue call: the impression first, then the purchase that
    // the second switch asks for. The purchase has key names of its own, with the country under
    // "location".
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "ad_impression");
    EXPECT_EQ(events[0]["params"].dump(),
              R"({"ad_platform":"platform","ad_source":"Net","ad_unit_name":"unit-1","ad_format":"REWARDED",)"
              R"("value":0.25,"currency":"USD","country":"DE"})");
    EXPECT_EQ(events[1]["name"], "purchase");
    EXPECT_EQ(events[1]["params"].dump(),
              R"({"networkName":"Net","adUnitIdentifier":"unit-1","value":0.25,"currency":"USD","location":"DE"})");
    EXPECT_TRUE(Calls("user_property").empty());
}

}  // namespace
