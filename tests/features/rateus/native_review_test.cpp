/*
 * Follows the native review prompt from RequestStoreReview through the popup plugin to the answer
 * that comes back on a temporary scene object. What the plugin was asked is read from the device's
 * outbox, what was rated from the recorded analytics, and whether to ask again from a saved
 * preference. An answer must be chosen before the request is made, and frames must be stepped
 * before it arrives.
 */
#include "features/rateus/rate_pop_up_android.h"

#include "engine/device/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "platform/review/native_popup_plugin.h"
#include "rate_us_fixture.h"

namespace RateUsTest {
namespace {

/// The native review prompt, from the request to the plugin's answer, with the plugin's stand-in answering as the
/// platform settings say.
class NativeReviewTest : public RateUsFixture {
protected:
    void SetUp() override {
        RateUsFixture::SetUp();
        // The base SetUp runs first. Analytics is also bound as a service here, because these
        // tests never build the fixture's container.
        Engine::Services().BindExisting(*analytics);
        NativePopupPlugin::Install(std::make_unique<LocalNativePopupPlugin>());
    }
    void TearDown() override {
        NativePopupPlugin::Install(nullptr);
        RateUsFixture::TearDown();
    }

    // Replaces the whole platform settings, so `online` goes back to true unless it is passed
    // again.
    void Answer(ReviewAnswer answer, bool online = true) {
        auto settings = std::make_unique<PlatformSettings>();
        settings->online = online;
        settings->review = answer;
        Device::Install(std::move(settings));
    }
    /// The calls the plugin received, as method and first text.
    std::vector<std::string> PluginCalls() const {
        std::vector<std::string> calls;
        for (const JsonValue& call : device.Outbox("native-popup"))
            calls.push_back(call.at("call").get<std::string>() + " " + call.at("args").at(0).get<std::string>());
        return calls;
    }
    // The key has to be spelled exactly as the saved preference is, or the value read would be
    // that of another key.
    int Rated() const { return Device::Preferences().GetInt("AndriodRated"); }
};

TEST_F(NativeReviewTest, EachButtonSendsItsRatingAndOnlyRateOrDeclineStopTheRequests) {
    struct Case {
        ReviewAnswer answer;
        std::string rating;
        int rated;
        std::vector<std::string> calls;
    };
    const std::string dialog = "ShowRatePopup Rate Fareloop";
    for (const Case& each :
         {Case{ReviewAnswer::Later, "rate_us 1", 0, {dialog}}, Case{ReviewAnswer::Decline, "rate_us 0", 1, {dialog}},
          Case{ReviewAnswer::Rate,
               "rate_us 5",
               1,
               {dialog, "OpenAppRatingPage market://details?id=com.fareloop.game"}}}) {
        // The preferences and the outbox outlive a case. Without this reset the rated flag left by
        // Decline would stop the request in the Rate case, and old calls would be counted again.
        Device::Preferences().DeleteAll();
        device.folder.Write("outbox/native-popup.jsonl", "");
        analytics->events.clear();
        Answer(each.answer);
        RatePopUpAndroid::Instance()->RequestStoreReview();
        ASSERT_TRUE(Scenes::FindObject("AndroidRateUsPopUp")) << "the dialog's object waits for the answer";
        Step(2);
        EXPECT_FALSE(Scenes::FindObject("AndroidRateUsPopUp")) << "and goes with it";
        EXPECT_EQ(analytics->events, std::vector<std::string>{each.rating});
        EXPECT_EQ(Rated(), each.rated);
        EXPECT_EQ(PluginCalls(), each.calls);

        // A second request shows whether the answer stopped the prompt. Later leaves the flag at 0
        // and adds a dialog, 1 + 1 = 2 calls; Decline stays at 1, and Rate stays at 2, its dialog
        // and its store page.
        RatePopUpAndroid::Instance()->RequestStoreReview();
        Step(2);
        EXPECT_EQ(PluginCalls().size(), each.calls.size() + (each.rated ? 0 : 1)) << each.rating;
    }
    const std::string message =
        "If you enjoy playing Fareloop, please take a moment to review it. It wont take more than a minute. Thanks";
    // The outbox still holds the Rate case, the last one run, so its first entry is that case's
    // dialog.
    const JsonValue shown = device.Outbox("native-popup").front();
    EXPECT_EQ(shown.at("args"), (JsonValue{"Rate Fareloop", message, "Rate", "Later", "No, thanks"}));
}

TEST_F(NativeReviewTest, OfflineOrUnansweredNothingIsSentAndARepeatedAnswerCountsOnce) {
    Answer(ReviewAnswer::Rate, false);
    RatePopUpAndroid::Instance()->RequestStoreReview();
    Step(2);
    EXPECT_TRUE(PluginCalls().empty());

    // The dialog is shown but gets no answer, so its object is still in the scene to be answered
    // by hand below.
    Answer(ReviewAnswer::None);
    RatePopUpAndroid::Instance()->RequestStoreReview();
    Step(2);
    EXPECT_EQ(PluginCalls().size(), 1u);
    EXPECT_TRUE(analytics->events.empty());

    // The plugin answering twice, and with what is not a button.
    Ref<SceneObject> popup = Scenes::FindObject("AndroidRateUsPopUp");
    ASSERT_TRUE(popup);
    // "2" is the decline button, hence the rating 0 and the flag at 1. Had the second answer,
    // RATED, been counted too, a "rate_us 5" would follow.
    popup->Get<AndroidRateUsPopUp>()->OnRatePopUpCallBack("2");
    AndroidRateUsPopUp::RaiseOnOnRateUSPopupComplete(MessageState::RATED);
    EXPECT_EQ(analytics->events, std::vector<std::string>{"rate_us 0"});
    EXPECT_EQ(Rated(), 1);

    // Any answer ends its dialog, a button or not: each text gets a dialog of its own.
    for (const char* text : {"", "x", "1x", "7", "70000"}) {
        AndroidRateUsPopUp::Create()->OnRatePopUpCallBack(text);
        // A frame passes so that the answered dialog is gone before the next is created.
        Step();
    }
    EXPECT_EQ(analytics->events, std::vector<std::string>{"rate_us 0"}) << "no button, no answer";
}

TEST_F(NativeReviewTest, WithoutThePluginTheRequestIsOnlyLoggedAndNothingChanges) {
    // The answer is set to Rate so that a prompt that did run would leave a rating and a raised
    // flag, and the checks below would notice.
    Answer(ReviewAnswer::Rate);
    NativePopupPlugin::Install(nullptr);
    RatePopUpAndroid::Instance()->RequestStoreReview();
    Step(2);
    EXPECT_TRUE(log.Contains("the device has no native popup plugin"));
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(Rated(), 0);
}

}  // namespace
}  // namespace RateUsTest
