/*
 * Covers the consent flow from the rules on its step order to the stored result, the SDK calls,
 * the signals and the log. The flow passes through the terms window, the consent form where the
 * country needs it, and the tracking step, then reports its end through a callback counted in
 * `finished`. Stored preferences, region and SDK answers decide its path, so the tests set them
 * before starting it. Preferences survive ResetForTests, which is how one test can play several
 * starts.
 */
#include <gmock/gmock.h>

#include "consent_test_fixture.h"
#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/device/preferences.h"
#include "features/consent/att_step.h"
#include "features/consent/cmp_step.h"
#include "features/consent/gdpr_step.h"
#include "features/consent/user_consent_settings.h"

using testing::ElementsAre;
using testing::IsEmpty;
using UCM::UserConsentContext;

namespace {

using Order = std::vector<std::string>;

// An unknown kind falls through to the ATT step instead of failing, so a misspelt name in a case
// would quietly test the wrong order.
std::unique_ptr<UCM::BaseStep> StepOf(const std::string& kind) {
    if (kind == "gdpr") return std::make_unique<UCM::Steps::GdprStep>();
    if (kind == "cmp") return std::make_unique<UCM::Steps::CmpStep>();
    return std::make_unique<UCM::Steps::AttStep>();
}

}  // namespace

TEST(UserConsentSettings, StepOrderNamesTheFirstRuleItBreaks) {
    // An order can break two rules at once, and the message shows which is checked first: att,
    // cmp, gdpr has GDPR last and ATT before CMP, yet GDPR's place is what gets reported.
    const std::vector<std::pair<Order, std::string>> cases = {
        {{"gdpr", "cmp", "att"}, ""},
        {{"gdpr", "att", "cmp"}, "ATT step should be after CMP step!"},
        {{"cmp", "att"}, "GDPR step is required!"},
        {{"att", "cmp", "gdpr"}, "GDPR step should be first!"},
        {{"gdpr", "att"}, "CMP step is required!"},
        {{"gdpr", "cmp"}, "ATT step is required for IOS 14.5+!"},
    };
    for (const auto& [order, problem] : cases) {
        UCM::UserConsentSettings settings;
        for (const std::string& kind : order) settings.steps.push_back(StepOf(kind));
        if (problem.empty()) {
            EXPECT_NO_THROW(settings.CheckSteps());
            continue;
        }
        try {
            settings.CheckSteps();
            // Reached only if CheckSteps returned normally; without it, a broken order that raised
            // no error would pass.
            ADD_FAILURE() << "no error for " << testing::PrintToString(order);
        } catch (const std::exception& error) {
            EXPECT_EQ(error.what(), "[Corvane User Consent Manager] " + problem) << testing::PrintToString(order);
        }
    }
}

TEST_F(ConsentTest, AFirstStartThatAcceptsStoresTheTermsAndGrantsConsent) {
    StartFlow();
    ASSERT_TRUE(Window());
    EXPECT_EQ(finished, 0) << "start-up waits for the player";
    Window()->Accept();
    // The flow ends some steps after the answer, so the test waits for the callback before reading
    // results.
    StepUntil([this] { return finished > 0; });

    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Manager().GdprConsent());
    EXPECT_EQ(device.preferences->GetString("constpver"), "1.0");
    EXPECT_EQ(device.preferences->GetString("consver"), "6.2.0");
    EXPECT_EQ(EndUserConsent::Ads(), EndUserConsent::Intent::Granted);
    EXPECT_EQ(EndUserConsent::Analytics(), EndUserConsent::Intent::Granted);
    EXPECT_TRUE(log.Contains("[Corvane User Consent Manager] UCM.Steps.AttStep is skipped!"));
    EXPECT_TRUE(log.Contains("GDPR consent received!"));
    // No country needs the consent form here: the SDK is never asked, and analytics may collect.
    EXPECT_THAT(sdk->calls, IsEmpty());
    EXPECT_THAT(signals, ElementsAre("1111"));
    EXPECT_TRUE(log.Contains("CMP step skipped because consent status: 1"));
}

TEST_F(ConsentTest, AWindowClosedWithoutAcceptanceFinishesTheFlowDenied) {
    // Destroying the window's object bypasses Close, but the waiting flow must still end, and with
    // the same denied result.
    for (bool destroy : {false, true}) {
        // Gives the second round a new manager; `finished` is the fixture's own counter and has to
        // be zeroed separately.
        UCM::UserConsentManager::ResetForTests();
        finished = 0;
        StartFlow();
        ASSERT_TRUE(Window());
        if (destroy)
            Window()->Owner().Destroy();
        else
            Window()->Close();
        StepUntil([this] { return finished > 0; });
        // Extra steps give a second finish callback the chance to arrive, which the count of
        // exactly 1 would reveal.
        Step(2);

        EXPECT_EQ(finished, 1) << "destroyed " << destroy;
        EXPECT_FALSE(Manager().GdprConsent());
        EXPECT_FALSE(device.preferences->HasKey("constpver")) << "the next start asks again";
        EXPECT_EQ(EndUserConsent::Ads(), EndUserConsent::Intent::Denied);
        EXPECT_TRUE(log.Contains("GDPR window was closed without acceptance; Terms & Privacy version not saved."));
    }
}

TEST_F(ConsentTest, ASecondStartFindsTheAcceptedTermsAndShowsNoWindow) {
    // Two keys matter here: "constpver" holds the accepted terms version, which decides whether to
    // ask, and "cons" holds the answer itself.
    device.preferences->SetString("constpver", "1.0");
    device.preferences->SetInt("cons", 1);
    StartFlow();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Window());
    EXPECT_TRUE(log.Contains("Found GDPR consent, skip the step."));
    EXPECT_EQ(EndUserConsent::Ads(), EndUserConsent::Intent::Granted);
}

TEST_F(ConsentTest, NewTermsAskAgainButRemovedConsentDoesNot) {
    // Differs from the current "1.0", so the earlier acceptance no longer counts.
    device.preferences->SetString("constpver", "0.9");
    StartFlow();
    EXPECT_TRUE(Window()) << "a new version of the terms is asked for";
    Window()->Accept();
    StepUntil([this] { return finished > 0; });

    Manager().RemoveConsent();
    // Removal drops the answer but keeps the terms version. The next start therefore finds the
    // terms already dealt with, shows no window and ends denied.
    EXPECT_FALSE(device.preferences->HasKey("cons"));
    EXPECT_EQ(device.preferences->GetString("constpver"), "1.0");
    // The one call comes from RemoveConsent, as the flow before it had no need of the SDK in this
    // region.
    EXPECT_THAT(sdk->calls, ElementsAre("reset"));
    StartFlow();
    // The counter was not reset, so this is 1 from the first flow plus 1 from this one.
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(Window());
    EXPECT_FALSE(Manager().GdprConsent());
    EXPECT_EQ(EndUserConsent::Ads(), EndUserConsent::Intent::Denied);
}

TEST_F(ConsentTest, AWindowFromTheSettingsNeverChangesTheStoredConsent) {
    // No window has been opened yet, so there is nothing to close: the call returns false and logs
    // instead of throwing.
    EXPECT_FALSE(Manager().CloseGdprWindow());
    EXPECT_TRUE(log.Contains("GDPR window controller not initialized!"));

    Task<> shown = Manager().ShowGdprWindow(true, "");
    StepUntil([this] { return bool(Window()); });
    Window()->Accept();
    Step();
    EXPECT_TRUE(shown.IsCompleted());
    // The task completes for either answer, so this static flag is what tells acceptance from
    // closing. The next window overwrites it, as the second half shows.
    EXPECT_TRUE(UCM::UserConsentManager::LastGdprWindowAccepted);
    // Accepting in a window opened from the settings leaves the stored consent as it was; only the
    // start-up flow records it.
    EXPECT_FALSE(Manager().GdprConsent());

    Task<> closed = Manager().ShowGdprWindow(true, "");
    StepUntil([this] { return bool(Window()); });
    EXPECT_TRUE(Manager().CloseGdprWindow());
    Step();
    EXPECT_TRUE(closed.IsCompleted());
    EXPECT_FALSE(UCM::UserConsentManager::LastGdprWindowAccepted);
    EXPECT_FALSE(Window());
}

TEST_F(ConsentTest, AStartUpWindowCannotBeClosedFromTheSettings) {
    StartFlow();
    ASSERT_TRUE(Window());
    // Closing from the settings is refused for a start-up window, because the flow is still
    // waiting for the player's answer to it.
    EXPECT_FALSE(Manager().CloseGdprWindow());
    EXPECT_TRUE(log.Contains("Active GDPR window was not opened from settings!"));
    Window()->Accept();
    // Lets the flow finish, so it is not left waiting when the test ends.
    StepUntil([this] { return finished > 0; });
}

TEST_F(ConsentTest, AConsentCountryIsShownTheFormEvenWhenTheSdkSaysItHasConsent) {
    // With the terms already accepted the window is skipped, and the flow goes straight on to the
    // consent form.
    device.preferences->SetString("constpver", "1.0");
    region = "fr";
    // The SDK's own claim of consent does not spare the player the form; in the next test an
    // answer date stored on the device does.
    sdk->statusAfterUpdate = IConsentFormSdk::ConsentStatus::Obtained;
    StartFlow();

    EXPECT_EQ(finished, 1);
    EXPECT_THAT(sdk->calls, ElementsAre("update", "load", "show"));
    EXPECT_TRUE(log.Contains("Force init CMP, since region is not EU&UK but require CMP in setup."));
    EXPECT_TRUE(Manager().Context().IsCmpShownThisTime());
    EXPECT_TRUE(Manager().Context().CmpEverShown()) << "the answer's date is stored";
    EXPECT_THAT(signals, ElementsAre("form"));
}

TEST_F(ConsentTest, ARecentAnswerIsNotAskedForAgain) {
    device.preferences->SetString("constpver", "1.0");
    // Stores the present time as the date of the answer, well inside the thirty days for which it
    // counts as recent.
    Manager().Context().SetCmpAnswered();
    region = "de";
    StartFlow();

    EXPECT_EQ(finished, 1);
    EXPECT_THAT(sdk->calls, ElementsAre("update")) << "the form is neither loaded nor shown";
    // The status comes out as obtained although no form was shown this time: the earlier answer
    // stands in for a new one.
    EXPECT_EQ(Manager().Context().CmpConsentStatus, UserConsentContext::CmpConsentObtained);
    EXPECT_TRUE(log.Contains("CMP was shown once, so we'll skip showing cmp!"));
    EXPECT_THAT(signals, ElementsAre("form"));
}

TEST_F(ConsentTest, TheAdFreeModeNeverTouchesTheSdkAndDeniesSignalsInConsentCountries) {
    device.preferences->SetString("constpver", "1.0");
    // France needs the consent form, and without an answer its signals are denied; the United
    // States does not, so they are granted there.
    for (auto [country, expected] : {std::pair{"fr", "0000"}, {"us", "1111"}}) {
        UCM::UserConsentManager::ResetForTests();
        // Signals pile up across starts, and ElementsAre expects exactly one for each country.
        signals.clear();
        finished = 0;
        region = country;
        StartFlow(true);
        EXPECT_EQ(finished, 1);
        EXPECT_THAT(signals, ElementsAre(expected)) << country;
    }
    // Checked after both countries, so it covers the one that needs the form as well as the one
    // that does not.
    EXPECT_THAT(sdk->calls, IsEmpty());
}

TEST_F(ConsentTest, SdkFailuresEndTheFlowWithoutRecordingAnAnswer) {
    device.preferences->SetString("constpver", "1.0");
    region = "fr";
    sdk->loadError = "no form today";
    StartFlow();
    // A failed load must not hold up start-up: the flow still calls back, and the error is kept in
    // the context.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Manager().Context().CmpInitializationError);
    // Without a stored date the player does not count as having answered, so a later start can ask
    // again.
    EXPECT_FALSE(device.preferences->HasKey("conscmp"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("Error loading consent form: no form today")));
}

TEST_F(ConsentTest, AnSdkThatNeverAnswersIsGivenUpOnAfterFifteenSeconds) {
    device.preferences->SetString("constpver", "1.0");
    region = "fr";
    // The status stays unknown after the update, which leaves the flow waiting until its own time
    // limit runs out.
    sdk->statusAfterUpdate = IConsentFormSdk::ConsentStatus::Unknown;
    // Goes to the manager directly so that the time below is stepped by hand: 14 seconds is still
    // short of the limit of 15, and 14 + 2 = 16 is past it.
    Manager().StartFlow([this] { finished++; }, false);
    StepSeconds(14);
    EXPECT_EQ(finished, 0);
    StepSeconds(2);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Manager().Context().CmpInitializationError);
    EXPECT_EQ(log.TakeErrors().size(), 2u) << "the time-out, and the consent-form step that found the error";
}

TEST_F(ConsentTest, ThePrivacyOptionsFormRunsOnceAtATimeAndGivesUpOnALoadThatNeverComes) {
    // Not awaited, so it is still in progress when the second call comes. That one completes at
    // once without touching the SDK, which is why a single load and a single show are recorded.
    Task<> first = Manager().ShowCmpFromSettings();
    Task<> second = Manager().ShowCmpFromSettings();
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_TRUE(log.Contains("Another instance of CMP settings is showing, or preparing to show!"));
    Await(first);
    EXPECT_THAT(sdk->calls, ElementsAre("load", "showPrivacyOptions"));
    EXPECT_TRUE(device.preferences->HasKey("conscmp"));

    // The guard was released when the first form ended, so this call gets through to the load and
    // hangs there.
    sdk->loadNever = true;
    Task<> stuck = Manager().ShowCmpFromSettings();
    // The limit lies between 19 and 19 + 2 = 21 seconds, longer than the one for the start-up
    // flow.
    StepSeconds(19);
    EXPECT_FALSE(stuck.IsCompleted());
    StepSeconds(2);
    EXPECT_TRUE(stuck.IsCompleted());
    EXPECT_TRUE(Manager().Context().CmpInitializationError);
    // Plays the load callback after the time-out. The attempt has been given up by then, so the
    // callback must only be logged.
    sdk->AnswerLateLoad();
    EXPECT_TRUE(log.Contains("Privacy options form Load callback fired after timeout, ignoring."));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("Settings CMP form load timed out.")));
}

TEST_F(ConsentTest, ThePrivacyButtonShowsOnlyOnlineToAPlayerWhoAnsweredTheForm) {
    EXPECT_FALSE(Manager().NeedShowCmpButton()) << "never answered";
    Manager().Context().SetCmpAnswered();
    EXPECT_TRUE(Manager().NeedShowCmpButton());
    sdk->privacyOptions = IConsentFormSdk::PrivacyOptionsStatus::NotRequired;
    EXPECT_FALSE(Manager().NeedShowCmpButton());
    // Puts back the one condition changed above, so that the missing connection alone hides the
    // button next.
    sdk->privacyOptions = IConsentFormSdk::PrivacyOptionsStatus::Required;
    auto offline = std::make_unique<PlatformSettings>();
    // Comes last because this device takes the place of the fixture's for the rest of the test.
    Device::Install(std::move(offline));
    EXPECT_FALSE(Manager().NeedShowCmpButton());
}

TEST_F(ConsentTest, AnAnswerCountsAsRecentForThirtyDaysAndAnUnreadableDateIsForgotten) {
    UserConsentContext& context = Manager().Context();
    const DateTime now = Clock::UtcNow();
    // The limit is exclusive: 29.9 days is 2,583,360 seconds and still recent, while 30.0 days is
    // 2,592,000 seconds and no longer so.
    for (auto [daysAgo, recent] : {std::pair{29.9, true}, {30.0, false}, {1.0, true}}) {
        device.preferences->SetString("conscmp",
                                      UserConsentContext::FormatGeneral(now - TimeSpan::FromSeconds(daysAgo * 86400)));
        EXPECT_EQ(context.CmpEverShown(), recent) << daysAgo << " days";
    }
    // Text that does not parse counts as no answer, and reading it also deletes the key, so the
    // bad value is met only once.
    device.preferences->SetString("conscmp", "yesterday");
    EXPECT_FALSE(context.CmpEverShown());
    EXPECT_FALSE(device.preferences->HasKey("conscmp"));

    DateTime read;
    // The format puts the month first: 18 can only be the day. Formatting what was read must give
    // back the same text, or stored dates would drift.
    ASSERT_TRUE(UserConsentContext::TryParseGeneral("12/18/2026 09:05:48", read));
    EXPECT_EQ(UserConsentContext::FormatGeneral(read), "12/18/2026 09:05:48");
}

TEST_F(ConsentTest, TheTrackingPromptShowsNothingOnThisDevice) {
    Await(Manager().ShowAtt());
    for (const char* line : {"ATT Step: status received: Authorised",
                             "ATT Step: prewarm window skipped, since ATT is provided.", "Prewarm returned false"})
        EXPECT_TRUE(log.Contains(line)) << line;
    // No prompt was shown, so no date of one may be stored.
    EXPECT_FALSE(device.preferences->HasKey("consatt"));
}

TEST_F(ConsentTest, WithoutItsSettingsTheManagerFailsAndTriesAgainAtTheNextCall) {
    TemporaryFolder empty;
    // An empty folder takes the settings asset away, so making the manager throws.
    Resources::Current().SetRoot(empty.Path());
    try {
        Manager();
        ADD_FAILURE() << "made without settings";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(),
                     "[Corvane User Consent Manager] Can't find User Consent Settings under Resources folder!");
    }
    // The resource root is shared state and has to be restored. /proc/self/exe is Linux's link to
    // the running program, so this finds the assets folder beside the test binary whatever the
    // working directory.
    Resources::Current().SetRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
    // The failed attempt must leave no half-made manager behind; this call starts over and
    // succeeds.
    EXPECT_NO_THROW(Manager());
}
