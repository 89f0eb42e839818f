/*
 * Checks that the uninstall task completes without waiting for the push token, and that handing
 * the token to the attribution SDK later leaves no trace of it in the outbox or the log.
 */
#include "monetization/analytics/providers/af_uninstall_initialization_task.h"

#include "platform/attribution/attribution_sdk.h"
#include "platform/push/push_messaging_sdk.h"
#include "support/engine_test.h"
#include "support/test_device.h"

using Game::AFUninstallInitializationTask;

class AFUninstallInitializationTaskTest : public EngineTest {
protected:
    void SetUp() override {
        AttributionSdk::Install(std::make_unique<LocalAttributionSdk>());
        PushMessagingSdk::Install(std::make_unique<LocalPushMessagingSdk>());
    }
    void TearDown() override {
        // Removed in the reverse order of installing, the source of the token before the SDK that
        // receives it.
        PushMessagingSdk::Install(nullptr);
        AttributionSdk::Install(nullptr);
        EngineTest::TearDown();
    }

    TestDevice device;
};

TEST_F(AFUninstallInitializationTaskTest, GoesOnAtOnceAndHandsTheTokenOnWithoutWritingItAnywhere) {
    AFUninstallInitializationTask task;
    EXPECT_EQ(task.Name(), "AF Uninstall");
    Task<> done = task.Execute();
    EXPECT_TRUE(done.IsCompleted());
    // The task is done, yet nothing has been handed on: that takes the frame stepped below.
    EXPECT_FALSE(device.files->Exists(device.folder / "outbox/attribution.jsonl"));

    Step();
    // Announced and answered: both hand it on.
    auto calls = device.Outbox("attribution");
    ASSERT_EQ(calls.size(), 2u);
    // The entry names the call and leaves the token out.
    EXPECT_EQ(calls[0].dump(), R"({"call":"uninstall_token"})");
    EXPECT_FALSE(log.Contains("push-"));
    EXPECT_EQ(device.folder.Read("outbox/attribution.jsonl").find("push-"), std::string::npos);
}
