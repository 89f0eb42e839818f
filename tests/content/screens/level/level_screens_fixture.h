/*
 * Lets tests drive a level's hud and result screen with touches and read what the screens asked of
 * their services. SetUp() puts the fakes into the engine's container and points the flow links at
 * the fixture, and Open() then builds the screens and starts the level. Touch helpers feed the
 * input and step frames, and the screens' calls end up in the fakes' lists and flags and in the
 * fixture's toasts and launches. A rewarded ad waits until the test runs one of its stored
 * callbacks, while an interstitial is refused at once. Open() has to come before anything that
 * reaches the hud or the result screen.
 */
#pragma once

// A level's screens on the real widget kit over the test street, with the services faked, for the level screens'
// tests and the result screens' tests.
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

namespace level_screens_test {

using Callback = Velmora::Ads::IAdManager::Callback;

// Its gates are open by default: ads are enabled, and an interstitial is ready and off its
// cooldown. If none is asked for, the screens decided so themselves.
class FakeAds final : public QuietAds {
public:
    // The fake does not raise this action itself; a test that needs it raises interstitialShown.
    Action<>& InterstitialAdShown() override { return interstitialShown; }
    bool DisableAds() const override { return false; }
    bool IsInterstitialEnabled() const override { return true; }
    bool IsRewardedReady() const override { return rewardedReady; }
    bool IsInterstitialReady() const override { return true; }
    bool CanShowInterstitial() const override { return true; }
    bool IsInterstitialCooldownFinished() const override { return true; }
    bool IsShowing() const override { return showing; }
    // Returns without an answer, so a test can look at the screen while the ad is pending. A
    // second call replaces the stored callbacks, and those of the first can no longer be run.
    void ShowRewarded(const std::string& placement, Callback success, Callback skipped, Callback failed) override {
        shown.push_back(placement);
        rewarded = {std::move(success), std::move(skipped), std::move(failed)};
    }
    // The failure callback runs before this returns, so whatever the caller does after an ad
    // happens within the same call.
    void ShowInterstitial(const std::string& placement, Callback success, Callback failed) override {
        shown.push_back(placement);
        // No interstitial plays here: the refusal goes on as a real one would.
        if (failed) failed();
        (void)success;
    }

    bool rewardedReady = true;
    // Set by tests alone: showing an ad does not switch it on.
    bool showing = false;
    // Rewarded and interstitial placements share this list in the order they were asked for.
    std::vector<std::string> shown;
    /// The last rewarded ad's success, skip and failure.
    std::array<Callback, 3> rewarded;
    Action<> interstitialShown;

    // Describes the base and no members, so reflection sees the fake as a QuietAds and nothing
    // more.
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
    // Keeps just the step's name; the flag and the number are dropped.
    void Technical(const std::string& step, bool, int) override { events.push_back("technical " + step); }
    // A win of 40 reads "result_window win ad 40" after a watched ad and "result_window win 40"
    // without one. The using declaration below keeps the base's other overloads callable, which
    // this override would otherwise hide.
    void ResultWindow(const std::string& result, bool watchAd, int soft, bool) override {
        events.push_back("result_window " + result + (watchAd ? " ad " : " ") + std::to_string(soft));
    }
    using QuietAnalytics::ResultWindow;

    /// The events that are not technical.
    std::vector<std::string> Flow() const {
        // Builds a new list in the original order, so a test can match the level's events exactly
        // without naming the technical steps between them.
        std::vector<std::string> flow;
        for (const auto& event : events)
            if (!event.starts_with("technical")) flow.push_back(event);
        return flow;
    }

    std::vector<std::string> events;

    BOOST_DESCRIBE_CLASS(FakeAnalytics, (QuietAnalytics), (), (), ())
};

// Remembers the level and nothing else: checkpoints are dropped on writing and read back as 0.
class FakeLevelProgress final : public Object, public ILevelProgressManager {
public:
    Velmora::DisposableActions::DisposableAction<int>& OnCurrentLevelChanged() override { return _changed; }
    int CurrentLevel() const override { return level; }
    // Levels start at 1, so 0 or a negative value is stored as 1. The change is not announced
    // through OnCurrentLevelChanged().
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
    // No car is ever owned here: Unlock() does nothing, and the locked count below is the full
    // total to match. Tests of winning or selecting a car need a fake that remembers.
    bool IsUnlocked(const std::string&, int) const override { return false; }
    void Unlock(const std::string&, int) override {}
    std::pair<std::string, int> GetSelected() const override { return {"CashChar", 0}; }
    void SetSelected(const std::string&, int) override {}
    float GetUnlockCarProgress() const override { return progress; }
    // Keeps the bar between 0 and 1, so 0.9 raised by 0.3 is stored as 1 and not as 1.2.
    void SetUnlockCarProgress(float value) override { progress = std::clamp(value, 0.f, 1.f); }
    int GetLockedCount(const std::string&, int total) const override { return total; }
    // A fixed id in place of a random one, so the car on offer is the same in each run.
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

// An offer that is inactive until a test says otherwise, with its activation popup still due.
class FakeFreePass final : public Object, public IFreePassManager {
public:
    // The four events share one action, so raising it also reaches those who listen for
    // deactivation, time or progress.
    Velmora::DisposableActions::DisposableAction<>& OnActivated() override { return activated; }
    bool IsActiveOffer() const override { return active; }
    bool NeedShowActivationPopup() const override { return due; }
    // Marking and restoring flip the same flag: after the popup was shown it is no longer due,
    // until it is restored.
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
    // Answers with the flag and leaves it set, so the window may begin again on the next try. A
    // test that wants it once clears due itself.
    bool TryBeginWindowShow(int) override { return due; }
    int GetRateThresholdForStoreRedirect() const override { return 5; }
    void MarkRated(int) override {}
    void MarkStoreRedirected() override {}

    bool due = false;
    // Counts the games the screens registered, so a test can tell one call from two.
    int played = 0;

    BOOST_DESCRIBE_CLASS(FakeRateUs, (Object, IRateUsManager), (), (), ())
};

using level_test::NoKeys;

class LevelScreensTest : public EngineTest {
protected:
    // The fakes are bound before Open() builds the screens that use them. Emptying the links first
    // leaves just the two set here.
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
        // Both links capture the fixture, so TearDown() empties them before the fixture goes.
        FlowLinks().showToast = [this](const std::string& text) { toasts.push_back(text); };
        FlowLinks().launchGame = [this] { launches++; };
    }
    void TearDown() override {
        FlowLinks() = {};
        // The run's singletons go before the engine does, so that the next test's engine makes them anew.
        if (auto data = Scenes::FindComponent<GameData>(Inactive::Include)) data->Owner().Destroy();
        if (auto timer = Scenes::FindComponent<Velmora::Ads::TimerManager>(Inactive::Include)) timer->Owner().Destroy();
        // Steps one frame after the destruction, while the engine is still there to carry it out.
        Step();
        EngineTest::TearDown();
    }

    /// The screens of a level with `passengerSteps` steps, ready for the first tap.
    void Open(int passengerSteps) {
        // The hud can be initialized only after Build() has filled in the screens. The short wait
        // lets the first frames pass before a test taps.
        SceneObject& canvas = Scenes::NewObject("Screens");
        canvas.Add<RectTransform>();
        screens = LevelScreens::Build(canvas, &cash);
        hud().Initialize(passengerSteps);
        StepSeconds(0.2f);
    }

    // Dereferenced unchecked, so it may be used only after Open(), like result().
    GameCanvasControl& hud() { return *screens.hud; }
    GameOverCanvasControl& result() { return *screens.result; }

    /// Presses and releases where the player sees `name`; what the finger hit first.
    std::string Tap(const std::string& name, bool release = true) {
        // The element must be visible: neither the search nor its centre is checked. The hits are
        // taken before the press, since the press itself may close or cover what was under the
        // finger. Without the release the finger stays down until ReleaseScreen(). An empty string
        // means that nothing was hit.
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
    // Puts the finger down in the middle column of the 540 wide screen and leaves it there;
    // ReleaseScreen() lifts it.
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
        // Two opposite corners are enough for elements that are moved, scaled or flipped, but not
        // for ones turned at an angle. A rectangle from (-50, -20) to (50, 20), placed at (100,
        // 200) and flipped on both axes, gives (150, 220) and (50, 180); sorting them by minimum
        // and maximum restores (50, 180) to (150, 220).
        const Vec3 a = element.WorldMatrix() * Vec4(own.min, 0, 1), b = element.WorldMatrix() * Vec4(own.max, 0, 1);
        return UiRect{glm::min(Vec2(a), Vec2(b)), glm::max(Vec2(a), Vec2(b))};
    }
    bool Visible(const std::string& nameOrText) { return UiSystem::Current().FindVisible(nameOrText) != nullptr; }
    std::string TextOf(const Ref<Label>& label) { return label->PlainText(); }
    /// Plays the level to its end: every step delivered, then the result screen's count-up.
    void Finish() {
        while (hud().NumberOfPeople < hud().TotalNumberOfPeopleThisLevel) hud().DetermineLevelOver();
        // Long enough for the count-up to end, so the buttons that follow it can be checked right
        // away.
        StepSeconds(4);
    }
    // Starts the crash by a direct call on the hud, with no car or collision involved, and waits
    // for what the screens show after it.
    void Crash() {
        hud().ActivateInstructionText();
        StepSeconds(2.5f);
    }

    // The fakes belong to the fixture and are only bound to the container, so a test can change
    // them at any time, even with the screens open.
    FakeAds ads;
    FakeAnalytics analytics;
    FakeLevelProgress progress;
    MemoryWallets wallets;
    FakeSkins skins;
    NoKeys keys;
    // The session manager is the real class, not a fake.
    GameplaySessionManager session;
    FakeRateUs rateUs;
    MemoryProgressManager saves;
    FakeFreePass freePass;
    Velmora::Currency::CurrencyConfig cash;
    LevelScreens::Built screens;
    // Filled by the showToast link, in the order in which the toasts were asked for.
    std::vector<std::string> toasts;
    // Counts the requests to start a level; the link does nothing more, so the screens stay open
    // for checking.
    int launches = 0;
};

}  // namespace level_screens_test
