/*
 * Asks the local push service for its token twice, a frame apart, and compares the answers given
 * to the callbacks with what the listener heard.
 */
#include "platform/push/push_messaging_sdk.h"

#include "support/engine_test.h"
#include "support/test_device.h"

TEST(LocalPushMessagingSdk, AnnouncesTheFirstTokenAndAnswersEveryRequestInTheNextFrame) {
    LogCapture log;
    Engine engine;
    TestDevice device;
    LocalPushMessagingSdk sdk;
    std::vector<std::string> announced, answered;
    sdk.AddTokenReceivedListener([&](std::string token) { announced.push_back(token); });

    sdk.GetToken([&](std::string token, bool failed) { answered.push_back(failed ? "failed" : token); });
    EXPECT_TRUE(answered.empty());
    engine.RunFrame(1.0 / 60);
    sdk.GetToken([&](std::string token, bool failed) { answered.push_back(failed ? "failed" : token); });
    engine.RunFrame(1.0 / 60);

    ASSERT_EQ(answered.size(), 2u);
    EXPECT_FALSE(answered[0].empty());
    EXPECT_EQ(answered[1], answered[0]);
    // Exactly one announcement for two requests: the second answer repeats the token without
    // announcing it again.
    EXPECT_THAT(announced, testing::ElementsAre(answered[0]));
}
