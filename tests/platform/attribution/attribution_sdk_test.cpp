/*
 * Runs the local attribution SDK against a test device and checks both its answer to the game and
 * its outbox lines. The conversion data comes through the handler given to Initialize, in the
 * frame after Start, and the outbox must name the calls without the keys passed to them.
 */
#include "platform/attribution/attribution_sdk.h"

#include "support/engine_test.h"
#include "support/test_device.h"

TEST(LocalAttributionSdk, AnswersAnOrganicInstallInTheNextFrameAndNotesNoSecrets) {
    LogCapture log;
    Engine engine;
    TestDevice device;
    LocalAttributionSdk sdk;
    std::vector<std::string> answers;

    sdk.Initialize("dev-key-123", "com.fareloop.game", [&](std::string data) { answers.push_back(data); });
    sdk.SetCustomerUserId("player-7");
    sdk.Start();
    EXPECT_TRUE(answers.empty());
    engine.RunFrame(1.0 / 60);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(JsonValue::parse(answers[0])["af_status"], "Organic");
    // An organic install has no source, so the key is missing rather than empty.
    EXPECT_FALSE(JsonValue::parse(answers[0]).contains("media_source"));

    sdk.SendEvent("level_start", {{"level_number", "3"}, {"continue", "False"}});
    sdk.LogAdRevenue({.networkName = "net", .mediationNetwork = "ad_mediation", .currency = "USD", .revenue = 0.5});
    sdk.UpdateServerUninstallToken("push-token-456");

    auto calls = device.Outbox("attribution");
    // One line per call, in call order: init, user id, start, event, ad revenue, uninstall token.
    // Hence the event is at index 3 and the token at 5.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].dump(), R"({"call":"init","appId":"com.fareloop.game","conversionData":true})");
    EXPECT_EQ(calls[3].dump(),
              R"({"call":"event","name":"level_start","params":{"level_number":"3","continue":"False"}})");
    EXPECT_EQ(calls[5].dump(), R"({"call":"uninstall_token"})");
    const std::string all = device.folder.Read("outbox/attribution.jsonl");
    EXPECT_EQ(all.find("dev-key-123"), std::string::npos);
    EXPECT_EQ(all.find("push-token-456"), std::string::npos);
}

TEST(LocalAttributionSdk, KeepsTheConversionDataToItselfWithoutAHandler) {
    LogCapture log;
    Engine engine;
    TestDevice device;
    LocalAttributionSdk sdk;
    sdk.Initialize("k", "app", nullptr);
    sdk.Start();
    // The frame in which the answer would come must pass without calling the null handler.
    engine.RunFrame(1.0 / 60);
    EXPECT_EQ(device.Outbox("attribution")[0]["conversionData"], false);
}
