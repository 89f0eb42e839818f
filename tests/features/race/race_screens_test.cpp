/*
 * Drives the race feature's screens in a test scene: the challenge countdown, the prize car
 * display, the results panel and the prompt that offers a race. Panels are put together by hand
 * from scene objects, opened or stepped frame by frame, and then judged by their labels, the
 * logged events, the wallet credits and the race manager's state. The fixture binds the wallets
 * and the back key as services before a panel is made, and a race has to be started and accepted
 * before results can be opened.
 */
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "features/race/challenge_countdown_controller.h"
#include "features/race/end_race_ui.h"
#include "features/race/player_race_progress_bar.h"
#include "features/race/race_canvas.h"
#include "features/race/race_car_holder_control.h"
#include "features/race/race_fixture.h"
#include "features/race/race_prompt_ui.h"
#include "flow/ui/back_button_manager.h"
#include "gameplay/car/car_part_control.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/register_economy_types.h"
#include "support/memory_wallets.h"

namespace RaceTest {
namespace {

// The unit comes from the largest non-zero part among hours, minutes and seconds, while the number
// is the whole span in that unit. One day and 5 minutes has an hours part of 0, so it is told in
// minutes: 1440 + 5 = 1445. Halves go to the even neighbour, so 12.5 gives 12 and 13.5 gives 14.
TEST(RaceCountdown, NamesTheLargestPartOfTheSpanAndRoundsItsTotalToEven) {
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan::FromMinutes(12) + TimeSpan::FromSeconds(30), "12 Minutes Left"},
        {TimeSpan::FromMinutes(13) + TimeSpan::FromSeconds(30), "14 Minutes Left"},
        {TimeSpan::FromHours(24) - TimeSpan::FromMilliseconds(100), "24 Hours Left"},
        {TimeSpan::FromDays(1), "Timer ended!"},
        {TimeSpan::FromDays(1) + TimeSpan::FromMinutes(5), "1445 Minutes Left"},
        {TimeSpan::FromSeconds(9), "9 Seconds Left"},
        {TimeSpan::FromSeconds(-5), "Timer ended!"},
    };
    for (auto [span, text] : cases) EXPECT_EQ(ChallengeCountdownController::Describe(span), text) << span.ToString();
}

TEST(RaceBarTimer, ShowsTheHoursPartWithMinutesAndSeconds) {
    EXPECT_EQ(PlayerRaceProgressBar::FormatTimeLeft(TimeSpan::FromHours(2) + TimeSpan::FromMinutes(5) +
                                                    TimeSpan::FromSeconds(9)),
              "2:05:09");
    // The hours shown are the part within a day, so 26 hours reads as 2.
    EXPECT_EQ(PlayerRaceProgressBar::FormatTimeLeft(TimeSpan::FromHours(26)), "2:00:00");
}

// Makes a named child holding a T and returns the T, not the child. The rect is added first, so it
// is already on the object when T arrives.
template <class T>
T& Add(SceneObject& parent, const std::string& name) {
    SceneObject& object = parent.AddChild(name);
    object.Add<RectTransform>();
    return object.Add<T>();
}

class RaceScreensTest : public RaceFixture {
protected:
    // Members are constructed before this body runs, so the wallets can be bound here. The back
    // key lives on a scene object, and the fixture keeps just a plain pointer to it.
    RaceScreensTest() {
        Persistence::RegisterEconomyTypes();
        Engine::Services().BindExisting(wallets);
        backKey = &Scenes::NewObject("BackButtonManager").Add<Game::BackButton::BackButtonManager>();
        Engine::Services().BindExisting(*backKey);
    }

    /// The results panel as the game builds it, open once.
    EndRaceUI& Results() {
        SceneObject& root = Scenes::NewObject("Results");
        root.Add<RectTransform>();
        root.Add<CanvasGroup>();
        auto& results = root.Add<EndRaceUI>();
        results.continueButton = &Add<Button>(root, "ContinueButton");
        // These five share one name because the tests reach them through the panel's fields, never
        // by a search.
        for (Ref<SceneObject>* part : {&results.rewardDisplay, &results.cashPlate, &results.cashRewardImage,
                                       &results.winDescription, &results.failDescription})
            *part = &root.AddChild("Part");
        results.cashAmount = &Add<Label>(root, "Cash");
        results.targetRibbon = &Add<UiImage>(root, "Ribbon");
        results.targetRibbonText = &Add<Label>(root, "RibbonText");
        // The list is ordered by place, so place p has its text at index p - 1: "2nd" is at index
        // 1.
        for (const char* text : {"1st", "2nd", "3rd", "4th", "5th"}) results.playerPlaceRibbons.push_back({{}, text});
        results.currencyConfig = &cash;
        return results;
    }

    /// A race accepted on level 10, half an hour on, the player on level 12 and `ahead` opponents far ahead.
    void RaceWithOpponentsAhead(int ahead) {
        // Start comes first because the steps below use the manager it sets up. The level is 10 at
        // the moment of acceptance and becomes 12 afterwards, which puts the player two levels
        // into the race.
        Start();
        levels.level = 10;
        manager->AcceptRace();
        // With four opponents the player's place runs from 1 to 5 and equals `ahead` + 1. The
        // pattern has 35 entries, the same as the length of a race: one accepted on level 9 ends
        // at level 44.
        for (int i = 0; i < 4; i++) Opponent(i).playerProgressPattern.assign(35, i < ahead ? 0.5f : 600);
        clock.now += TimeSpan::FromMinutes(30);
        levels.level = 12;
        // Cleared last, so that a test sees just the events raised after the race was set up.
        events.seen.clear();
    }

    MemoryWallets wallets;
    Velmora::Currency::CurrencyConfig cash;
    Game::BackButton::BackButtonManager* backKey = nullptr;
};

TEST_F(RaceScreensTest, CountdownRefreshesOnlyWhileItsPanelShows) {
    Start();
    SceneObject& panel = Scenes::NewObject("Panel");
    panel.Add<RectTransform>();
    auto& group = panel.Add<CanvasGroup>();
    group.alpha = 0;
    auto& countdown = Add<ChallengeCountdownController>(panel, "Countdown");
    countdown.timerText = &Add<Label>(panel, "Text");
    countdown.targetDate = (manager->Now() + TimeSpan::FromHours(2)).ToRoundTripString();
    // A direct call writes the text even at alpha 0, so the check for a visible panel belongs to
    // the refresh that runs with the frames.
    countdown.HandleTimerUpdate();
    ASSERT_EQ(countdown.timerText->Text(), "2 Hours Left");

    countdown.targetDate = (manager->Now() + TimeSpan::FromMinutes(5)).ToRoundTripString();
    // Sixty frames make one second. The seconds that pass do not alter the expected text, as 4
    // minutes 58 seconds still rounds to 5 minutes.
    Step(60);
    EXPECT_EQ(countdown.timerText->Text(), "2 Hours Left") << "faded out, it stays as it was";
    group.alpha = 1;
    Step(60);
    EXPECT_EQ(countdown.timerText->Text(), "5 Minutes Left");
}

TEST_F(RaceScreensTest, APrizeCarKeepsStillTurnsItsWheelsAndGoesWithItsDisplay) {
    const Template car("Car", [](SceneObject& root) {
        auto& parts = root.Add<Gameplay::Player::CarPartControl>();
        for (int i = 0; i < 4; i++) parts.RotatingWheels.push_back(&root.AddChild("Wheel"));
    });
    SceneObject& stand = Scenes::NewObject("Stand");
    stand.SetLayer(5);
    // A Ref turns false once its object is destroyed, which lets the last check ask about the
    // stand after it has gone.
    const Ref<SceneObject> standLink = &stand;
    SceneObject& display = Scenes::NewObject("Display");
    auto& holder = display.Add<RaceCarHolderControl>();
    holder.Show(stand, car);
    ASSERT_TRUE(holder.CharModel);
    EXPECT_EQ(holder.CharModel->Owner().Layer(), 5) << "on the stage's layer";

    Step(30);
    // Thirty frames are half a second, so 100 degrees a second gives 50. The absolute value leaves
    // the direction of the turn open.
    const float turned = holder.CharModel->RotatingWheels[0]->LocalEulerAngles().x;
    EXPECT_NEAR(std::abs(turned), 50, 1) << "100 degrees a second, for half a second";
    EXPECT_NEAR(stand.LocalEulerAngles().y, 0, 1e-3) << "the car itself keeps still";

    display.Destroy();
    Step();
    EXPECT_FALSE(standLink) << "the car goes with its display";
}

TEST_F(RaceScreensTest, ResultsPayByPlaceAndClearTheRace) {
    struct Case {
        int ahead;
        const char* ribbon;
        const char* cashText;
        std::vector<std::int64_t> credits;
        bool failed;
    };
    const Case cases[] = {{1, "2nd", "$500", {500}, false}, {2, "3rd", "$250", {250}, false}, {4, "5th", "", {}, true}};
    for (const Case& c : cases) {
        RaceWithOpponentsAhead(c.ahead);
        // The wallets are shared by all three cases, so credits from the case before must go
        // first.
        wallets.credits.clear();
        wallets.places.clear();
        EndRaceUI& results = Results();
        results.OnOpen();
        EXPECT_EQ(results.ShownPlace(), c.ahead + 1);
        EXPECT_EQ(results.targetRibbonText->Text(), c.ribbon);
        EXPECT_EQ(results.cashAmount->Text(), c.cashText);
        EXPECT_EQ(wallets.credits, c.credits);
        EXPECT_EQ(results.failDescription->ActiveSelf(), c.failed);
        EXPECT_EQ(results.rewardDisplay->ActiveSelf(), !c.failed);
        for (const std::string& place : wallets.places) EXPECT_EQ(place, "event_race_end_event");
        // The emptiness check has to come first, since back() on an empty vector is undefined. The
        // window event is expected last for the failed race and not for the two paid ones.
        const bool opened = !events.seen.empty() && events.seen.back() == "open_window:end_race";
        EXPECT_EQ(opened, c.failed) << c.ribbon;
        // Opening the panel is enough to end the race and note the reward, with no button pressed.
        // The level noted is 12, the current one, not the 10 on which the race was accepted.
        EXPECT_FALSE(manager->RaceIsRunning());
        EXPECT_EQ(manager->raceRewardedOnlevel, 12);
    }
}

TEST_F(RaceScreensTest, FirstPlaceWinsTheNextRaceCar) {
    // Owning car 0 makes car 1 the next to win. It is unlocked and selected in place of cash, so
    // there are no credits and the cash plate is hidden.
    skins.Unlock("RaceModeChar", 0);
    RaceWithOpponentsAhead(0);
    EndRaceUI& results = Results();
    results.OnOpen();
    EXPECT_EQ(results.targetRibbonText->Text(), "1st");
    EXPECT_TRUE(skins.IsUnlocked("RaceModeChar", 1));
    EXPECT_EQ(skins.selected, (std::pair<std::string, int>{"RaceModeChar", 1}));
    EXPECT_TRUE(wallets.credits.empty());
    EXPECT_FALSE(results.cashPlate->ActiveSelf());
}

TEST_F(RaceScreensTest, PromptSlidesInAtLevelFourAndTheBackKeyDeclines) {
    Start();
    levels.level = 4;
    SceneObject& root = Scenes::NewObject("RaceCanvas");
    // The root stays inactive while it is assembled, so the canvas wakes with its prompt already
    // linked.
    root.SetActive(false);
    root.Add<RectTransform>();
    auto& canvas = root.Add<RaceCanvas>();
    auto& prompt = Add<RacePromptUI>(root, "Prompt");
    prompt.canvasGroup = &prompt.Owner().Add<CanvasGroup>();
    prompt.canvasGroup->alpha = 0;
    prompt.acceptButton = &Add<Button>(prompt.Owner(), "Accept");
    prompt.denyButton = &Add<Button>(prompt.Owner(), "Deny");
    canvas._racePromptUI = &prompt;
    root.SetActive(true);
    // This canvas has no gameover object, and waking it logs exactly that one error, which is
    // taken out of the log here.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("gameover not found")));
    StepSeconds(1);
    ASSERT_TRUE(prompt.IsOpened());
    EXPECT_THAT(events.seen, testing::ElementsAre("pop_up:race:tap:show"));

    // The back key has the same effect as the deny button: the deny event is sent and level 4 is
    // remembered as the level of refusal.
    backKey->Invoke();
    StepSeconds(1);
    EXPECT_FALSE(prompt.IsOpened());
    EXPECT_EQ(manager->promptDeclinedOnLevel, 4);
    EXPECT_EQ(events.seen.back(), "pop_up:race:tap:deny");
    EXPECT_FALSE(manager->RaceIsRunning());

    // Nine levels on, the offer is back; taking it starts the race on the level being played.
    levels.level = 9;
    canvas.OnLevelStart();
    StepSeconds(1);
    ASSERT_TRUE(prompt.IsOpened());
    prompt.acceptButton->Click();
    StepSeconds(1);
    EXPECT_FALSE(prompt.IsOpened());
    EXPECT_TRUE(manager->RaceIsRunning());
    // The target is counted from the level of acceptance: 9 + 35 = 44.
    EXPECT_EQ(manager->RaceTargetLevel(), 44);
    // The accept event is looked for anywhere in the list because the race's own start event
    // follows it and is the last.
    EXPECT_THAT(events.seen, testing::Contains("pop_up:race:tap:accept"));
    EXPECT_EQ(events.seen.back(), "race:0:start:1:1440");
}

}  // namespace
}  // namespace RaceTest
