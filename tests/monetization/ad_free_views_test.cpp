#include "ad_test_doubles.h"
#include "common/events/observable_extensions.h"
#include "engine/scene/scene_object.h"
#include "monetization/ads/ad_free_view_switcher.h"
#include "monetization/ads/reward_button_cooldown.h"
#include "services/time/time_manager.h"
#include "support/engine_test.h"

using namespace Velmora;

namespace {

/// A game clock the test moves by hand; each move ticks a second.
class HandClock final : public Object, public Time::ITimeManager {
public:
    DisposableActions::DisposableAction<bool>& OnPauseEvent() override { return _pause; }
    DisposableActions::DisposableAction<>& OnExitEvent() override { return _other; }
    DisposableActions::DisposableAction<>& SecondTickAction() override { return _second; }
    DisposableActions::DisposableAction<>& MinuteTickAction() override { return _other; }
    DisposableActions::DisposableAction<>& HourTickAction() override { return _other; }
    DisposableActions::DisposableAction<>& DayTickAction() override { return _other; }
    DisposableActions::DisposableAction<>& NewDayAction() override { return _other; }
    bool IsTimeValidate() const override { return true; }
    bool IsTimeOnline() const override { return false; }
    DateTime CurrentDateTime() const override { return now + shift; }
    DateTime LastQuitDateTime() const override { return now; }
    TimeSpan Shift() const override { return shift; }
    TimeSpan TimeToMidnight() const override { return {}; }
    float GlobalGameTime() const override { return 0; }
    Time::BaseGetDateTime* DateTimeType() const override { return nullptr; }
    DateTime UnshiftedDateTime() const override { return now; }
    double SecondsOffline() const override { return 0; }
    double TimeInLastPause() const override { return 0; }
    std::string TimeProvider() const override { return "Local"; }
    void SetShift(TimeSpan value) override { shift = value; }
    void Reset() override { shift = {}; }
    void ResetShift() override { shift = {}; }

    void Advance(double seconds) {
        now += TimeSpan::FromSeconds(seconds);
        _second.Invoke();
    }

    DateTime now{DateTime(638000000000000000)};
    TimeSpan shift;

private:
    DisposableActions::DisposableAction<bool> _pause;
    DisposableActions::DisposableAction<> _second, _other;
};

class AdFreeViewsTest : public EngineTest {
protected:
    void SetUp() override {
        Engine::Services().BindInstance(clock);
        Engine::Services().BindInstance(mode);
    }

    /// Components take their services from the engine's container as they are added.
    template <class T>
    T& Build(SceneObject& object) {
        object.SetActive(false);
        return object.Add<T>();
    }

    std::shared_ptr<HandClock> clock = std::make_shared<HandClock>();
    std::shared_ptr<FakeAdFreeMode> mode = std::make_shared<FakeAdFreeMode>();
};

}  // namespace

TEST_F(AdFreeViewsTest, ARewardButtonRestsForItsCooldownOnTheGameClockAndSaysOnceWhenItEnds) {
    SceneObject& button = Scenes::NewObject("Free cash");
    auto& cooldown = Build<Ads::RewardButtonCooldown>(button);
    cooldown.cooldownSeconds = 60;
    button.SetActive(true);
    int finished = 0;
    auto listening = DisposableActions::AddListener(cooldown.CooldownFinished(), [&] { finished++; });
    EXPECT_TRUE(cooldown.IsReady());
    cooldown.StartCooldown();
    clock->Advance(59);
    EXPECT_FALSE(cooldown.IsReady());
    EXPECT_EQ(finished, 0);
    clock->Advance(1);
    EXPECT_TRUE(cooldown.IsReady());
    clock->Advance(1);
    EXPECT_EQ(finished, 1);

    // The clock's shift moves the end with it, and a hidden button hears no ticks.
    cooldown.StartCooldown();
    clock->SetShift(TimeSpan::FromSeconds(120));
    EXPECT_TRUE(cooldown.IsReady());
    button.SetActive(false);
    clock->Advance(1);
    EXPECT_EQ(finished, 1);
    button.SetActive(true);
    clock->Advance(1);
    EXPECT_EQ(finished, 2);
}

TEST_F(AdFreeViewsTest, AdOnlyPartsAreHiddenInTheAdFreeModeEachTimeTheScreenShows) {
    SceneObject& screen = Scenes::NewObject("Result screen");
    SceneObject& watch = screen.AddChild("Watch ad");
    auto& switcher = Build<Ads::AdFreeViewSwitcher>(screen);
    switcher.hiddenInAdFreeObjects = {watch};
    screen.SetActive(true);
    EXPECT_TRUE(watch.ActiveSelf());
    mode->Set(true);
    EXPECT_TRUE(watch.ActiveSelf()) << "a change while shown waits for the next showing";
    screen.SetActive(false);
    screen.SetActive(true);
    EXPECT_FALSE(watch.ActiveSelf());
}
