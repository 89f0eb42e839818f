/*
 * Covers the language code taken from a locale name and the local consent form SDK, whose answers
 * follow a file in the data folder. Each SDK call answers through a callback in a later frame, so
 * the fixture wraps a call and its frame into one string result. The answer given in the form
 * lives in the device's preferences, which is how a second SDK object can find it.
 */
#include <gmock/gmock.h>

#include "engine/async/main_thread.h"
#include "platform/consent/consent_form_sdk.h"
#include "platform/consent/device_language.h"
#include "support/engine_test.h"
#include "support/test_device.h"

using Status = IConsentFormSdk::ConsentStatus;
using Options = IConsentFormSdk::PrivacyOptionsStatus;

namespace {

PlatformSettings Online() {
    PlatformSettings settings;
    settings.online = true;
    return settings;
}

}  // namespace

TEST(DeviceLanguage, TakesLanguageAndRegionOfTheLocaleAsAPhoneNamesThem) {
    // The encoding after the dot and the modifier after the @ are cut, and the underscore becomes
    // a hyphen. Hebrew and Indonesian take their older codes, iw and in. C and POSIX name no
    // language, so they give an empty code.
    for (auto [locale, code] : {std::pair{"de_DE.UTF-8", "de-DE"},
                                {"he_IL.UTF-8", "iw-IL"},
                                {"id_ID", "in-ID"},
                                {"hi_IN", "hi-IN"},
                                {"pt_BR@euro", "pt-BR"},
                                {"fr", "fr"},
                                {"C", ""},
                                {"POSIX", ""},
                                {"", ""},
                                {"C.UTF-8", ""}})
        EXPECT_EQ(LanguageCodeOfLocale(locale), code) << locale;
}

class LocalConsentFormSdkTest : public EngineTest {
protected:
    /// Runs the call and the frame its answer comes in; the error it gave, or "none".
    std::string Answer(const std::function<void(IConsentFormSdk::Done)>& call) {
        // A call that has not answered after its frame returns "pending", which can't be mistaken
        // for success.
        std::string result = "pending";
        call([&](IConsentFormSdk::Error error) { result = error.value_or("none"); });
        Step();
        return result;
    }

    // Takes two frames, one to load the form and one to show it. A load that hands over no form
    // ends early as "no form", and its error text is not kept.
    std::string ShowForm(LocalConsentFormSdk& sdk) {
        std::shared_ptr<IConsentFormSdk::Form> form;
        sdk.LoadConsentForm(
            [&](std::shared_ptr<IConsentFormSdk::Form> loaded, IConsentFormSdk::Error) { form = loaded; });
        Step();
        if (!form) return "no form";
        return Answer([&](auto done) { form->Show(done); });
    }
};

TEST_F(LocalConsentFormSdkTest, AnswersAsTheDataFolderSaysAndKeepsTheAnswer) {
    TestDevice device(Online());
    {
        LocalConsentFormSdk sdk;
        EXPECT_EQ(sdk.GetConsentStatus(), Status::Unknown);
        EXPECT_EQ(Answer([&](auto done) { sdk.RequestConsentInfoUpdate(done); }), "none");
        EXPECT_EQ(sdk.GetConsentStatus(), Status::Required);
        EXPECT_EQ(sdk.GetPrivacyOptionsRequirementStatus(), Options::NotRequired);
        EXPECT_EQ(ShowForm(sdk), "none");
        EXPECT_EQ(sdk.GetConsentStatus(), Status::Obtained);
        EXPECT_EQ(sdk.PurposeConsents(), "1111111111");
        EXPECT_EQ(device.preferences->GetString("IABTCF_PurposeConsents"), "1111111111");
    }
    // A later run finds the answer, as the SDK's own store keeps it.
    LocalConsentFormSdk again;
    // The purposes are there before any update is requested, while the status is asked for only
    // after one.
    EXPECT_EQ(again.PurposeConsents(), "1111111111");
    Answer([&](auto done) { again.RequestConsentInfoUpdate(done); });
    EXPECT_EQ(again.GetConsentStatus(), Status::Obtained);
    EXPECT_EQ(again.GetPrivacyOptionsRequirementStatus(), Options::Required);
    again.Reset();
    EXPECT_EQ(again.PurposeConsents(), "");
    EXPECT_FALSE(device.preferences->HasKey("IABTCF_PurposeConsents"));
    // A new object sees nothing either, so Reset cleared the stored answer and not just this
    // object's state.
    EXPECT_EQ(LocalConsentFormSdk().PurposeConsents(), "");

    std::vector<std::string> calls;
    for (const JsonValue& line : device.Outbox(LocalConsentFormSdk::Service)) calls.push_back(line["call"]);
    // Status and purpose getters leave no line. The second run adds no load or show, because it
    // found its answer stored.
    EXPECT_THAT(calls, testing::ElementsAre("requestConsentInfoUpdate", "loadConsentForm", "showConsentForm",
                                            "requestConsentInfoUpdate", "reset"));
}

TEST_F(LocalConsentFormSdkTest, DeclinesFailsOrStaysOfflineAsTold) {
    TestDevice device(Online());
    device.folder.Write(LocalConsentFormSdk::FileName, R"({"answer": "decline"})");
    LocalConsentFormSdk declining;
    EXPECT_EQ(ShowForm(declining), "none");
    EXPECT_EQ(declining.PurposeConsents(), "0000000000");

    device.folder.Write(LocalConsentFormSdk::FileName, R"({"answer": "fail"})");
    LocalConsentFormSdk failing;
    // With "fail" the load already yields no form; the privacy options form reports its failure
    // through the error instead.
    EXPECT_EQ(ShowForm(failing), "no form");
    EXPECT_NE(Answer([&](auto done) { failing.ShowPrivacyOptionsForm(done); }), "none");

    // Default settings replace the online ones under a living SDK object, which must notice at its
    // next call.
    Device::Install(std::make_unique<PlatformSettings>());
    EXPECT_EQ(Answer([&](auto done) { failing.RequestConsentInfoUpdate(done); }), "No internet connection.");
    EXPECT_EQ(failing.GetConsentStatus(), Status::Unknown);
}
