// A level's screens on the real widget kit, with the services faked: the first tap, the hold, the count of
// passengers, the finish and the crash, the result screen's offers and what it credits and reports.
#include "content/screens/level/level_screens.h"

#include <filesystem>

#include "collection/skins/character_skins_manager.h"
#include "content/kit/palette.h"
#include "content/kit_street_corner.h"
#include "content/render_test_window.h"
#include "content/screens/rateus/rate_us_screen.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "engine/device/platform_settings.h"
#include "engine/reflect/describe.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/sun.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "features/achievements/gameplay_session_manager.h"
#include "features/freepass/free_pass_manager.h"
#include "features/rateus/rate_us_manager.h"
#include "features/rateus/rate_us_window.h"
#include "features/rateus/register_rate_us_types.h"
#include "flow/level/cash_display.h"
#include "flow/level/game_canvas_control.h"
#include "flow/level/game_over_canvas_control.h"
#include "flow/level/level_flow_links.h"
#include "flow/level/level_progress_panel_control.h"
#include "flow/level/register_level_flow_types.h"
#include "flow/level/top_key_ui_control.h"
#include "flow/level/top_panel_control.h"
#include "gameplay/car/car_info.h"
#include "gameplay/feedback/progress_bar_control.h"
#include "gameplay/level/level_progress_interfaces.h"
#include "gameplay/level/quiet_screen_services.h"
#include "gameplay/people/game_data.h"
#include "gameplay/people/man_control.h"
#include "gameplay/pickups/keys_manager.h"
#include "monetization/ads/ad_manager_interfaces.h"
#include "monetization/ads/timer_manager.h"
#include "monetization/analytics/game_analytics_interfaces.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/wallet.h"
#include "persistence/economy/wallet_manager.h"
#include "platform/app/phone_application.h"
#include "platform/review/native_popup_plugin.h"
#include "support/engine_test.h"
#include "support/memory_preferences.h"
#include "support/memory_progress_manager.h"
#include "support/memory_wallets.h"
#include "support/quiet_ads.h"
#include "support/quiet_analytics.h"
#include "support/temporary_folder.h"

using testing::ElementsAre;

namespace {

using Callback = Velmora::Ads::IAdManager::Callback;

class FakeAds final : public QuietAds {
public:
    Action<>& InterstitialAdShown() override { return interstitialShown; }
    bool DisableAds() const override { return false; }
    bool IsInterstitialEnabled() const override { return true; }
    bool IsRewardedReady() const override { return rewardedReady; }
    bool IsInterstitialReady() const override { return true; }
    bool CanShowInterstitial() const override { return true; }
    bool IsInterstitialCooldownFinished() const override { return true; }
    bool IsShowing() const override { return showing; }
    void ShowRewarded(const std::string& placement, Callback success, Callback skipped, Callback failed) override {
        shown.push_back(placement);
        rewarded = {std::move(success), std::move(skipped), std::move(failed)};
    }
    void ShowInterstitial(const std::string& placement, Callback success, Callback failed) override {
        shown.push_back(placement);
        // No interstitial plays here: the refusal goes on as a real one would.
        if (failed) failed();
        (void)success;
    }

    bool rewardedReady = true;
    bool showing = false;
    std::vector<std::string> shown;
    /// The last rewarded ad's success, skip and failure.
    std::array<Callback, 3> rewarded;
    Action<> interstitialShown;

    BOOST_DESCRIBE_CLASS(FakeAds, (QuietAds), (), (), ())
};

/// Writes down the events that the screens report, one text each.
class FakeAnalytics final : public QuietAnalytics {
public:
    void LevelStartEvent(int level) override { events.push_back("level_start " + std::to_string(level)); }
    void LevelFinishEvent(int level, const std::string& result) override {
        events.push_back("level_finish " + std::to_string(level) + " " + result);
    }
    void ContinueLevelPressed() override { events.push_back("continue"); }
    void Technical(const std::string& step, bool, int) override { events.push_back("technical " + step); }
    void ResultWindow(const std::string& result, bool watchAd, int soft, bool) override {
        events.push_back("result_window " + result + (watchAd ? " ad " : " ") + std::to_string(soft));
    }
    using QuietAnalytics::ResultWindow;

    /// The events that are not technical.
    std::vector<std::string> Flow() const {
        std::vector<std::string> flow;
        for (const auto& event : events)
            if (!event.starts_with("technical")) flow.push_back(event);
        return flow;
    }

    std::vector<std::string> events;

    BOOST_DESCRIBE_CLASS(FakeAnalytics, (QuietAnalytics), (), (), ())
};

class FakeLevelProgress final : public Object, public ILevelProgressManager {
public:
    Velmora::DisposableActions::DisposableAction<int>& OnCurrentLevelChanged() override { return _changed; }
    int CurrentLevel() const override { return level; }
    void SetCurrentLevel(int value) override { level = std::max(value, 1); }
    int GetCheckpoint(int, bool) const override { return 0; }
    void SetCheckpoint(int, bool, int) override {}

    int level = 1;

    BOOST_DESCRIBE_CLASS(FakeLevelProgress, (Object, ILevelProgressManager), (), (), ())

private:
    Velmora::DisposableActions::DisposableAction<int> _changed;
};

/// One wallet in memory.
class FakeSkins final : public Object, public ICharacterSkinsManager {
public:
    Event<const std::string&, int>& OnUnlocked() override { return _unlocked; }
    bool IsUnlocked(const std::string&, int) const override { return false; }
    void Unlock(const std::string&, int) override {}
    std::pair<std::string, int> GetSelected() const override { return {"CashChar", 0}; }
    void SetSelected(const std::string&, int) override {}
    float GetUnlockCarProgress() const override { return progress; }
    void SetUnlockCarProgress(float value) override { progress = std::clamp(value, 0.f, 1.f); }
    int GetLockedCount(const std::string&, int total) const override { return total; }
    int GetRandomLockedId(const std::string&, int) const override { return 0; }
    bool AreAllCarsUnlocked() const override { return false; }
    bool HasAnyNonStarterCarUnlocked() const override { return false; }
    bool IsStarterCar(const std::string&, int) const override { return false; }
    void UnlockAllCars() override {}

    float progress = 0;

    BOOST_DESCRIBE_CLASS(FakeSkins, (Object, ICharacterSkinsManager), (), (), ())

private:
    Event<const std::string&, int> _unlocked;
};

class FakeFreePass final : public Object, public IFreePassManager {
public:
    Velmora::DisposableActions::DisposableAction<>& OnActivated() override { return activated; }
    bool IsActiveOffer() const override { return active; }
    bool NeedShowActivationPopup() const override { return due; }
    void MarkActivationPopupShown() override { due = false; }
    void RestoreActivationPopupFlag() override { due = true; }
    Velmora::DisposableActions::DisposableAction<>& OnDeactivated() override { return activated; }
    Velmora::DisposableActions::DisposableAction<>& OnChangeTime() override { return activated; }
    Velmora::DisposableActions::DisposableAction<>& OnChangeProgress() override { return activated; }
    void TakeReward() override {}
    int GetCurrentProgress() const override { return 0; }
    TimeSpan GetRemainingActiveTime() const override { return {}; }
    TimeSpan GetRemainingCooldownTime() const override { return {}; }
    FreePassRewardData GetRewardData(int) const override { return {}; }

    Velmora::DisposableActions::DisposableAction<> activated;
    bool active = false, due = true;

    BOOST_DESCRIBE_CLASS(FakeFreePass, (Object, IFreePassManager), (), (), ())
};

class FakeRateUs final : public Object, public IRateUsManager {
public:
    void RegisterGamePlayed() override { played++; }
    bool TryBeginWindowShow(int) override { return due; }
    int GetRateThresholdForStoreRedirect() const override { return 5; }
    void MarkRated(int) override {}
    void MarkStoreRedirected() override {}

    bool due = false;
    int played = 0;

    BOOST_DESCRIBE_CLASS(FakeRateUs, (Object, IRateUsManager), (), (), ())
};

using level_test::NoKeys;

class LevelScreensTest : public EngineTest {
protected:
    void SetUp() override {
        Screen::Resize(540, 960);
        Device::Install(std::make_unique<MemoryPreferences>());
        cash.WalletId = "meta";
        Container& services = Engine::Services();
        services.BindExisting(ads);
        services.BindExisting(analytics);
        services.BindExisting(progress);
        services.BindExisting(wallets);
        services.BindExisting(skins);
        services.BindExisting(keys);
        services.BindExisting(session);
        services.BindExisting(rateUs);
        services.BindExisting(saves);
        services.BindExisting(freePass);
        FlowLevel::RegisterTypes();
        FlowLinks() = {};
        FlowLinks().showToast = [this](const std::string& text) { toasts.push_back(text); };
        FlowLinks().launchGame = [this] { launches++; };
    }
    void TearDown() override {
        FlowLinks() = {};
        // The run's singletons go before the engine does, so that the next test's engine makes them anew.
        if (auto data = Scenes::FindComponent<GameData>(Inactive::Include)) data->Owner().Destroy();
        if (auto timer = Scenes::FindComponent<Velmora::Ads::TimerManager>(Inactive::Include)) timer->Owner().Destroy();
        Step();
        EngineTest::TearDown();
    }

    /// The screens of a level with `passengerSteps` steps, ready for the first tap.
    void Open(int passengerSteps) {
        SceneObject& canvas = Scenes::NewObject("Screens");
        canvas.Add<RectTransform>();
        screens = LevelScreens::Build(canvas, &cash);
        hud().Initialize(passengerSteps);
        StepSeconds(0.2f);
    }

    GameCanvasControl& hud() { return *screens.hud; }
    GameOverCanvasControl& result() { return *screens.result; }

    /// Presses and releases where the player sees `name`; what the finger hit first.
    std::string Tap(const std::string& name, bool release = true) {
        auto point = UiSystem::Current().ScreenCenterOf(*UiSystem::Current().FindVisible(name));
        std::vector<UiHit> hits = UiSystem::Current().HitTestAll(*point);
        Input::ReportPress(*point);
        Step();
        if (release) {
            Input::ReportRelease();
            Step();
        }
        return hits.empty() ? "" : hits.front().object->Name();
    }
    void HoldScreen() {
        Input::ReportPress({270, 300});
        Step();
    }
    void ReleaseScreen() {
        Input::ReportRelease();
        Step();
    }
    /// The element's rectangle in the world, where the UI is drawn.
    static UiRect Placed(const SceneObject& element) {
        const UiRect& own = element.Get<RectTransform>()->Rect();
        const Vec3 a = element.WorldMatrix() * Vec4(own.min, 0, 1), b = element.WorldMatrix() * Vec4(own.max, 0, 1);
        return UiRect{glm::min(Vec2(a), Vec2(b)), glm::max(Vec2(a), Vec2(b))};
    }
    bool Visible(const std::string& nameOrText) { return UiSystem::Current().FindVisible(nameOrText) != nullptr; }
    std::string TextOf(const Ref<Label>& label) { return label->PlainText(); }
    /// Plays the level to its end: every step delivered, then the result screen's count-up.
    void Finish() {
        while (hud().NumberOfPeople < hud().TotalNumberOfPeopleThisLevel) hud().DetermineLevelOver();
        StepSeconds(4);
    }
    void Crash() {
        hud().ActivateInstructionText();
        StepSeconds(2.5f);
    }

    FakeAds ads;
    FakeAnalytics analytics;
    FakeLevelProgress progress;
    MemoryWallets wallets;
    FakeSkins skins;
    NoKeys keys;
    GameplaySessionManager session;
    FakeRateUs rateUs;
    MemoryProgressManager saves;
    FakeFreePass freePass;
    Velmora::Currency::CurrencyConfig cash;
    LevelScreens::Built screens;
    std::vector<std::string> toasts;
    int launches = 0;
};

TEST_F(LevelScreensTest, TheFirstAcceptedTapStartsTheLevelAndHoldingDrives) {
    progress.level = 3;
    SceneObject& canvas = Scenes::NewObject("Screens");
    canvas.Add<RectTransform>();
    screens = LevelScreens::Build(canvas, &cash);
    hud().Initialize(4);
    Step();
    EXPECT_EQ(TextOf(hud().levelNumberText), "LEVEL 3");
    EXPECT_EQ(TextOf(hud().LocationNameText), "NEW YORK");
    EXPECT_EQ(TextOf(hud().CurrentLevelText), "3");
    EXPECT_EQ(TextOf(hud().NextLevelText), "4");

    // Until the city panel is done, a tap does nothing.
    HoldScreen();
    EXPECT_FALSE(hud().gameStarted);
    EXPECT_FALSE(hud().pointerDown);
    ReleaseScreen();
    StepSeconds(0.2f);

    HoldScreen();
    EXPECT_TRUE(hud().gameStarted);
    EXPECT_TRUE(hud().pointerDown) << "the tap that starts the level drives too";
    ReleaseScreen();
    EXPECT_FALSE(hud().pointerDown);
    HoldScreen();
    EXPECT_TRUE(hud().pointerDown);
    ReleaseScreen();
    EXPECT_THAT(analytics.Flow(), ElementsAre("level_start 3")) << "one start, however often the player taps";
    StepSeconds(1);
    EXPECT_FALSE(hud().CityNamePanel->Owner().ActiveSelf()) << "the city panel is gone once the level runs";
    EXPECT_FALSE(hud().levelProgressPanelControl->Owner().ActiveSelf());
}

TEST_F(LevelScreensTest, TheCityPanelShowsTheCitysPictureAndATapOnItStartsTheLevel) {
    Open(2);
    ASSERT_TRUE(hud().CityImage);
    EXPECT_TRUE(hud().CityImage->texture) << "the city's picture";
    EXPECT_EQ(hud().cityNamePanelSprites.size(), 11u);
    // The panel lies over the touch area and takes no touch of its own.
    EXPECT_EQ(Tap("CityNamePanel", false), "TapDetector");
    EXPECT_TRUE(hud().gameStarted);
    ReleaseScreen();
}

TEST_F(LevelScreensTest, ALevelLoadedUnderAnAdStartsWhenTheAdIsGoneEvenIfItNeverSaysSo) {
    for (bool announced : {true, false}) {
        ads.showing = true;
        SceneObject& canvas = Scenes::NewObject("Screens");
        canvas.Add<RectTransform>();
        screens = LevelScreens::Build(canvas, &cash);
        hud().Initialize(2);
        StepSeconds(1);
        HoldScreen();
        EXPECT_FALSE(hud().gameStarted) << "no taps while the ad is up";
        ReleaseScreen();
        if (announced) ads.interstitialShown.Invoke();
        ads.showing = false;
        StepSeconds(0.3f);
        HoldScreen();
        EXPECT_TRUE(hud().gameStarted) << (announced ? "announced" : "the ad closed without a word");
        ReleaseScreen();
        canvas.Destroy();
        Step();
    }
}

TEST_F(LevelScreensTest, TheLastStepCompletesTheLevelAndTheWinScreenCountsUpTheCash) {
    progress.level = 2;
    Open(4);
    HoldScreen();
    ReleaseScreen();
    for (int step = 0; step < 3; step++) hud().DetermineLevelOver();
    EXPECT_EQ(progress.level, 2) << "not yet";
    result().cashEarnedInThisLevel = 40;
    hud().DetermineLevelOver();
    EXPECT_EQ(progress.level, 3) << "completing a level moves on to the next";
    EXPECT_FALSE(hud().pointerDown);
    HoldScreen();
    EXPECT_FALSE(hud().pointerDown) << "no more driving by hand";
    ReleaseScreen();
    StepSeconds(1);
    EXPECT_FALSE(Visible("COMPLETED")) << "the car cruises on first";
    StepSeconds(1.1f);
    ASSERT_TRUE(Visible("COMPLETED"));
    EXPECT_TRUE(Visible("LEVEL 2")) << "the header names the level that was won";
    // A count-up climbs from 0 and lands on the amount.
    std::vector<std::string> seen;
    for (int frame = 0; frame < 150; frame++) {
        Step();
        std::string shown = TextOf(result().CashEarnedText);
        if (seen.empty() || seen.back() != shown) seen.push_back(shown);
    }
    EXPECT_GT(seen.size(), 3u) << "it counts rather than jumps";
    EXPECT_EQ(seen.back(), "$40");
    EXPECT_TRUE(Visible("$120")) << "three times the cash is offered from 100 up";
    EXPECT_THAT(analytics.Flow(), ElementsAre("level_start 2", "level_finish 2 win", "result_window win 40"));
    EXPECT_THAT(wallets.credits, ElementsAre(40)) << "the level reward";

    // A crash once the level is won changes nothing.
    hud().ActivateInstructionText();
    StepSeconds(2);
    EXPECT_FALSE(hud().gameOver);
    EXPECT_TRUE(Visible("COMPLETED"));
    EXPECT_FALSE(Visible("FAILED"));
    EXPECT_EQ(analytics.Flow().size(), 3u);

    EXPECT_EQ(Tap("NextButton"), "NextButton");
    EXPECT_EQ(launches, 1) << "the next level loads after the interstitial's refusal";
    EXPECT_EQ(ads.shown, std::vector<std::string>{"on_level_finished"});
    Tap("NextButton");
    EXPECT_EQ(launches, 1) << "once";
}

TEST_F(LevelScreensTest, AWinWithNothingEarnedShowsNoughtAtOnceAndOffersNoTriple) {
    Open(2);
    HoldScreen();
    ReleaseScreen();
    Finish();
    EXPECT_EQ(TextOf(result().CashEarnedText), "$0");
    EXPECT_FALSE(result().Collect2XButton->Owner().ActiveInHierarchy());
    EXPECT_TRUE(Visible("NextButton"));
}

TEST_F(LevelScreensTest, TheTripleOfferStartsAtAHundred) {
    struct Case {
        int cash;
        bool offered;
        const char* text;
    };
    for (auto [earned, offered, text] : {Case{33, false, ""}, {34, true, "$102"}, {59, true, "$177"}}) {
        Open(2);
        HoldScreen();
        ReleaseScreen();
        result().cashEarnedInThisLevel = earned;
        Finish();
        EXPECT_EQ(result().Collect2XButton->Owner().ActiveInHierarchy(), offered) << earned;
        if (offered) EXPECT_EQ(TextOf(result().OffereMoneyText), text);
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
    ads.rewarded[2]();
    EXPECT_THAT(toasts, ElementsAre("No AD available"));
    Tap("Collect2XButton");
    ads.rewarded[0]();
    EXPECT_THAT(wallets.credits, ElementsAre(50, 150));
    StepSeconds(2);
    EXPECT_FALSE(result().Collect2XButton->Owner().ActiveInHierarchy()) << "the coins took the offer away";
    result().OnCollect2XButtonPressed();
    EXPECT_EQ(wallets.credits.size(), 2u);
    Tap("NextButton");
    EXPECT_EQ(launches, 1);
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
    StepSeconds(1);
    EXPECT_TRUE(Visible("FAILED"));
    EXPECT_THAT(analytics.Flow(), ElementsAre("level_start 1", "level_finish 1 loose", "result_window lose 0"));
    EXPECT_THAT(wallets.credits, ElementsAre(0));
    EXPECT_EQ(Tap("RestartButton"), "RestartButton");
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(progress.level, 1) << "a lost level is played again";
}

TEST_F(LevelScreensTest, TheReviveOfferCountsDownAndItsEndDeclinesOnce) {
    Open(4);
    HoldScreen();
    ReleaseScreen();
    hud().DetermineLevelOver();
    result().cashEarnedInThisLevel = 20;
    Crash();
    ASSERT_TRUE(Visible("CONTINUE?"));
    ASSERT_TRUE(Visible("ReviveButton"));
    EXPECT_EQ(TextOf(result().ContinueProgressTimer), "4");
    StepSeconds(1);
    EXPECT_EQ(TextOf(result().ContinueProgressTimer), "3");
    StepSeconds(4);
    EXPECT_TRUE(Visible("FAILED")) << "the countdown ran out";
    result().OnNoThanksButtonPressed();
    StepSeconds(1);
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
    ads.rewarded[1]();
    StepSeconds(1);
    EXPECT_TRUE(Visible("FAILED"));
    EXPECT_FALSE(Visible("ReviveButton")) << "one offer a level";
    EXPECT_THAT(toasts, ElementsAre("No AD available"));
    EXPECT_THAT(analytics.Flow(), ElementsAre("level_start 1", "result_window lose ad 20", "level_finish 1 loose"));
    EXPECT_THAT(wallets.credits, ElementsAre(20));
}

TEST_F(LevelScreensTest, ARevivedLevelGoesOnWithoutASecondStartAndCanFailAgain) {
    int resurrected = 0;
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
    HoldScreen();
    EXPECT_TRUE(hud().gameStarted);
    EXPECT_TRUE(hud().pointerDown) << "the tap after the revive drives on";
    ReleaseScreen();
    EXPECT_THAT(analytics.Flow(), ElementsAre("level_start 1", "result_window lose ad 0", "continue"))
        << "the tap after the revive is no new start";

    Crash();
    EXPECT_TRUE(hud().gameOver) << "the revive armed game over again";
    EXPECT_TRUE(Visible("FAILED"));
    EXPECT_FALSE(Visible("ReviveButton"));
}

TEST_F(LevelScreensTest, ALastPassengerArrivingAfterTheCrashLeavesTheLevelLostUntilARevive) {
    FlowLinks().resurrectCar = [] {};
    progress.level = 2;
    Open(2);
    HoldScreen();
    ReleaseScreen();
    hud().DetermineLevelOver();
    hud().ActivateInstructionText();
    hud().DetermineLevelOver();
    StepSeconds(2.5f);
    EXPECT_EQ(progress.level, 2) << "the crash decided the run";
    EXPECT_TRUE(Visible("CONTINUE?"));
    EXPECT_FALSE(Visible("COMPLETED"));

    Tap("ReviveButton");
    ads.rewarded[0]();
    Step();
    EXPECT_EQ(progress.level, 3) << "the revived car has delivered everyone";
    StepSeconds(2.5f);
    EXPECT_TRUE(Visible("COMPLETED"));
    EXPECT_THAT(analytics.Flow(), ElementsAre("level_start 2", "result_window lose ad 0", "continue",
                                              "level_finish 2 win", "result_window win ad 0"))
        << "one result for each screen, and one win";
}

TEST_F(LevelScreensTest, ThePoliceBonusIsPaidOnceALevelAndShownEachTime) {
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
    EXPECT_EQ(result().cashBonusEscapeThePolice, 0);
    EXPECT_THAT(wallets.credits, ElementsAre(20)) << "the level's cash, and nothing for getting caught";

    Tap("ReviveButton");
    ads.rewarded[0]();
    Step();
    result().cashEarnedInThisLevel = 30;
    Finish();
    EXPECT_TRUE(Visible("+15")) << "the win after the revive gets away";
    EXPECT_THAT(wallets.credits, ElementsAre(20, 15, 30));
}

TEST_F(LevelScreensTest, TheCallForRidePanelShowsTheNextPassengerAndSkipsAMissingOne) {
    FlowLinks().callForRideString = [] { return std::string("Come get me!"); };
    Open(4);
    HoldScreen();
    ReleaseScreen();
    hud().EnableCallForRidePanel();
    EXPECT_FALSE(hud().CallForRidePanel->ActiveSelf() && Visible("Come get me!")) << "not before the first pick-up";
    hud().DetermineLevelOver();
    hud().EnableCallForRidePanel();  // nobody is listed yet: no panel, no crash
    EXPECT_FALSE(Visible("Come get me!"));

    SceneObject& people = Scenes::NewObject("People");
    for (int i = 0; i < 2; i++) hud().spawnedMan.push_back(&people.AddChild("Man").Add<ManControl>());
    hud().EnableCallForRidePanel();
    StepSeconds(0.6f);
    EXPECT_TRUE(Visible("Come get me!"));
    EXPECT_NEAR(hud().CallForRidePanel->Get<RectTransform>()->AnchoredPosition().y, -260, 1);
    StepSeconds(2.5f);
    EXPECT_NEAR(hud().CallForRidePanel->Get<RectTransform>()->AnchoredPosition().y, 125, 1) << "and slides away";
}

TEST_F(LevelScreensTest, TheResultScreenLiesOverTheTapAreaAndTheButtonsAreBigEnough) {
    Open(2);
    HoldScreen();
    ReleaseScreen();
    result().cashEarnedInThisLevel = 50;
    Finish();
    std::vector<UiHit> hits = UiSystem::Current().HitTestAll({270, 80});
    ASSERT_FALSE(hits.empty());
    EXPECT_NE(hits.front().object->Name(), "TapDetector");
    HoldScreen();
    EXPECT_FALSE(hud().pointerDown);
    ReleaseScreen();
    for (const char* name : {"NextButton", "RestartButton", "NoThanksButton", "Collect2XButton", "ReviveButton"})
        EXPECT_TRUE(screens.root->FindDescendant(name)) << name;
    for (const Ref<Button>& button : screens.root->GetAllInChildren<Button>(Inactive::Include)) {
        Vec2 size = button->Owner().Get<RectTransform>()->sizeDelta;
        EXPECT_GE(std::min(size.x, size.y), 130) << button->Owner().Name();
    }
}

TEST_F(LevelScreensTest, TheWinCardsPartsStandApartAndOnScreenFromThreeByFourToNineByTwenty) {
    for (auto [width, height] : {std::pair{540, 960}, {540, 1200}, {768, 1024}}) {
        Screen::Resize(width, height);
        Open(2);
        // A won car still to come shows its bar.
        auto cars = std::make_shared<CarInfo>();
        cars->PercentageUnlockCar.resize(9);
        result().carInfo = cars;
        HoldScreen();
        ReleaseScreen();
        result().cashEarnedInThisLevel = 50;
        Finish();
        UiSystem::Current().Layout();
        const UiRect screen = Placed(*screens.root);
        std::vector<std::pair<std::string, UiRect>> parts;
        for (const char* name : {"LevelStatusPanel", "CashEarnedPanelWin", "OffereMoneyText", "Collect2XButton",
                                 "UnlockCarPanel", "NextButton"}) {
            Ref<SceneObject> part = screens.root->FindDescendant(name);
            ASSERT_TRUE(part && part->ActiveInHierarchy()) << name << " at " << width << "x" << height;
            parts.emplace_back(name, Placed(*part));
        }
        for (std::size_t i = 0; i < parts.size(); i++) {
            const UiRect& a = parts[i].second;
            EXPECT_TRUE(screen.Contains(a.min) && screen.Contains(a.max)) << parts[i].first << " at " << width;
            for (std::size_t j = i + 1; j < parts.size(); j++) {
                const UiRect& b = parts[j].second;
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
        for (bool revive : {true, false}) {
            Screen::Resize(width, height);
            Open(4);
            // Where the passenger bar stands during a ride, as the game slides it in.
            hud().progressBar->AppearProgressPanel();
            HoldScreen();
            ReleaseScreen();
            hud().DetermineLevelOver();
            result().cashEarnedInThisLevel = 150;
            std::vector<const char*> names;
            if (revive) {
                Crash();
                ASSERT_TRUE(Visible("ReviveButton"));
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
        for (int earned : {0, 20}) {
            Screen::Resize(width, height);
            Open(4);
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
            const UiRect card = Placed(*result().LevelStatusPanel->Parent());
            const UiRect header = Placed(*result().LevelStatusPanel);
            const UiRect restart = Placed(result().RestartButton->Owner());
            // What stands above the restart button: the header, and the cash slip when something was earned.
            float above = header.min.y;
            if (earned > 0) {
                ASSERT_TRUE(Visible("Earned: $20")) << at;
                const UiRect slip = Placed(*result().CashEarnedPanelLoose);
                EXPECT_LT(slip.max.y, header.min.y + 1) << "the slip under the header at " << at;
                above = slip.min.y;
            }
            const float cardHeight = card.max.y - card.min.y, gap = above - restart.max.y;
            EXPECT_GT(gap, 0) << "the restart button clear of what is above it at " << at;
            EXPECT_LT(gap, 0.2f * cardHeight) << "no empty middle at " << at;
            EXPECT_TRUE(card.Contains(restart.min) && card.Contains(restart.max)) << at;
            screens.root->Destroy();
            Step();
        }
    }
}

TEST_F(LevelScreensTest, TheCashCounterShowsSmallChangesAtOnceAndCountsUpLargerOnes) {
    Open(2);
    CashDisplay& counter = *screens.topBar->CashDisplay;
    auto shown = [&] { return TextOf(counter.CashDisplaytext); };
    EXPECT_EQ(shown(), "0");
    wallets.IncreaseCurrencyAmount(cash, 1, nullptr);
    EXPECT_EQ(shown(), "1") << "+1 at once";
    wallets.IncreaseCurrencyAmount(cash, 99, nullptr);
    EXPECT_EQ(shown(), "1");
    StepSeconds(0.3f);
    int partway = std::stoi(shown());
    EXPECT_GT(partway, 1);
    EXPECT_LT(partway, 100);
    // A new payment during the count goes on from what is shown.
    wallets.IncreaseCurrencyAmount(cash, 100, nullptr);
    EXPECT_GE(std::stoi(shown()), partway);
    StepSeconds(2);
    EXPECT_EQ(shown(), "200");
    EXPECT_FALSE(counter.AnimatioRunning);
    wallets.TryReduceCurrencyAmount(cash, 50, nullptr);
    EXPECT_EQ(shown(), "150") << "a decrease at once";
}

TEST_F(LevelScreensTest, ALevelLeftDuringAPauseIsReportedClosedOnceAtTheNextStart) {
    progress.level = 5;
    Open(2);
    hud().OnPause(true);
    EXPECT_FALSE(saves.GetOrCreateValue<GameCanvasControl::PersistentData>(GameCanvasControl::SaveKey)
                     ->IsNeedToSendFinishEventOnStart)
        << "a pause before the first tap is no level left";
    HoldScreen();
    ReleaseScreen();
    hud().OnPause(true);
    hud().OnPause(false);
    screens.root->Destroy();
    Step();
    Open(2);
    EXPECT_THAT(analytics.Flow(), ElementsAre("level_start 5")) << "paused and resumed: nothing to report";

    HoldScreen();
    ReleaseScreen();
    hud().OnPause(true);
    screens.root->Destroy();
    Step();
    Open(2);
    screens.root->Destroy();
    Step();
    Open(2);
    EXPECT_THAT(analytics.Flow(), ElementsAre("level_start 5", "level_start 5", "level_finish 5 game_closed"));
}

TEST_F(LevelScreensTest, TheLevelProgressPanelShowsTheCitysLevelsWithTheCurrentOne) {
    struct Case {
        int level, bars, current;
    };
    for (auto [level, bars, current] : {Case{1, 5, 0}, {7, 7, 1}, {13, 8, 0}, {21, 10, 0}, {30, 10, 9}}) {
        progress.level = level;
        Open(2);
        LevelProgressPanelControl& panel = *hud().levelProgressPanelControl;
        ASSERT_TRUE(panel.Owner().ActiveInHierarchy()) << level;
        int shown = 0;
        for (const auto& bar : panel.progressBars) shown += bar->Owner().ActiveSelf();
        EXPECT_EQ(shown, bars) << level;
        EXPECT_EQ(panel.progressBars[current]->color, panel.CurrentLevelColor) << level;
        if (current > 0) EXPECT_EQ(panel.progressBars[current - 1]->color, panel.CompletedLevelColor) << level;
        if (current + 1 < bars) EXPECT_EQ(panel.progressBars[current + 1]->color, panel.IncompleteLevelColor) << level;
        HoldScreen();
        ReleaseScreen();
        StepSeconds(0.5f);
        EXPECT_FALSE(panel.Owner().ActiveSelf()) << "gone at the first tap";
        panel.InitializeLevelProgressPanel(0);
        EXPECT_FALSE(panel.Owner().ActiveSelf()) << "and not to be seen again in this level";
        screens.root->Destroy();
        Step();
    }
}

TEST_F(LevelScreensTest, TheFreePassWindowOpensOnceBeforeTheStartAndOnlyOnTheFirstLevelsWithoutTheMergeBoard) {
    freePass.active = true;
    for (auto [level, shows] : {std::pair{5, true}, std::pair{6, false}}) {
        progress.level = level;
        freePass.due = true;
        SceneObject& canvas = Scenes::NewObject("Screens");
        canvas.Add<RectTransform>();
        screens = LevelScreens::Build(canvas, &cash);
        SceneObject& window = canvas.AddChild("FreePass");
        window.SetActive(false);
        hud().FreePassControl = &window;
        hud().Initialize(2);
        EXPECT_EQ(window.ActiveSelf(), shows) << level;
        EXPECT_EQ(freePass.due, !shows) << level;
        window.SetActive(false);
        freePass.activated.Invoke();
        EXPECT_FALSE(window.ActiveSelf()) << "once";
        canvas.Destroy();
        Step();
    }
    // An offer that opens during a level waits for the next one.
    progress.level = 1;
    Open(2);
    SceneObject& window = screens.root->AddChild("FreePass");
    window.SetActive(false);
    hud().FreePassControl = &window;
    HoldScreen();
    ReleaseScreen();
    freePass.due = true;
    freePass.activated.Invoke();
    EXPECT_FALSE(window.ActiveSelf());
}

TEST_F(LevelScreensTest, ADueRateUsWindowComesBeforeTheResult) {
    rateUs.due = true;
    RateUs::RegisterTypes();
    Open(2);
    RateUsWindow& window = RateUsScreens::BuildRateUsWindow(*screens.root);
    hud()._rateUs = &window;
    HoldScreen();
    ReleaseScreen();
    Finish();
    EXPECT_TRUE(window.Owner().ActiveSelf());
    EXPECT_FALSE(Visible("COMPLETED"));
    EXPECT_EQ(Tap("RateUsClose"), "RateUsClose");
    StepSeconds(1);
    EXPECT_FALSE(window.Owner().ActiveSelf());
    EXPECT_TRUE(Visible("COMPLETED"));
    Tap("NextButton");
    EXPECT_EQ(rateUs.played, 1);
}

TEST_F(LevelScreensTest, AReviewThatTheLastResultAskedForIsPromptedAsTheNextLevelIsSetUp) {
    /// Notes the methods the game calls on the device's native popups.
    struct Popups final : INativePopupPlugin {
        void CallStatic(std::string_view method, const std::vector<std::string>&) override {
            calls->emplace_back(method);
        }
        void SetObjectMessenger(ObjectMessenger) override {}
        std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
    };
    auto popups = std::make_unique<Popups>();
    std::shared_ptr<std::vector<std::string>> calls = popups->calls;
    NativePopupPlugin::Install(std::move(popups));
    auto settings = std::make_unique<PlatformSettings>();
    settings->online = true;
    Device::Install(std::move(settings));
    TemporaryFolder folder;
    Device::Install(std::make_unique<PhoneApplication>(PhoneApplication::Options{.dataFolder = folder.Path()}));
    RateUs::RegisterTypes();

    GameData::Instance()->ShowReview = true;
    Open(2);
    EXPECT_FALSE(GameData::Instance()->ShowReview);
    EXPECT_EQ(*calls, std::vector<std::string>{"ShowRatePopup"});
    screens.root->Destroy();
    Step();
    Open(2);
    EXPECT_EQ(calls->size(), 1u) << "one prompt for one raised flag";

    NativePopupPlugin::Install(nullptr);
    Device::Install(std::unique_ptr<PlatformSettings>());
    Device::Install(std::unique_ptr<IApplication>());
}

TEST_F(LevelScreensTest, ACitysLastLevelEndsWithALongerCruiseAndTheNextLevelRevealsTheNewCity) {
    progress.level = 5;
    Open(2);
    hud().lastLevelofThisCity = true;
    HoldScreen();
    ReleaseScreen();
    while (hud().NumberOfPeople < 2) hud().DetermineLevelOver();
    StepSeconds(4);
    EXPECT_FALSE(Visible("COMPLETED")) << "the camera rises over the monument first";
    StepSeconds(1);
    EXPECT_TRUE(Visible("COMPLETED"));
    EXPECT_TRUE(GameData::Instance()->NewCityUnlocked);
    screens.root->Destroy();
    Step();

    FlowLinks().determineCity = [] { return 1; };
    SceneObject& canvas = Scenes::NewObject("Screens");
    canvas.Add<RectTransform>();
    screens = LevelScreens::Build(canvas, &cash);
    hud().Initialize(2);
    EXPECT_FALSE(GameData::Instance()->NewCityUnlocked) << "the reveal plays once";
    StepSeconds(1);
    EXPECT_TRUE(Visible("EGYPT"));
    HoldScreen();
    EXPECT_FALSE(hud().gameStarted) << "no taps during the reveal";
    ReleaseScreen();
    StepSeconds(1);
    EXPECT_TRUE(Visible("LEVEL 6"));
    HoldScreen();
    EXPECT_TRUE(hud().gameStarted);
    ReleaseScreen();
}

/// Keys as the key schedule will hand them out.
class FakeKeys final : public Object, public IKeysManager {
public:
    int RawNumberOfKeys() const override { return held; }
    int CollectedKeysCount() const override { return held; }
    bool AllKeysCollected() const override { return false; }
    void SetAllKeysCollected(bool) override {}
    void ResetAndRollNextKeyGrabIndex(int) override {}
    void AdvanceProgressAfterDropoff(int) override {}
    int OnKeyCollected(int) override { return held; }
    bool ShouldSpawnKeyOnLevel(int, int, bool) override { return false; }
    bool ShouldSpawnKeyOnSegment(int, int) override { return false; }
    void SnapshotKeysAtLevelStart() override {}
    int GetKeysCollectedOnLevel() const override { return 0; }

    int held = 0;

    BOOST_DESCRIBE_CLASS(FakeKeys, (Object, IKeysManager), (), (), ())
};

TEST_F(LevelScreensTest, TheNextEmptyKeySlotIsWhereAKeyFliesAndAFullRowHasNone) {
    Open(2);
    TopKeyUIControl& row = *screens.keyRow;
    FakeKeys held;
    // The row reads the keys through its service; swap in one that holds some.
    Container extra;
    extra.BindExisting(held, As::Interfaces);
    extra.Inject(row);
    for (int count = 0; count < 3; count++) {
        held.held = count;
        EXPECT_EQ(row.ReturnAvailableKey(), row.keys[count]->Owner().Position()) << count;
    }
    held.held = 3;
    EXPECT_EQ(row.ReturnAvailableKey(), Vec3(0));
}

/// The screens over the test street, drawn offscreen into pictures for a person to look at.
class LevelScreensPictureTest : public LevelScreensTest {
protected:
    void SetUp() override {
        LevelScreensTest::SetUp();
        std::string error;
        if (!TestWindow(error)) GTEST_SKIP() << "no window here: " << error;
        try {
            graphics.StartDevice();
        } catch (const std::exception& problem) {
            GTEST_SKIP() << "no OpenGL ES 3 here: " << problem.what();
        }
        graphics.SetOffscreen(true);
        Screen::Resize(540, 960);
        SceneObject& sun = Scenes::NewObject("Sun");
        sun.SetLocalEulerAngles({55, 120, 0});
        sun.Add<Sun>();
        SceneObject& world = Scenes::NewObject("World");
        kit::CarModel cab = BuildStreetCorner(world);
        SceneObject& eye = Scenes::NewObject("Camera");
        eye.SetTag("MainCamera");
        eye.SetPosition(cab.root->Position() + Vec3(0, 22, -15));
        eye.LookAt(cab.root->Position() + Vec3(0, 0, 5));
        auto& camera = eye.Add<Camera>();
        camera.fieldOfView = 48;
        camera.farClip = 260;
        camera.clearColor = kit::palette::Sky;
    }
    void TearDown() override {
        if (graphics.HasDevice()) graphics.StopDevice();
        LevelScreensTest::TearDown();
    }

    /// Draws the frame into a picture named after the shot; every text a player can read fits its box.
    Image Shoot(std::string_view name) {
        Step();
        Image image = graphics.Capture();
        graphics.Shot(std::filesystem::temp_directory_path() / ("fareloop-screens-" + std::string(name) + ".png"));
        for (const Ref<Label>& label : screens.root->GetAllInChildren<Label>()) {
            auto rect = label->Owner().Get<RectTransform>();
            if (!rect || label->PlainText().empty()) continue;
            EXPECT_FALSE(label->LayoutFor(rect->Size()).overflows) << name << ": " << label->PlainText();
        }
        return image;
    }
    static float Brightness(const Image& image, int x, int y) {
        Color c = image.Pixel(x, y);
        return c.r + c.g + c.b;
    }

    Graphics& graphics = Graphics::Current();
};

TEST_F(LevelScreensPictureTest, TheHudTheWinAndTheFailure) {
    // The passengers' bar shows its row and slides in, roughly as its own component will.
    FlowLinks().initializeProgressBar = [this](int n) {
        hud().progressBar->Bars[std::size_t(n - 1)]->SetActive(true);
        hud().progressBar->Bars[std::size_t(n - 1)]->Child(0).Get<UiImage>()->color = Color::Hex(0x4cc94a);
    };
    FlowLinks().appearProgressBar = [this] {
        auto rect = hud().progressBar->Owner().Get<RectTransform>();
        rect->SetAnchoredPosition({0, hud().progressBar->YPosition});
    };
    progress.level = 7;
    wallets.IncreaseCurrencyAmount(cash, 1250, nullptr);
    Open(4);
    Image street = Shoot("hud");
    HoldScreen();
    ReleaseScreen();
    StepSeconds(1);
    Shoot("driving");
    result().cashEarnedInThisLevel = 59;
    Finish();
    Image won = Shoot("win");
    EXPECT_LT(Brightness(won, 270, 900), Brightness(street, 270, 900) - 0.15f) << "the result screen dims the street";
    screens.root->Destroy();
    Step();

    Open(4);
    HoldScreen();
    ReleaseScreen();
    hud().DetermineLevelOver();
    result().cashEarnedInThisLevel = 25;
    Crash();
    StepSeconds(0.5f);
    Shoot("revive");
    result().OnNoThanksButtonPressed();
    StepSeconds(1);
    Shoot("failed");
}

}  // namespace
