/*
 * Drives the consent window as a player would, by the texts and buttons on the screen, and checks
 * what is remembered in the preferences. The first start must hold the level back until the terms
 * are accepted, the next must pass without asking, and opening the window from the settings must
 * leave the stored consent alone.
 */
#include "engine/core/input.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_system.h"
#include "gameplay/level/level_manager.h"
#include "play/game_launch.h"

namespace {

class ConsentPlayTest : public GameLaunchTest {
protected:
    /// Launches and stops where the start-up list waits for the consent window, if it does.
    void LaunchWithoutAnswering() {
        // Has to be set before Launch, so that the window is left for the test to answer.
        acceptConsent = false;
        Launch({}, 600, false);
    }
};

TEST_F(ConsentPlayTest, AFirstStartWaitsForTheConsentWindowAndASecondStartDoesNot) {
    LaunchWithoutAnswering();
    Step(10);
    UiSystem& ui = UiSystem::Current();
    for (const char* text : {"Welcome!", "Terms of use", "Privacy policy", "ACCEPT"})
        EXPECT_TRUE(ui.FindVisible(text)) << text;
    // The level must not have been loaded behind the window.
    EXPECT_FALSE(LevelManager::Instance());

    TapVisible("GDPRAcceptButton");
    WaitForTheLevel();
    EXPECT_TRUE(LevelManager::Instance());
    EXPECT_FALSE(UiSystem::Current().FindVisible("GDPRAcceptButton"));
    EXPECT_EQ(Device::Preferences().GetInt("cons"), 1);
    EXPECT_EQ(Device::Preferences().GetString("constpver"), "1.0");
    // Ends the first game but keeps the folder, where the second start finds the accepted terms.
    Close();

    // The accepted terms are remembered: the game starts without asking.
    Launch();
    EXPECT_TRUE(log.Contains("Found GDPR consent, skip the step."));
    // The stored consent must also be passed on to the ad mediation. The outbox is searched as raw
    // text, so "consent" has to follow "call" directly.
    const auto outbox = folder.Read("outbox/ad-mediation.jsonl");
    EXPECT_NE(outbox.find(R"("call":"setHasUserConsent","consent":true)"), std::string::npos) << outbox;
}

TEST_F(ConsentPlayTest, TheSettingsConsentButtonShowsTheWindowWithoutChangingTheConsent) {
    Launch();
    WaitForTheLevel();
    TapVisible("SettingsButton");
    EXPECT_FALSE(UiSystem::Current().FindVisible("PrivacyButton")) << "nobody here answered a consent form";
    TapVisible("ConsentButton");
    Step(10);
    EXPECT_TRUE(UiSystem::Current().FindVisible("Welcome!"));
    TapVisible("GDPRAcceptButton");
    Step(5);
    EXPECT_FALSE(UiSystem::Current().FindVisible("Welcome!"));
    EXPECT_EQ(Device::Preferences().GetInt("cons"), 1) << "as accepted at the first start";
}

}  // namespace
