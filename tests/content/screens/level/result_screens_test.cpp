// The result screens of a level, over the same faked services: the win and what it pays, the triple offer, the
// crash, the revive offer and the police bonus, and how their cards fit the screen.
#include "content/screens/level/level_screens_fixture.h"

using testing::ElementsAre;

namespace {

using namespace level_screens_test;

// Four steps are needed and three are not enough. The fourth moves progress on at once, while the
// win screen and its count-up follow only after the car has cruised on.
TEST_F(LevelScreensTest, TheLastStepCompletesTheLevelAndTheWinScreenCountsUpTheCash) {
    progress.level = 2;
    Open(4);
    HoldScreen();
    ReleaseScreen();
    for (int step = 0; step < 3; step++) hud().DetermineLevelOver();
    EXPECT_EQ(progress.level, 2) << "not yet";
    // The amount is set before the step that wins, so that it is there when the result screen
    // reads it.
    result().cashEarnedInThisLevel = 40;
    hud().DetermineLevelOver();
    // Progress has moved to 3 before the result is shown, so the header below has to keep the
    // number of the level that was won rather than read the current one.
    EXPECT_EQ(progress.level, 3) << "completing a level moves on to the next";
    EXPECT_FALSE(hud().pointerDown);
    HoldScreen();
    EXPECT_FALSE(hud().pointerDown) << "no more driving by hand";
    ReleaseScreen();
    StepSeconds(1);
    EXPECT_FALSE(Visible("COMPLETED")) << "the car cruises on first";
    // The result is still hidden at 1 second and has to be up at 2.1 seconds after the last step.
    StepSeconds(1.1f);
    ASSERT_TRUE(Visible("COMPLETED"));
    EXPECT_TRUE(Visible("LEVEL 2")) << "the header names the level that was won";
    // A count-up climbs from 0 and lands on the amount.
    std::vector<std::string> seen;
    // Only changes of the text are kept, so the list holds the steps of the count in order; a jump
    // from $0 to $40 would leave two entries and fail the check below.
    for (int frame = 0; frame < 150; frame++) {
        Step();
        std::string shown = TextOf(result().CashEarnedText);
        if (seen.empty() || seen.back() != shown) seen.push_back(shown);
    }
    EXPECT_GT(seen.size(), 3u) << "it counts rather than jumps";
    EXPECT_EQ(seen.back(), "$40");
    // 3 x 40 = 120, which is over the limit of 100 for the offer.
    EXPECT_TRUE(Visible("$120")) << "three times the cash is offered from 100 up";
    EXPECT_THAT(analytics.Flow(), ElementsAre("level_start 2", "level_finish 2 win", "result_window win 40"));
    EXPECT_THAT(wallets.credits, ElementsAre(40)) << "the level reward";

    // A crash once the level is won changes nothing.
    hud().ActivateInstructionText();
    // Two seconds give a wrongly accepted crash time to put up its own screen and send its events;
    // the flow has to stay at three.
    StepSeconds(2);
    EXPECT_FALSE(hud().gameOver);
    EXPECT_TRUE(Visible("COMPLETED"));
    EXPECT_FALSE(Visible("FAILED"));
    EXPECT_EQ(analytics.Flow().size(), 3u);

    EXPECT_EQ(Tap("NextButton"), "NextButton");
    EXPECT_EQ(launches, 1) << "the next level loads after the interstitial's refusal";
    EXPECT_EQ(ads.shown, std::vector<std::string>{"on_level_finished"});
    // The button is tapped again after the launch, and the count must stay at 1, or the next level
    // would be loaded twice.
    Tap("NextButton");
    EXPECT_EQ(launches, 1) << "once";
}

TEST_F(LevelScreensTest, AWinWithNothingEarnedShowsNoughtAtOnceAndOffersNoTriple) {
    Open(2);
    HoldScreen();
    ReleaseScreen();
    Finish();
    // With nothing to count up to, the text is final straight after the finish, without further
    // frames.
    EXPECT_EQ(TextOf(result().CashEarnedText), "$0");
    // Three times nothing is below 100, so the offer stays away while the way on to the next level
    // is still there.
    EXPECT_FALSE(result().Collect2XButton->Owner().ActiveInHierarchy());
    EXPECT_TRUE(Visible("NextButton"));
}

TEST_F(LevelScreensTest, TheTripleOfferStartsAtAHundred) {
    struct Case {
        int cash;
        bool offered;
        const char* text;
    };
    // The limit applies to the tripled amount: 33 gives 99 and no offer, while 34 gives 102 and is
    // the first to get one.
    for (auto [earned, offered, text] : {Case{33, false, ""}, {34, true, "$102"}, {59, true, "$177"}}) {
        Open(2);
        HoldScreen();
        ReleaseScreen();
        result().cashEarnedInThisLevel = earned;
        Finish();
        EXPECT_EQ(result().Collect2XButton->Owner().ActiveInHierarchy(), offered) << earned;
        if (offered) EXPECT_EQ(TextOf(result().OffereMoneyText), text);
        // The screens are torn down after each case, so that an offer from one cannot be found in
        // the next.
        screens.root->Destroy();
        Step();
    }
}

TEST_F(LevelScreensTest, TheTripleIsPaidOnceForAWatchedAdAndARefusedAdSaysSo) {
    Open(2);
    HoldScreen();
    ReleaseScreen();
    result().cashEarnedInThisLevel = 50;
    Finish();
    Tap("Collect2XButton");
    ASSERT_EQ(ads.shown.back(), "on_collect2x_button_pressed");
    // The fake keeps the callbacks of the last rewarded ad by outcome: 0 for watched, 1 for
    // skipped and 2 for refused.
    ads.rewarded[2]();
    EXPECT_THAT(toasts, ElementsAre("No AD available"));
    // A refusal pays nothing and leaves the offer standing, so the same button can ask for an ad
    // again.
    Tap("Collect2XButton");
    ads.rewarded[0]();
    // The level's 50 was credited when it was won; the watched ad then adds 3 x 50 = 150 as a
    // credit of its own.
    EXPECT_THAT(wallets.credits, ElementsAre(50, 150));
    StepSeconds(2);
    EXPECT_FALSE(result().Collect2XButton->Owner().ActiveInHierarchy()) << "the coins took the offer away";
    // The handler is called directly because the button is hidden by now. A late press that still
    // got through must not pay a second time.
    result().OnCollect2XButtonPressed();
    EXPECT_EQ(wallets.credits.size(), 2u);
    Tap("NextButton");
    EXPECT_EQ(launches, 1);
    // The last ad asked for is still the rewarded one, so the way to the next level asked for
    // none.
    EXPECT_EQ(ads.shown.back(), "on_collect2x_button_pressed") << "no interstitial after a watched ad";
}

TEST_F(LevelScreensTest, ACrashBeforeAnyPickUpFailsAtOnceAndIsReportedAndPaidOnce) {
    Open(4);
    HoldScreen();
    ReleaseScreen();
    result().cashEarnedInThisLevel = 0;
    Crash();
    ASSERT_TRUE(Visible("FAILED"));
    EXPECT_FALSE(Visible("ReviveButton")) << "no revive before the first pick-up";
    EXPECT_TRUE(Visible("LEVEL 1"));
    // The screen opening again for the same failure shows it again and counts nothing more.
    hud().InitializeGameOverPanel();
    // The reopened screen gets a second to do its work, so that a repeated event or credit would
    // be in the lists checked below.
    StepSeconds(1);
    EXPECT_TRUE(Visible("FAILED"));
    EXPECT_THAT(analytics.Flow(), ElementsAre("level_start 1", "level_finish 1 loose", "result_window lose 0"));
    // The reward is credited even when it is 0, so one entry here proves that the reopened screen
    // did not pay again.
    EXPECT_THAT(wallets.credits, ElementsAre(0));
    EXPECT_EQ(Tap("RestartButton"), "RestartButton");
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(progress.level, 1) << "a lost level is played again";
}

TEST_F(LevelScreensTest, TheReviveOfferCountsDownAndItsEndDeclinesOnce) {
    Open(4);
    HoldScreen();
    ReleaseScreen();
    // A pick-up before the crash is what earns the revive offer instead of an immediate failure.
    hud().DetermineLevelOver();
    result().cashEarnedInThisLevel = 20;
    Crash();
    ASSERT_TRUE(Visible("CONTINUE?"));
    ASSERT_TRUE(Visible("ReviveButton"));
    EXPECT_EQ(TextOf(result().ContinueProgressTimer), "4");
    StepSeconds(1);
    EXPECT_EQ(TextOf(result().ContinueProgressTimer), "3");
    // Five seconds have passed in all, one more than the 4 the countdown starts from, so it has
    // run out by itself.
    StepSeconds(4);
    EXPECT_TRUE(Visible("FAILED")) << "the countdown ran out";
    // The countdown has already declined for the player. Pressing the button as well must not add
    // a second level_finish.
    result().OnNoThanksButtonPressed();
    StepSeconds(1);
    // The loss is reported as finished only once the offer is declined; the window with the offer
    // comes before it in the flow.
    EXPECT_THAT(analytics.Flow(), ElementsAre("level_start 1", "result_window lose ad 20", "level_finish 1 loose"));
    EXPECT_TRUE(Visible("RestartButton"));
}

TEST_F(LevelScreensTest, ASkippedReviveAdFailsTheLevelOnceWithAToast) {
    Open(4);
    HoldScreen();
    ReleaseScreen();
    hud().DetermineLevelOver();
    result().cashEarnedInThisLevel = 20;
    Crash();
    Tap("ReviveButton");
    ASSERT_EQ(ads.shown.back(), "on_continue_pressed");
    // Outcome 1 is an ad closed too early. It counts as declining, so the level fails without
    // another press.
    ads.rewarded[1]();
    StepSeconds(1);
    EXPECT_TRUE(Visible("FAILED"));
    EXPECT_FALSE(Visible("ReviveButton")) << "one offer a level";
    EXPECT_THAT(toasts, ElementsAre("No AD available"));
    EXPECT_THAT(analytics.Flow(), ElementsAre("level_start 1", "result_window lose ad 20", "level_finish 1 loose"));
    // The cash is credited once, although the player has seen both the offer and the failure.
    EXPECT_THAT(wallets.credits, ElementsAre(20));
}

TEST_F(LevelScreensTest, ARevivedLevelGoesOnWithoutASecondStartAndCanFailAgain) {
    int resurrected = 0;
    // The hook stands in for putting the car back on the road, and its count shows that one
    // watched ad revives once.
    FlowLinks().resurrectCar = [&] { resurrected++; };
    Open(4);
    HoldScreen();
    ReleaseScreen();
    hud().DetermineLevelOver();
    Crash();
    Tap("ReviveButton");
    ads.rewarded[0]();
    Step();
    EXPECT_EQ(resurrected, 1);
    EXPECT_FALSE(hud().gameOver);
    EXPECT_FALSE(Visible("CONTINUE?")) << "the screen is gone";
    // The level was already started before the crash, so this tap has to drive without sending
    // another level_start.
    HoldScreen();
    EXPECT_TRUE(hud().gameStarted);
    EXPECT_TRUE(hud().pointerDown) << "the tap after the revive drives on";
    ReleaseScreen();
    EXPECT_THAT(analytics.Flow(), ElementsAre("level_start 1", "result_window lose ad 0", "continue"))
        << "the tap after the revive is no new start";

    // The second crash goes straight to the failure, since this level's one offer has been used.
    Crash();
    EXPECT_TRUE(hud().gameOver) << "the revive armed game over again";
    EXPECT_TRUE(Visible("FAILED"));
    EXPECT_FALSE(Visible("ReviveButton"));
}

// Two steps make up this level: one comes before the crash and the last one after it. The late
// step must be remembered without winning, so that a revive can turn it into the win.
TEST_F(LevelScreensTest, ALastPassengerArrivingAfterTheCrashLeavesTheLevelLostUntilARevive) {
    FlowLinks().resurrectCar = [] {};
    progress.level = 2;
    Open(2);
    HoldScreen();
    ReleaseScreen();
    hud().DetermineLevelOver();
    hud().ActivateInstructionText();
    hud().DetermineLevelOver();
    // A win would show its result about 2.1 seconds after the last step, so 2.5 seconds is long
    // enough to catch one that was wrongly granted.
    StepSeconds(2.5f);
    EXPECT_EQ(progress.level, 2) << "the crash decided the run";
    EXPECT_TRUE(Visible("CONTINUE?"));
    EXPECT_FALSE(Visible("COMPLETED"));

    Tap("ReviveButton");
    ads.rewarded[0]();
    Step();
    // Progress moves on with no further step: the revive finds both passengers already counted and
    // completes the level by itself.
    EXPECT_EQ(progress.level, 3) << "the revived car has delivered everyone";
    StepSeconds(2.5f);
    EXPECT_TRUE(Visible("COMPLETED"));
    // The run has two result windows, a loss and then a win, but a single level_finish, because
    // the revive came before the loss was reported.
    EXPECT_THAT(analytics.Flow(), ElementsAre("level_start 2", "result_window lose ad 0", "continue",
                                              "level_finish 2 win", "result_window win ad 0"))
        << "one result for each screen, and one win";
}

TEST_F(LevelScreensTest, ThePoliceBonusIsPaidOnceALevelAndShownEachTime) {
    // Half of the earnings gives easy numbers: 30 earned makes a bonus of 15.
    FlowLinks().policeBonus = [](int earned) { return earned / 2; };
    Open(2);
    HoldScreen();
    ReleaseScreen();
    result().cashEarnedInThisLevel = 30;
    Finish();
    EXPECT_TRUE(Visible("+15"));
    // The result flow opens again, as after the chest room.
    hud().InitializeGameOverPanel();
    StepSeconds(1);
    // The amount stays available for the second showing, while the credits below hold it just
    // once, ahead of the reward of 30.
    EXPECT_EQ(result().cashBonusEscapeThePolice, 15);
    EXPECT_THAT(wallets.credits, ElementsAre(15, 30)) << "bonus once, reward once";
}

TEST_F(LevelScreensTest, ALostLevelPaysNoPoliceBonusAndLeavesItToTheRevivedWin) {
    FlowLinks().policeBonus = [](int earned) { return earned / 2; };
    FlowLinks().resurrectCar = [] {};
    Open(4);
    HoldScreen();
    ReleaseScreen();
    hud().DetermineLevelOver();
    result().cashEarnedInThisLevel = 20;
    Crash();
    ASSERT_TRUE(Visible("CONTINUE?"));
    // The hook would give 10 for the 20 earned, so a 0 here shows that a loss does not take the
    // bonus at all.
    EXPECT_EQ(result().cashBonusEscapeThePolice, 0);
    EXPECT_THAT(wallets.credits, ElementsAre(20)) << "the level's cash, and nothing for getting caught";

    Tap("ReviveButton");
    ads.rewarded[0]();
    Step();
    // The amount is set anew for the second result, so its bonus can be told apart: 30 / 2 = 15,
    // not the 10 that the crash would have given.
    result().cashEarnedInThisLevel = 30;
    Finish();
    EXPECT_TRUE(Visible("+15")) << "the win after the revive gets away";
    // The 20 comes from the loss, and the bonus of 15 and the reward of 30 from the win after the
    // revive.
    EXPECT_THAT(wallets.credits, ElementsAre(20, 15, 30));
}

TEST_F(LevelScreensTest, TheResultScreenLiesOverTheTapAreaAndTheButtonsAreBigEnough) {
    Open(2);
    HoldScreen();
    ReleaseScreen();
    result().cashEarnedInThisLevel = 50;
    Finish();
    // The first hit is the topmost object. If the tap area came first, touches on the result
    // screen would drive the car.
    std::vector<UiHit> hits = UiSystem::Current().HitTestAll({270, 80});
    ASSERT_FALSE(hits.empty());
    EXPECT_NE(hits.front().object->Name(), "TapDetector");
    HoldScreen();
    EXPECT_FALSE(hud().pointerDown);
    ReleaseScreen();
    for (const char* name : {"NextButton", "RestartButton", "NoThanksButton", "Collect2XButton", "ReviveButton"})
        EXPECT_TRUE(screens.root->FindDescendant(name)) << name;
    // Hidden buttons are measured too, because a win leaves the restart and revive buttons
    // switched off. The shorter side is what counts, so a wide but flat button would fail.
    for (const Ref<Button>& button : screens.root->GetAllInChildren<Button>(Inactive::Include)) {
        Vec2 size = button->Owner().Get<RectTransform>()->sizeDelta;
        EXPECT_GE(std::min(size.x, size.y), 130) << button->Owner().Name();
    }
}

TEST_F(LevelScreensTest, TheWinCardsPartsStandApartAndOnScreenFromThreeByFourToNineByTwenty) {
    // These are the shapes 9:16, 9:20 and 3:4, so a card that fits only tall screens or only wide
    // ones is caught.
    for (auto [width, height] : {std::pair{540, 960}, {540, 1200}, {768, 1024}}) {
        Screen::Resize(width, height);
        Open(2);
        // A won car still to come shows its bar.
        auto cars = std::make_shared<CarInfo>();
        cars->PercentageUnlockCar.resize(9);
        result().carInfo = cars;
        HoldScreen();
        ReleaseScreen();
        // 50 earned makes the triple 150, which puts the offer and its text on the card; with less
        // than 34 two of the parts looked up below would be missing.
        result().cashEarnedInThisLevel = 50;
        Finish();
        // The layout is brought up to date before the rectangles are read, since they depend on
        // the screen size set in this round.
        UiSystem::Current().Layout();
        const UiRect screen = Placed(*screens.root);
        std::vector<std::pair<std::string, UiRect>> parts;
        for (const char* name : {"LevelStatusPanel", "CashEarnedPanelWin", "OffereMoneyText", "Collect2XButton",
                                 "UnlockCarPanel", "NextButton"}) {
            Ref<SceneObject> part = screens.root->FindDescendant(name);
            // This has to be an ASSERT, as the part is dereferenced on the next line.
            ASSERT_TRUE(part && part->ActiveInHierarchy()) << name << " at " << width << "x" << height;
            parts.emplace_back(name, Placed(*part));
        }
        for (std::size_t i = 0; i < parts.size(); i++) {
            const UiRect& a = parts[i].second;
            EXPECT_TRUE(screen.Contains(a.min) && screen.Contains(a.max)) << parts[i].first << " at " << width;
            // Starting at i + 1 compares each pair once and no part with itself: six parts make 15
            // pairs.
            for (std::size_t j = i + 1; j < parts.size(); j++) {
                const UiRect& b = parts[j].second;
                // Two rectangles are apart when one ends before the other begins on either axis.
                // Edges that just touch count as apart.
                const bool apart = a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
                EXPECT_TRUE(apart) << parts[i].first << " and " << parts[j].first << " at " << width << "x" << height;
            }
        }
        screens.root->Destroy();
        Step();
    }
}

TEST_F(LevelScreensTest, TheReviveOffersPartsStandApartOnScreenAndBelowThePassengerBarAtEverySize) {
    for (auto [width, height] : {std::pair{540, 960}, {540, 1200}, {768, 1024}}) {
        // Both outcomes are laid out at each size, because the two cards hold different parts but
        // share the space under the passenger bar.
        for (bool revive : {true, false}) {
            Screen::Resize(width, height);
            Open(4);
            // Where the passenger bar stands during a ride, as the game slides it in.
            hud().progressBar->AppearProgressPanel();
            HoldScreen();
            ReleaseScreen();
            // The pick-up is needed for the revive round, as a crash without one offers no revive.
            // In the other round it is simply one of the four steps.
            hud().DetermineLevelOver();
            // 150 is enough for the triple offer on the winning card and gives both cards a
            // three-digit amount to place.
            result().cashEarnedInThisLevel = 150;
            std::vector<const char*> names;
            if (revive) {
                Crash();
                ASSERT_TRUE(Visible("ReviveButton"));
                // The card gets half a second before it is measured.
                StepSeconds(0.5f);
                names = {"LevelStatusPanel", "CashEarnedPanelLoose", "ContinueProgress", "ReviveButton",
                         "NoThanksButton"};
            } else {
                Finish();
                names = {"LevelStatusPanel", "CashEarnedPanelWin", "Collect2XButton", "NextButton"};
            }
            UiSystem::Current().Layout();
            const std::string at = std::to_string(width) + "x" + std::to_string(height) + (revive ? " revive" : " won");
            const UiRect screen = Placed(*screens.root);
            // The header's ribbon rises above the card, towards the passenger bar that stays at the top.
            std::vector<std::pair<std::string, UiRect>> parts{
                {"PassengerProgress", Placed(hud().progressBar->Owner())}};
            // The passenger bar is already first in the list, so the loops below compare it with
            // each part of the card as well.
            for (const char* name : names) {
                Ref<SceneObject> part = screens.root->FindDescendant(name);
                ASSERT_TRUE(part && part->ActiveInHierarchy()) << name << " at " << at;
                parts.emplace_back(name, Placed(*part));
            }
            for (std::size_t i = 0; i < parts.size(); i++) {
                const UiRect& a = parts[i].second;
                EXPECT_TRUE(screen.Contains(a.min) && screen.Contains(a.max)) << parts[i].first << " at " << at;
                for (std::size_t j = i + 1; j < parts.size(); j++) {
                    const UiRect& b = parts[j].second;
                    const bool apart =
                        a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
                    EXPECT_TRUE(apart) << parts[i].first << " and " << parts[j].first << " at " << at;
                }
            }
            screens.root->Destroy();
            Step();
        }
    }
}

TEST_F(LevelScreensTest, ALostCardFitsWhatItShowsAtEverySize) {
    for (auto [width, height] : {std::pair{540, 960}, {540, 1200}, {768, 1024}}) {
        // The card is checked without a cash slip and with one, since its height has to suit both.
        for (int earned : {0, 20}) {
            Screen::Resize(width, height);
            Open(4);
            // With no rewarded ad ready, a crash after a pick-up goes straight to the failure
            // instead of the revive offer, which is the card measured here.
            ads.rewardedReady = false;
            HoldScreen();
            ReleaseScreen();
            hud().DetermineLevelOver();
            result().cashEarnedInThisLevel = earned;
            Crash();
            ASSERT_TRUE(Visible("FAILED"));
            UiSystem::Current().Layout();
            const std::string at =
                std::to_string(width) + "x" + std::to_string(height) + " earning " + std::to_string(earned);
            // The card is the header's parent, so its rectangle is the frame that the other parts
            // are measured against.
            const UiRect card = Placed(*result().LevelStatusPanel->Parent());
            const UiRect header = Placed(*result().LevelStatusPanel);
            const UiRect restart = Placed(result().RestartButton->Owner());
            // What stands above the restart button: the header, and the cash slip when something was earned.
            float above = header.min.y;
            if (earned > 0) {
                ASSERT_TRUE(Visible("Earned: $20")) << at;
                const UiRect slip = Placed(*result().CashEarnedPanelLoose);
                // The top of the slip may reach into the header by less than one unit, which
                // leaves room for rounding in the layout.
                EXPECT_LT(slip.max.y, header.min.y + 1) << "the slip under the header at " << at;
                above = slip.min.y;
            }
            // Y grows upwards, so the gap runs from the top of the restart button to the bottom of
            // what stands above it. On a card 500 high it has to be more than 0 and less than 100.
            const float cardHeight = card.max.y - card.min.y, gap = above - restart.max.y;
            EXPECT_GT(gap, 0) << "the restart button clear of what is above it at " << at;
            EXPECT_LT(gap, 0.2f * cardHeight) << "no empty middle at " << at;
            EXPECT_TRUE(card.Contains(restart.min) && card.Contains(restart.max)) << at;
            screens.root->Destroy();
            Step();
        }
    }
}

}  // namespace
