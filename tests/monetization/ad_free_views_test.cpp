/*
 * Checks two components that react to time and to the ad-free mode: a cooldown on a reward button,
 * and a switcher that hides ad-only parts. Both read their state from a clock and a mode that the
 * tests set by hand, so no real time passes.
 */
#include "ad_test_doubles.h"
#include "common/events/observable_extensions.h"
#include "engine/scene/scene_object.h"
#include "monetization/ads/ad_free_view_switcher.h"
#include "monetization/ads/reward_button_cooldown.h"
#include "services/time/time_manager.h"
#include "support/engine_test.h"
#include "support/hand_clock.h"

using namespace Velmora;

namespace {

class AdFreeViewsTest : public EngineTest {
protected:
    void SetUp() override {
        Engine::Services().BindInstance(clock);
        Engine::Services().BindInstance(mode);
    }

    /// Components take their services from the engine's container as they are added.
    template <class T>
    T& Build(SceneObject& object) {
        // Returns with the object still off, so the caller can set the component's fields before
        // switching it on.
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
    // At 59 of 60 seconds the button still rests. The next tick adds the last second, and the one
    // after it shows that the end is not announced again.
    clock->Tick(59);
    EXPECT_FALSE(cooldown.IsReady());
    EXPECT_EQ(finished, 0);
    clock->Tick();
    EXPECT_TRUE(cooldown.IsReady());
    clock->Tick();
    EXPECT_EQ(finished, 1);

    // The clock's shift moves the end with it, and a hidden button hears no ticks.
    cooldown.StartCooldown();
    button.SetActive(false);
    // A shift of 120 seconds passes the 60-second end. Readiness follows from the clock at once,
    // but the event waits for a tick that arrives while the button is shown.
    clock->SetShift(TimeSpan::FromSeconds(120));
    EXPECT_TRUE(cooldown.IsReady());
    clock->Tick();
    EXPECT_EQ(finished, 1);
    button.SetActive(true);
    clock->Tick();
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
    // Switching the screen off and on again counts as a new showing, and that is when the mode is
    // read.
    screen.SetActive(false);
    screen.SetActive(true);
    EXPECT_FALSE(watch.ActiveSelf());
}
