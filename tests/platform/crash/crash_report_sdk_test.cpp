/*
 * Exercises the local crash report SDK: its dependency check answers in the next frame, and its
 * keys, log lines and exceptions go to the outbox in call order. The second test covers the
 * lifetime rule that a pending answer dies with the SDK object.
 */
#include "platform/crash/crash_report_sdk.h"

#include "support/engine_test.h"
#include "support/test_device.h"

TEST(LocalCrashReportSdk, FindsItsDependenciesInTheNextFrameAndNotesKeysLinesAndErrors) {
    LogCapture log;
    Engine engine;
    TestDevice device;
    LocalCrashReportSdk sdk;
    std::optional<CrashReportDependencies> answer;

    sdk.CheckAndFixDependencies([&](CrashReportDependencies status) { answer = status; });
    EXPECT_FALSE(answer);
    engine.RunFrame(1.0 / 60);
    EXPECT_EQ(answer, CrashReportDependencies::Available);

    sdk.SetCustomKey("level_number", "3");
    sdk.Log("level_start lvl=3");
    sdk.RecordException("InvalidOperationException", "broken");
    auto calls = device.Outbox("crash-reports");
    // The dependency check leaves a line of its own at index 0, so the custom key is at 1.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[1].dump(), R"({"call":"custom_key","name":"level_number","value":"3"})");
    EXPECT_EQ(calls[2]["message"], "level_start lvl=3");
    EXPECT_EQ(calls[3]["type"], "InvalidOperationException");
}

TEST(LocalCrashReportSdk, AnAnswerDueAfterTheSdkHasGoneIsNotGiven) {
    LogCapture log;
    Engine engine;
    TestDevice device;
    bool answered = false;
    {
        LocalCrashReportSdk sdk;
        sdk.CheckAndFixDependencies([&](CrashReportDependencies) { answered = true; });
    }
    // The answer would fall due in this frame, after the block has destroyed the SDK.
    engine.RunFrame(1.0 / 60);
    EXPECT_FALSE(answered);
}
