/*
 * Drives the running game with taps, presses and the back key, and checks which panel or popup
 * each one opens or closes. Both tests launch, wait for the level and look up the component under
 * test before they send any input. A reported press or key is followed by stepped frames before
 * its effect is checked, because the game handles input as its frames run. The panel and the popup
 * are asked for their state directly, while texts and buttons are looked up in the UI as the
 * player would see them.
 */
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_system.h"
#include "flow/level/game_canvas_control.h"
#include "flow/ui/exit_to_menu_popup.h"
#include "flow/ui/settings_panel_control.h"
#include "gameplay/level/level_manager.h"
#include "play/game_launch.h"

namespace {

class SettingsPlayTest : public GameLaunchTest {
protected:
    void LaunchToTheWaitingLevel() {
        Launch();
        WaitForTheLevel();
    }
};

TEST_F(SettingsPlayTest, TheGearOverTheWaitingLevelOpensTheSettingsAndTheBackKeyClosesThem) {
    LaunchToTheWaitingLevel();
    auto settings = Scenes::FindComponent<Game::Settings::SettingsPanelControl>();
    ASSERT_TRUE(settings);
    ASSERT_FALSE(settings->IsOpen());

    TapVisible("SettingsButton");
    EXPECT_TRUE(settings->IsOpen());
    EXPECT_TRUE(UiSystem::Current().FindVisible("ON")) << "the switches show their state";

    Input::ReportBack();
    Step(30);
    EXPECT_FALSE(settings->IsOpen());
    EXPECT_TRUE(UiSystem::Current().FindVisible("HOLD TO DRIVE")) << "the level still waits for its first tap";
}

TEST_F(SettingsPlayTest, TheBackKeyInARunningLevelOffersToLeaveAndContinueDrivesOn) {
    LaunchToTheWaitingLevel();
    auto popup = Scenes::FindComponent<GameUI::ExitToMenuPopup>();
    ASSERT_TRUE(popup);
    Input::ReportPress({Screen::Width() / 2.f, Screen::Height() * 0.6f});
    Step(60);
    // The press is still held here, after 60 frames; it is released only once the level is known
    // to have started.
    ASSERT_TRUE(Scenes::FindComponent<GameCanvasControl>()->gameStarted) << "a press anywhere starts the level";
    Input::ReportRelease();
    Step(5);
    ASSERT_FALSE(popup->IsShown());

    Input::ReportBack();
    Step(5);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_TRUE(UiSystem::Current().FindVisible("EXIT TO MENU"));
    TapVisible("ContinueButton");
    EXPECT_FALSE(popup->IsShown());

    Input::ReportBack();
    Step(5);
    EXPECT_TRUE(popup->IsShown()) << "the key still offers it after the popup was closed";
    Input::ReportBack();
    Step(5);
    EXPECT_FALSE(popup->IsShown()) << "a second press closes it";
}

}  // namespace
