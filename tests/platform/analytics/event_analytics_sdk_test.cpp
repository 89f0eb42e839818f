/*
 * Drives the local analytics SDK through one activation and compares the lines it leaves in the
 * device's outbox. Activation takes effect only once a frame has run, so an event on either side
 * of that frame shows both outcomes.
 */
#include "platform/analytics/event_analytics_sdk.h"

#include "support/engine_test.h"
#include "support/test_device.h"

TEST(LocalEventAnalyticsSdk, IsActivatedInTheNextFrameAndNotesEventsWithoutTheKey) {
    LogCapture log;
    Engine engine;
    TestDevice device;
    LocalEventAnalyticsSdk sdk;

    sdk.Activate({.apiKey = "secret-key", .userProfileId = "player-7"});
    sdk.ReportEvent("too_early", "{}");
    EXPECT_FALSE(sdk.IsActivated());
    engine.RunFrame(1.0 / 60);
    EXPECT_TRUE(sdk.IsActivated());
    sdk.ReportEvent("level_finish", R"({"continue":true,"time":1.5,"level_name":"level_3"})");
    sdk.SendEventsBuffer();

    auto calls = device.Outbox("event-analytics");
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0]["call"], "activate");
    EXPECT_EQ(calls[0]["userProfileId"], "player-7");
    EXPECT_EQ(calls[0].dump().find("secret-key"), std::string::npos);
    // The early event still leaves a line, marked as dropped; that is why four calls are expected.
    EXPECT_EQ(calls[1]["dropped"], true);
    EXPECT_EQ(calls[2].dump(),
              R"({"call":"event","name":"level_finish","params":{"continue":true,"time":1.5,"level_name":"level_3"}})");
    EXPECT_EQ(calls[3]["call"], "send_events_buffer");
}
