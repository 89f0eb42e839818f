/*
 * Drives AppMetricaAdapter against a fake SDK that writes each call down as a line, so a test can
 * compare the whole traffic in its order. The fixture installs the fake, puts a config provider
 * and the adapter into the engine's container, and hands back the resolved adapter. Tests flip the
 * fake's activated flag to play a ready or a late SDK and use Step to let frames pass. Calls made
 * before Initialize are lost; calls made after it wait until the SDK is activated and then leave
 * over several frames.
 */
#include "monetization/analytics/providers/app_metrica_adapter.h"

#include "engine/json/json_value.h"
#include "engine/reflect/type_registry.h"
#include "monetization/analytics/providers/app_metrica_config.h"
#include "monetization/analytics/register_analytics_types.h"
#include "platform/analytics/event_analytics_sdk.h"
#include "services/configs/config_collection.h"
#include "services/configs/config_provider.h"
#include "support/engine_test.h"
#include "support/test_device.h"

using namespace Velmora::Analytics;
using testing::ElementsAre;
using Velmora::Analytics::AppMetrica::AppMetricaAdapter;
using Velmora::Analytics::AppMetrica::AppMetricaConfig;

namespace {

/// The SDK as a test sees it: activated when the test says so, each call a line.
class FakeEventSdk final : public IEventAnalyticsSdk {
public:
    // Only notes the request and leaves the activated flag alone, so a test can hold the adapter
    // between having asked for activation and the SDK being ready. A missing profile id is written
    // as "-".
    void Activate(const EventAnalyticsActivation& activation) override {
        calls.push_back("activate " + activation.userProfileId.value_or("-"));
    }
    bool IsActivated() const override { return activated; }
    void ReportEvent(std::string_view name, std::string_view json) override {
        calls.push_back(fmt::format("{} {}", name, json));
    }
    void SendEventsBuffer() override { calls.push_back("upload"); }
    void PauseSession() override { calls.push_back("pause"); }
    void ResumeSession() override { calls.push_back("resume"); }
    void ReportError(std::string_view condition, std::string_view) override {
        calls.push_back(fmt::format("error {}", condition));
    }
    void ReportUserProfile(const JsonValue& attributes) override { calls.push_back("profile " + attributes.dump()); }
    std::string DeviceId() const override { return "device-1"; }

    /// The calls since the last look.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    bool activated = false;
};

}  // namespace

class AppMetricaAdapterTest : public EngineTest {
protected:
    void SetUp() override {
        RegisterAnalyticsTypes();
        auto owned = std::make_unique<FakeEventSdk>();
        // The pointer has to be taken before the move, which empties the unique_ptr. The fixture
        // does not own the fake.
        sdk = owned.get();
        EventAnalyticsSdk::Install(std::move(owned));
    }
    void TearDown() override {
        EventAnalyticsSdk::Install(nullptr);
        EngineTest::TearDown();
    }

    /// The adapter as the game binds it, with this config.
    AppMetricaAdapter& Bind(bool exceptionsReporting = true) {
        auto config = std::make_unique<AppMetricaConfig>();
        config->ApiKey = "secret-key";
        config->ExceptionsReporting = exceptionsReporting;
        // The one forced event in these tests: an "upload" line is expected right after it and
        // after no other event.
        config->ForcedEvents = {"level_finish"};
        auto collection = std::make_shared<Velmora::Configs::ConfigCollection>();
        collection->Configs.push_back(std::move(config));
        auto provider = std::make_shared<Velmora::Configs::ConfigProvider>();
        provider->Index(collection);
        // The provider is bound and filled before the engine starts and the adapter is resolved,
        // so the adapter can find its config.
        Engine::Services().BindInstance(provider, As::Interfaces);
        Engine::Services().Bind<AppMetricaAdapter>();
        engine.Start();
        return Engine::Services().Resolve<AppMetricaAdapter>();
    }

    FakeEventSdk* sdk = nullptr;
};

// Calls made too early are dropped and not queued: three frames after the start "early" has still
// not shown up. The "resume" seen then belongs to the start-up itself, as the unpause before it
// left no line.
TEST_F(AppMetricaAdapterTest, DropsWhatArrivesBeforeItsStartUp) {
    AppMetricaAdapter& adapter = Bind();
    adapter.ReportEvent("early", {{"n", 1}}, {});
    adapter.OnPause();
    adapter.OnUnpause();
    EXPECT_TRUE(sdk->Take().empty());

    sdk->activated = true;
    Await(adapter.Initialize());
    Step(3);
    EXPECT_THAT(sdk->Take(), ElementsAre("activate -", "resume"));
}

TEST_F(AppMetricaAdapterTest, EventsWaitForALateSdkInOrderAndThenLeaveOneAFrame) {
    AppMetricaAdapter& adapter = Bind();
    Await(adapter.Initialize());
    EXPECT_TRUE(adapter.IsInitialized());
    adapter.ReportEvent("first", {{"n", 1}}, {{"playtime", 5}});
    adapter.ReportEvent("level_finish", {{"n", 2}}, {});
    adapter.ReportUserProfile({{"vip", true}});
    // The drain that follows the activation finds the SDK not ready yet...
    Step(10);
    EXPECT_THAT(sdk->Take(), ElementsAre("activate -", "resume"));

    // ...and the queues still go out once it is.
    sdk->activated = true;
    // This frame sends the profile and "first", while "level_finish" still waits. "third" is
    // reported into that non-empty queue and must line up behind it, although the SDK is ready by
    // now.
    Step();
    adapter.ReportEvent("third", {{"continue", false}}, {});
    // General parameters join the event's own in one object, after them: n=1 from the event, then
    // playtime=5 from the general set.
    EXPECT_THAT(sdk->Take(), ElementsAre("profile {\"vip\":true}", "first {\"n\":1,\"playtime\":5}"));
    Step();
    EXPECT_THAT(sdk->Take(), ElementsAre("level_finish {\"n\":2}", "upload"));
    Step();
    EXPECT_THAT(sdk->Take(), ElementsAre("third {\"continue\":false}"));
    // Lets the drain come to its end. From then on an event goes straight to the SDK, which is why
    // no Step stands between the next report and its check.
    Step(2);
    adapter.ReportEvent("direct", {}, {});
    EXPECT_THAT(sdk->Take(), ElementsAre("direct {}"));
}

TEST_F(AppMetricaAdapterTest, AForcedEventSentDirectlyUploadsAtOnce) {
    sdk->activated = true;
    AppMetricaAdapter& adapter = Bind();
    Await(adapter.Initialize());
    Step(2);
    // Throws away the start-up lines, so that the check below sees only what the test itself
    // causes.
    sdk->Take();
    // The value 1.5 has an exact binary form, so the float prints as 1.5 with no stray digits in
    // the compared text.
    adapter.ReportEvent("level_finish", {{"time", 1.5f}}, {});
    adapter.ReportEvent("level_start", {}, {});
    EXPECT_THAT(sdk->Take(), ElementsAre("level_finish {\"time\":1.5}", "upload", "level_start {}"));
}

TEST_F(AppMetricaAdapterTest, TheSessionFollowsTheApplicationAndExceptionsAreForwardedWhenAskedFor) {
    sdk->activated = true;
    AppMetricaAdapter& adapter = Bind();
    Await(adapter.Initialize());
    Step(2);
    sdk->Take();
    adapter.OnPause();
    adapter.OnUnpause();
    Log::Error("an error is not forwarded");
    Log::Exception(std::make_exception_ptr(std::runtime_error("boom")));
    // The check for the forwarded exception comes after a frame has passed, whereas pause and
    // resume are expected in the order they were called.
    Step();
    const auto calls = sdk->Take();
    // Pause, resume and one error make three. A forwarded Log::Error would make it four, so the
    // count is what proves that plain errors stay out. Being an ASSERT, it also guards the
    // indexing below.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], "pause");
    EXPECT_EQ(calls[1], "resume");
    EXPECT_THAT(calls[2], testing::StartsWith("error"));
    EXPECT_THAT(calls[2], testing::HasSubstr("boom"));
    log.TakeErrors();
}

// Runs the same exception through an adapter bound with ExceptionsReporting off; the list must
// stay empty even after a frame.
TEST_F(AppMetricaAdapterTest, ExceptionsStayHereWhenTheConfigSaysSo) {
    sdk->activated = true;
    AppMetricaAdapter& adapter = Bind(false);
    Await(adapter.Initialize());
    Step(2);
    sdk->Take();
    Log::Exception(std::make_exception_ptr(std::runtime_error("boom")));
    Step();
    EXPECT_TRUE(sdk->Take().empty());
    log.TakeErrors();
}

// Data refers to a config class by its registered name, so renaming one of these would leave
// existing data without its type. The names come from RegisterAnalyticsTypes in SetUp.
TEST_F(AppMetricaAdapterTest, TheConfigIsKnownToDataByItsDottedName) {
    EXPECT_TRUE(TypeRegistry::Find("Velmora.Analytics.AppMetrica.AppMetricaConfig"));
    EXPECT_TRUE(TypeRegistry::Find("Velmora.Analytics.AppsFlyer.AppsFlyerConfig"));
}

TEST_F(AppMetricaAdapterTest, WithTheLocalStandInAnEventReportedAtStartUpLandsInTheOutbox) {
    TestDevice device;
    // Replaces the fake from SetUp before the adapter is bound. The sdk pointer of the fixture
    // must not be used in this test after this line.
    EventAnalyticsSdk::Install(std::make_unique<LocalEventAnalyticsSdk>());
    AppMetricaAdapter& adapter = Bind();
    Await(adapter.Initialize());
    adapter.ReportEvent("technical", {{"step_name", "app_start"}, {"first_start", 1}}, {{"playtime", 0}});
    Step(3);

    auto calls = device.Outbox("event-analytics");
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0]["call"], "activate");
    // The API key set in Bind must not appear anywhere in the written activation, whatever field
    // it might land in.
    EXPECT_EQ(calls[0].dump().find("secret-key"), std::string::npos);
    EXPECT_EQ(calls[1]["call"], "resume_session");
    // The comparison is on the dumped text, so it fixes the order of the keys as well: the event's
    // parameters as given, then the general playtime. A zero value is still sent.
    EXPECT_EQ(calls[2].dump(),
              R"({"call":"event","name":"technical","params":{"step_name":"app_start","first_start":1,"playtime":0}})");
}
