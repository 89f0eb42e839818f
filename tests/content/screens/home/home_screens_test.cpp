// The home overlay, the car claim and the chest room on the real widget kit and a level's real screens, with the
// services faked: what each screen grants, reports and shows, and what the back key does on it.
#include <regex>

#include "content/car/player_car.h"
#include "content/screens/home/car_claim_panel.h"
#include "content/screens/home/chest_panel.h"
#include "content/screens/home/home_panel.h"
#include "content/screens/level/level_screens.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "flow/home/best_prize.h"
#include "flow/home/chest_best_prize_display_control.h"
#include "flow/home/home_panel_control.h"
#include "flow/home/percentage_car_claim_panel_control.h"
#include "flow/home/register_home_types.h"
#include "flow/home/ui_coin_box.h"
#include "flow/level/game_canvas_control.h"
#include "flow/level/game_over_canvas_control.h"
#include "flow/level/level_flow_links.h"
#include "flow/level/register_level_flow_types.h"
#include "flow/ui/back_button_manager.h"
#include "framework/register_types.h"
#include "gameplay/people/game_data.h"
#include "home_fakes.h"
#include "monetization/ads/timer_manager.h"
#include "support/engine_test.h"
#include "support/hand_levels.h"
#include "support/memory_preferences.h"
#include "support/memory_progress_manager.h"

using testing::ElementsAre;

namespace {

// The fixture owns the fakes and lends them to the engine's services, so a test sets the world up
// through their fields before Open() and reads the outcome from the same fields afterwards.
// TearDown() runs before these members are destroyed.
class HomeScreensTest : public EngineTest {
protected:
    // The services, the type registrations and the flow links are in place before a test calls
    // Open(), which builds the screens on top of them. The level starts at 3 because the garage is
    // still locked at 2, which the home overlay test checks by setting the level back.
    void SetUp() override {
        Screen::Resize(540, 960);
        Device::Install(std::make_unique<MemoryPreferences>());
        cash.WalletId = "meta";
        progress.level = 3;
        Container& services = Engine::Services();
        // The list holds Object pointers, so each fake reaches the container through its Object
        // base and not through its own static type.
        for (Object* service : std::initializer_list<Object*>{&ads, &analytics, &progress, &wallets, &skins, &keys,
                                                              &session, &rateUs, &saves, &tutorials})
            services.BindExisting(*service);
        // The back key manager sits on a scene object of its own, so the scene owns it and the
        // fixture keeps just a pointer.
        back = &Scenes::NewObject("BackButtonManager").Add<Game::BackButton::BackButtonManager>();
        services.BindExisting(*back);
        // The screens tag what the tutorials point at.
        Framework::RegisterTypes();
        FlowLevel::RegisterTypes();
        FlowHome::RegisterTypes();
        FlowLinks() = {};
        // The link captures the fixture, so it must not outlive the test; TearDown() clears the
        // links first for that reason.
        FlowLinks().launchGame = [this] { launches++; };
    }
    // Finds the two singletons even on inactive objects and destroys them, then steps one frame
    // before the base class takes the engine down.
    void TearDown() override {
        FlowLinks() = {};
        if (auto data = Scenes::FindComponent<GameData>(Inactive::Include)) data->Owner().Destroy();
        if (auto timer = Scenes::FindComponent<Velmora::Ads::TimerManager>(Inactive::Include)) timer->Owner().Destroy();
        Step();
        EngineTest::TearDown();
    }

    /// A level's screens with the home overlay, the car claim and the chest room, as the game scene has them.
    void Open() {
        // Builds from the outside in: the level screens come first because result() and the hud
        // are reached through them, then the panels that hang below the same root. The hud is
        // initialized last, once the claim and the chest room are linked to it and to the result
        // screen.
        SceneObject& canvas = Scenes::NewObject("Screens");
        canvas.Add<RectTransform>();
        screens = LevelScreens::Build(canvas, &cash);
        home = &HomeScreens::BuildHomePanel(*screens.root, &cash);
        result().carInfo = content::car::Skins();
        // The link goes both ways: the claim panel is built with the result screen, and the result
        // screen gets the claim's object as the offer it opens.
        claim = &HomeScreens::BuildCarClaimPanel(*screens.root, result(), content::car::Skins());
        claim->mergeTutorial = &mergeTutorial;
        result().PercentageCarOfferPanel = &claim->Owner();
        screens.hud->ChestPanel = &HomeScreens::BuildChestPanel(*screens.root, &cash, content::car::Skins());
        screens.hud->Initialize(2);
        StepSeconds(0.3f);
    }
    /// Delivers the level's passengers and waits for what follows the result screen's count.
    void WinLevel() {
        // The earnings are set before the last passenger is delivered, since the result screen
        // pays out once the level is over. The loop ends only because DetermineLevelOver() brings
        // NumberOfPeople nearer to the total.
        result().cashEarnedInThisLevel = 40;
        while (screens.hud->NumberOfPeople < screens.hud->TotalNumberOfPeopleThisLevel)
            screens.hud->DetermineLevelOver();
        StepSeconds(4);
    }

    GameOverCanvasControl& result() { return *screens.result; }
    // Including inactive objects finds the room while it is closed. The result is dereferenced
    // unchecked, so Open() must have run.
    BestPrize& room() { return *Scenes::FindComponent<BestPrize>(Inactive::Include); }

    // Matches an object's name or a label's text, so both "GetItButton" and "LOSE IT" work; hidden
    // elements do not count.
    bool Visible(const std::string& nameOrText) { return UiSystem::Current().FindVisible(nameOrText) != nullptr; }
    // Press and release each get a frame of their own, so the widget sees both. The assertion
    // leaves only this helper: on a missing element the test is marked failed but goes on with its
    // next line.
    void Tap(const std::string& name) {
        Ref<SceneObject> element = UiSystem::Current().FindVisible(name);
        ASSERT_TRUE(element) << name;
        Input::ReportPress(*UiSystem::Current().ScreenCenterOf(*element));
        Step();
        Input::ReportRelease();
        Step();
    }
    // Steps a single frame, so whatever the key sets moving still needs a StepSeconds() before its
    // end can be checked.
    void Back() {
        Input::ReportBack();
        Step();
    }
    /// Opens the key box after a won level and waits in the chest room until its chests take taps.
    void EnterChestRoom() {
        // Relies on keys.all being set from the start, as a full set of keys is what brings up the
        // bonus game after a win. Tests that want the car offer or the plain result screen clear
        // it before Open().
        Open();
        WinLevel();
        ASSERT_TRUE(Visible("BONUS GAME"));
        StepSeconds(3);
        Back();
        EXPECT_FALSE(keys.all) << "opening the box spends the keys";
        StepSeconds(3.5f);
        ASSERT_TRUE(Visible("CHOOSE A CHEST"));
    }
    // The taps follow one another two frames apart, so the chests open while earlier ones are
    // still animating; the wait at the end covers them all together.
    void OpenChests(std::initializer_list<int> slots) {
        for (int slot : slots) Tap("ChestSlot" + std::to_string(slot));
        StepSeconds(3.5f);
    }
    // Sums what has been paid in so far, the level's own payout included. A test for one prize
    // therefore takes the difference between two readings.
    std::int64_t Credited() const {
        std::int64_t sum = 0;
        for (std::int64_t credit : wallets.credits) sum += credit;
        return sum;
    }

    HomeFakes::Ads ads;
    HomeFakes::Analytics analytics;
    HandLevels progress;
    MemoryWallets wallets;
    HomeFakes::Skins skins;
    HomeFakes::Keys keys;
    HomeFakes::Tutorials tutorials;
    HomeFakes::RateUs rateUs;
    GameplaySessionManager session;
    MemoryProgressManager saves;
    // The claim panel keeps the address of this config, which is why it is a member and not a
    // local of Open().
    TutorialConfig mergeTutorial;
    Game::BackButton::BackButtonManager* back = nullptr;
    Velmora::Currency::CurrencyConfig cash;
    LevelScreens::Built screens;
    // Null until Open() has built the panels, like the claim below.
    HomePanelControl* home = nullptr;
    PercentageCarClaimPanelControl* claim = nullptr;
    int launches = 0;
};

TEST_F(HomeScreensTest, AFullBarOffersACarThatASkippedAdLeavesLockedAndAWatchedOneGivesAndSelects) {
    keys.all = false;
    // One win from 0.9 fills the bar. The keys are cleared above so that the win does not lead to
    // the key box.
    skins.progress = 0.9f;
    Open();
    WinLevel();
    ASSERT_TRUE(Visible("NEW CAR!")) << "the bar filled, so the car is offered instead of the next level";
    EXPECT_FALSE(Visible("NextButton"));
    // The bar is already empty while the offer is still open, before the player has chosen
    // anything.
    EXPECT_EQ(skins.progress, 0) << "the bar starts again";

    Back();
    EXPECT_THAT(ads.rewardedShown, testing::IsEmpty()) << "while the lose-it button waits, the back key does nothing";
    Tap("GetItButton");
    EXPECT_THAT(ads.rewardedShown, ElementsAre("on_get_it_button_pressed"));
    // Finish(1) ends the ad as skipped and Finish(0) as watched. After the skip the button has to
    // stay, so that the same offer can be tried again.
    ads.Finish(1);
    EXPECT_FALSE(skins.IsUnlocked("PercentageChar", 0)) << "a skipped ad gives nothing";
    EXPECT_TRUE(Visible("GetItButton"));

    Tap("GetItButton");
    ads.Finish(0);
    EXPECT_TRUE(skins.IsUnlocked("PercentageChar", 0));
    EXPECT_EQ(skins.selected, (std::pair<std::string, int>{"PercentageChar", 0}));
    // The match is exact: the skipped ad left no event, and the unlock is reported before the
    // change of skin.
    EXPECT_THAT(analytics.events,
                ElementsAre("open_window main", "result win", "skin_unlock percentagechar_0 watch_ad 0",
                            "skin_change percentagechar_0"));
    StepSeconds(1.5f);
    EXPECT_FALSE(Visible("GetItButton"));
    EXPECT_FALSE(Visible("LOSE IT"));
    ASSERT_TRUE(Visible("CONTINUE"));

    // Now that the car is won, the key stands for the continue button, where it did nothing at the
    // start of the offer.
    Back();
    StepSeconds(1.2f);
    EXPECT_FALSE(claim->Owner().ActiveSelf());
    ASSERT_TRUE(Visible("NEXT")) << "the result screen opens again with its next button";
    Tap("NextButton");
    EXPECT_EQ(launches, 1);
    EXPECT_THAT(ads.interstitials, testing::IsEmpty()) << "an ad was watched: no interstitial follows";
}

TEST_F(HomeScreensTest, TheLoseItButtonComesAfterTwoSecondsAndGivesTheCarUpForAnInterstitial) {
    keys.all = false;
    skins.progress = 0.9f;
    Open();
    WinLevel();
    ASSERT_TRUE(Visible("NEW CAR!"));
    // The claim has been open for less than two seconds when WinLevel() returns, and this wait
    // takes it past the delay. From then on the back key acts as the lose-it button.
    StepSeconds(2.2f);
    ASSERT_TRUE(Visible("LOSE IT"));
    Back();
    EXPECT_THAT(ads.interstitials, ElementsAre("lose_it_button_pressed"));
    EXPECT_FALSE(skins.IsUnlocked("PercentageChar", 0));
    EXPECT_EQ(skins.progress, 0) << "given up, the bar starts again all the same";
    StepSeconds(0.5f);
    EXPECT_FALSE(Visible("NEW CAR!"));
    EXPECT_TRUE(Visible("NEXT"));
    // The flag stays false because no rewarded ad was played to its end.
    EXPECT_FALSE(result().rewardedVideoWatched);
}

TEST_F(HomeScreensTest, BeforeTheMergeTutorialTheSecondCashCarIsFreeAndTheEventNamesIt) {
    keys.all = false;
    // This switch alone turns the paid offer into a gift: the bar and the keys are set as in the
    // two tests before. Ids count from 0, so the second cash car is id 1.
    tutorials.completed = false;
    skins.progress = 0.9f;
    Open();
    WinLevel();
    ASSERT_TRUE(Visible("NEW CAR!"));
    EXPECT_TRUE(skins.IsUnlocked("CashChar", 1)) << "the car is the player's as soon as it shows";
    // Longer than the delay after which the other offer shows its lose-it button, so its absence
    // here is not just a matter of time.
    StepSeconds(2.5f);
    EXPECT_FALSE(Visible("LOSE IT")) << "a free car cannot be given up";

    Back();
    EXPECT_THAT(ads.rewardedShown, testing::IsEmpty()) << "free: no ad";
    EXPECT_EQ(skins.selected, (std::pair<std::string, int>{"CashChar", 0})) << "not selected before the tutorial";
    // The event names the car just granted, not the one still selected.
    EXPECT_THAT(analytics.events, testing::Contains("skin_unlock cashchar_1 watch_ad 0"));
    EXPECT_THAT(analytics.events, testing::Contains("skin_change cashchar_1"));
    // Nothing is tapped in this second: the next level starts without a stop at the result
    // screen's next button.
    StepSeconds(1);
    EXPECT_EQ(launches, 1) << "straight on to the next level";
    EXPECT_THAT(ads.interstitials, testing::IsEmpty());
}

TEST_F(HomeScreensTest, ThreeChestsPayFromTheTiersAndLeavingAfterThemShowsAnInterstitialOnce) {
    EnterChestRoom();
    // Read after the level was won, so that its payout is not counted as chest money.
    const std::int64_t before = Credited();
    OpenChests({0, 4, 8});
    ASSERT_EQ(analytics.chests.size(), 3u);
    // The rows follow the order of opening, not the slots: slot 4 is opened second and so pays
    // from the second row.
    const std::vector<std::set<int>> rows{{25, 50}, {25, 50, 75}, {50, 75}};
    std::int64_t paid = 0;
    for (int box = 0; box < 3; box++) {
        std::smatch match;
        // The whole text has to match, so a car prize fails here. "2 soft:75 - 0" gives key 2 and
        // 75 coins: with box at 1, the key equals box + 1 and 75 is in the second row.
        ASSERT_TRUE(std::regex_match(analytics.chests[box], match, std::regex(R"((\d) soft:(\d+) - 0)")))
            << analytics.chests[box];
        EXPECT_EQ(std::stoi(match[1]), box + 1) << "the keys spent from this set";
        EXPECT_TRUE(rows[box].contains(std::stoi(match[2]))) << "tier " << box << ": " << match[2];
        paid += std::stoi(match[2]);
    }
    EXPECT_EQ(Credited() - before, paid);
    ASSERT_TRUE(Visible("No, thanks"));
    EXPECT_TRUE(Visible("VideoAdButton"));

    // Every way out at once: the back key, and both leave actions again while the button shrinks.
    Back();
    room().OnNoThanksClicked();
    room().OnContinueClicked();
    Back();
    StepSeconds(1);
    EXPECT_THAT(ads.interstitials, ElementsAre("no_thanks_clicked"));
    // Were the four ways out each taken at face value, the result screen would open again and
    // report, and pay, more than once.
    EXPECT_EQ(std::count(analytics.events.begin(), analytics.events.end(), "result win"), 1)
        << "the result screen opens, and pays, once";
    EXPECT_TRUE(Visible("COMPLETED"));
    EXPECT_FALSE(Visible("CHOOSE A CHEST"));
}

TEST_F(HomeScreensTest, RefilledKeysOpenAllNineChestsTheLastSureToHoldTheCarWonOnce) {
    EnterChestRoom();
    OpenChests({0, 1, 2});
    Tap("VideoAdButton");
    EXPECT_THAT(ads.rewardedShown, ElementsAre("on_watch_ad_for_key_pressed"));
    // The skipped ad must leave the keys empty, so the tap on the fourth chest adds no entry to
    // the three.
    ads.Finish(1);
    Tap("ChestSlot3");
    EXPECT_EQ(analytics.chests.size(), 3u) << "without the refill no key is left";
    Tap("VideoAdButton");
    ads.Finish(0);
    StepSeconds(1.5f);
    OpenChests({3, 4, 5});
    // The rolls so far are not seeded, so the car may or may not have come from chests four to
    // six. If it did, its claim is closed before the ad button is needed.
    if (Visible("CLAIM")) Back();
    StepSeconds(2.5f);
    Tap("VideoAdButton");
    ads.Finish(0);
    StepSeconds(1.5f);

    // The last three in one go, with rolls that miss the 30 % of the seventh and eighth chest: each chest keeps the
    // odds of its own tap, so the car comes from the ninth (had they all read the ninth's, the seventh would have it).
    const bool wonAlready = skins.IsUnlocked("ChestChar", 0);
    // Tries seeds until one misses both times. Rolls of 45 and then 12 reject a seed, as 12 is
    // below 30; 45 and then 62 are taken. The draw between the rolls only keeps the probe in step
    // with the numbers the room uses up.
    for (std::uint64_t seed = 1;; seed++) {
        RandomGenerator probe(seed);
        if (probe.Range(0, 100) < 30) continue;
        probe.Range(0, 3);
        if (probe.Range(0, 100) < 30) continue;
        // A fresh generator is made from the seed because the probe has already used up its first
        // numbers.
        Random() = RandomGenerator(seed);
        break;
    }
    BestPrize& prize = room();
    // Calls the room directly instead of tapping: a tap steps frames, and a random number drawn in
    // one of them would shift the chosen rolls.
    for (int slot : {6, 7, 8}) prize.PrizeChoosen(prize.slots[slot]->Owner());
    StepSeconds(3.5f);

    ASSERT_EQ(analytics.chests.size(), 9u);
    std::vector<std::string> last(analytics.chests.end() - 3, analytics.chests.end());
    // The number starts at 1 again with each refill, so the seventh chest is key 1 of the third
    // set.
    EXPECT_TRUE(last[0].starts_with("1 soft:")) << last[0];
    EXPECT_TRUE(last[1].starts_with("2 soft:")) << last[1];
    // The ninth chest can be pinned down only if the car was still to be won; otherwise the count
    // of one below is what holds.
    if (!wonAlready) EXPECT_EQ(last[2], "3 car:chestchar_0 main 2");
    EXPECT_EQ(std::count_if(analytics.chests.begin(), analytics.chests.end(),
                            [](const std::string& chest) { return chest.find(" main ") != std::string::npos; }),
              1)
        << "the best prize is won once a visit";
    EXPECT_TRUE(skins.IsUnlocked("ChestChar", 0));
    EXPECT_EQ(skins.selected, (std::pair<std::string, int>{"ChestChar", 0})) << "selected before the panel closes";
    EXPECT_THAT(analytics.events, testing::Contains("skin_unlock chestchar_0 chest 0"));

    if (Visible("CLAIM")) Back();
    StepSeconds(2.5f);
    // After nine chests the way out is a continue button, where after three it was "No, thanks"
    // with its interstitial.
    ASSERT_TRUE(Visible("CONTINUE"));
    Back();
    StepSeconds(1);
    EXPECT_THAT(ads.interstitials, testing::IsEmpty()) << "after nine chests no interstitial";
    EXPECT_TRUE(Visible("COMPLETED"));
}

TEST_F(HomeScreensTest, WithEveryChestCarOwnedTheBestPrizeIsTwoHundredCoins) {
    // The cars are given away before the room opens, so it has none left to offer as its best
    // prize.
    for (int id = 0; id < 9; id++) skins.Unlock("ChestChar", id);
    EnterChestRoom();
    auto header = Scenes::FindComponent<ChestBestPrizeDisplayControl>();
    ASSERT_TRUE(header);
    EXPECT_TRUE(header->CoinBestPrizeDisplay->ActiveSelf());
    EXPECT_FALSE(header->CarBestPrizeDisplay->ActiveSelf());
    OpenChests({0, 1, 2});
    Tap("VideoAdButton");
    ads.Finish(0);
    StepSeconds(1.5f);
    OpenChests({3, 4, 5});
    Tap("VideoAdButton");
    ads.Finish(0);
    StepSeconds(1.5f);
    OpenChests({6, 7, 8});
    // Coins of 200 stand out from the tiers, and the text after "soft:200" separates an ordinary
    // prize from one marked as main.
    EXPECT_EQ(std::count_if(analytics.chests.begin(), analytics.chests.end(),
                            [](const std::string& chest) { return chest.find(" soft:200 - ") != std::string::npos; }),
              1)
        << "one chest holds the 200 coins, and it is no main reward";
    EXPECT_FALSE(Visible("CLAIM"));
}

TEST_F(HomeScreensTest, TheHeaderGoesWithItsSceneAndStopsNoAnimationOfAnotherOne) {
    SceneObject& toast = Scenes::NewObject("Toast");
    toast.KeepAcrossScenes();
    // Thirty seconds is far more than the few frames stepped here, so a tween that is gone at the
    // end was stopped and did not run out.
    Tweens::Scale(toast, 2.f, 30);
    SceneObject& local = Scenes::NewObject("Local");
    Tweens::Scale(local, 2.f, 30);
    SceneObject& header = Scenes::NewObject("Header");
    header.Add<ChestBestPrizeDisplayControl>();
    // Gives the header a frame of life before it is destroyed, so that its going away is that of a
    // running component.
    Step();
    header.Destroy();
    Step();
    EXPECT_TRUE(Tweens::IsTweening(toast)) << "a toast kept across scenes animates on";
    EXPECT_FALSE(Tweens::IsTweening(local));
}

TEST_F(HomeScreensTest, TheHomeOverlayCountsOwnedCarsLocksTheGarageEarlyAndItsBackKeyLeavesTheGame) {
    progress.level = 2;
    skins.Unlock("PercentageChar", 3);
    skins.Unlock("VIPChar", 0);
    Open();
    // One car besides the VIP one is unlocked here, so the other of the two is a car the player
    // owns from the start.
    EXPECT_EQ(home->_carNumberText->PlainText(), "2/48") << "VIP cars do not count";
    EXPECT_FALSE(home->_garageButton->interactable);
    EXPECT_TRUE(home->_garageLockHover->ActiveSelf());
    EXPECT_FALSE(home->garageIndicator->ActiveSelf());
    progress.level = 3;
    // The level was changed on the fake behind the overlay's back, so the buttons are refreshed by
    // hand.
    home->ButtonState();
    EXPECT_TRUE(home->_garageButton->interactable);
    EXPECT_FALSE(home->_garageLockHover->ActiveSelf());

    // After the first tap the overlay leaves, and the key is no longer its own.
    Input::ReportPress({270, 500});
    Step();
    Input::ReportRelease();
    StepSeconds(0.6f);
    EXPECT_FALSE(home->Owner().ActiveSelf());
    Back();
    EXPECT_FALSE(engine.IsQuitRequested());

    // Bringing the overlay back gives it the key again, and the same press that was ignored a
    // moment ago now asks to quit.
    home->AppearAnimation();
    Step();
    Back();
    EXPECT_TRUE(engine.IsQuitRequested());
}

}  // namespace
