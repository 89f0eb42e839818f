// The bonus crossing on the running game: it comes between level 7, won, and level 8, and goes back to level 8 when
// it is won or lost.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "content/turn_left/crossing_watch.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "engine/path/path.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "flow/level/game_canvas_control.h"
#include "flow/level/game_over_canvas_control.h"
#include "gameplay/car/car_config.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/level/game_loader.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/level_progress_interfaces.h"
#include "gameplay/turn_left/car_path_pair.h"
#include "gameplay/turn_left/turn_left_driver.h"
#include "gameplay/turn_left/turn_left_level_manager.h"
#include "gameplay/turn_left/turn_left_progress_manager.h"
#include "gameplay/turn_left/turn_left_segment.h"
#include "platform/ads/ad_card.h"
#include "play/game_launch.h"
#include "services/configs/config_provider.h"

namespace {

using Velmora::UnitsExtensions::GameUnit;

// Each test calls WinLevelSevenAndGoOn first: Crossing() and Driver() dereference the crossing's
// manager, which is there only once that scene has loaded. After that the helpers act on whichever
// car is current. An ASSERT inside a helper ends only that helper, so the test body goes on after
// it with the failure recorded.
class TurnLeftPlayTest : public GameLaunchTest {
protected:
    /// A device that was at level 7 in an older build, with no ads to sit through unless a test wants them.
    void SetUp() override {
        // Both streams are temporaries that close at the end of their statement, so the files are
        // complete on disk before Launch reads the folder.
        std::ofstream(folder.Path() / "preferences.json") << R"({"CurrentLevel": 7})";
        std::ofstream(folder.Path() / "platform.json") << (WithAds() ? R"({"ads": "fill"})" : R"({"ads": "none"})");
        Launch();
    }
    // SetUp calls this after construction has finished, so an override in a derived fixture takes
    // effect; a call from the constructor would not reach it.
    virtual bool WithAds() const { return false; }
    /// Sits through the ad card on screen to its end and closes it.
    void WatchAd() {
        Ref<AdCard> card;
        // The assignment inside the condition is intended: it keeps the card that ended the wait,
        // for the lines below.
        ASSERT_TRUE(StepUntil([&] { return bool(card = Scenes::FindComponent<AdCard>()); }, 5)) << "an ad is shown";
        ASSERT_TRUE(StepUntil([&] { return card->SecondsLeft() <= 0; }, 10));
        card->Close();
        Step(2);
    }
    // Finds the pair by comparing car pointers. It returns null when no pair holds the car, which
    // the callers assert before they use the route.
    static Ref<CarPathPair> PairOf(GameUnit* car) {
        for (const Ref<CarPathPair>& each : Crossing().Segment()->_carPathPairs)
            if (each->_car.Get() == car) return each;
        return nullptr;
    }
    /// Sends the current car just as a traffic car at full speed is about to be where it will be.
    void SendIntoTraffic() {
        Ref<CarPathPair> pair = PairOf(Driver().CurrentCar());
        ASSERT_TRUE(pair);
        const auto& config = Service<Velmora::Configs::IConfigProvider>().Get<CarConfig>();
        ASSERT_TRUE(StepUntil(
            [&] {
                auto [apart, when] = turn_left_test::CrossingWatch::Closest(
                    pair->route->Vertices(), 34, config.MovementSpeed, config.MaxSpeed, true);
                // Passes when the predicted closest approach is under 1 and falls between 0.8 and
                // 1.5. An approach of 0.6 at 1.1 is taken, while the same approach at 0.5 is too
                // soon and at 2 too late, so the wait goes on.
                return apart < 1 && when > 0.8f && when < 1.5f;
            },
            30));
        Touch(0.4f);
    }

    // Turns the seconds into a budget of frames at 60 a second, so 5 allows 300 steps. The
    // condition is tested before each step and once more after the loop, so success on the very
    // last step still counts. It is evaluated again after it has first held, so it must give the
    // same answer twice in a row.
    bool StepUntil(const std::function<bool()>& condition, float seconds) {
        for (int frames = int(seconds * 60); !condition() && frames > 0; frames--) Step();
        return condition();
    }
    // Gives an empty string while there is no result screen, no label, or the label is inactive.
    // Tests can therefore poll it from the start, and a text left on a hidden label is not taken
    // for a result.
    static std::string StatusText() {
        Ref<GameOverCanvasControl> result = GameOverCanvasControl::Instance();
        return result && result->levelStatusText && result->levelStatusText->Owner().ActiveInHierarchy()
                   ? result->levelStatusText->Text()
                   : std::string();
    }

    /// Level 7 is won, and its result screen's next button leads on.
    void WinLevelSevenAndGoOn() {
        ASSERT_TRUE(StepUntil([] { return LevelManager::Instance() && GameCanvasControl::Instance(); }, 20));
        ASSERT_EQ(Service<ILevelProgressManager>().CurrentLevel(), 7);
        Step(30);
        // The level is not driven: the win is reported straight to the canvas, which then has to
        // bring up the result screen by itself.
        GameCanvasControl::Instance()->HandleLevelComplete();
        ASSERT_TRUE(StepUntil([] { return StatusText() == "COMPLETED"; }, 10));
        GameOverCanvasControl::Instance()->Restart();
        // The scene change takes an unknown number of frames, so the wait is for the crossing's
        // manager to exist and not for a fixed time.
        ASSERT_TRUE(StepUntil([] { return bool(TurnLeftLevelManager::Instance()); }, 10));
        ASSERT_TRUE(GameLoader::Instance()->IsTurnLeft());
        Step(30);
    }
    static TurnLeftLevelManager& Crossing() { return *TurnLeftLevelManager::Instance(); }
    static TurnLeftDriver& Driver() { return *Crossing().Driver(); }
    void Touch(float seconds) {
        GameCanvasControl::Instance()->OnPinterDown();
        // The touch is held for whole frames: 0.4 seconds make 24 of them between the press and
        // the release.
        Step(int(seconds * 60));
        GameCanvasControl::Instance()->OnPointerUp();
    }
    /// Waits for a gap in the traffic across the current car's way, as a careful player does, then sends the car.
    void SendThrough() {
        // Kept from before the touch, because the end of this helper is recognised by CurrentCar
        // no longer being this car.
        GameUnit* car = Driver().CurrentCar();
        Ref<CarPathPair> pair = PairOf(car);
        ASSERT_TRUE(pair);
        const auto& config = Service<Velmora::Configs::IConfigProvider>().Get<CarConfig>();
        ASSERT_TRUE(StepUntil(
            [&] {
                // A revived car goes on from where it stands.
                const VertexPath& route = pair->route->Vertices();
                const float from = route.ClosestDistance(car->Owner().Position());
                // The second argument stays 34 until the car stands more than 24 along its route.
                // A revived car at 30 gives 40 instead, so the value is always at least 10 beyond
                // the car. Only a gap of more than 4.5 lets the car go, whereas SendIntoTraffic
                // looks for less than 1.
                return turn_left_test::CrossingWatch::Closest(route, std::max(34.f, from + 10), config.MovementSpeed,
                                                              config.MaxSpeed, false, 3, from)
                           .first > 4.5f;
            },
            30))
            << "a gap comes";
        Touch(0.4f);
        ASSERT_TRUE(StepUntil([&] { return Driver().CurrentCar() != car; }, 15));
    }
    // Reads the whole save file of the guest. A file that does not exist gives an empty string, so
    // a missing save shows up as a failed match in the test.
    std::string Saved(const std::string& key) const {
        std::ifstream file(folder.Path() / "Saves.Guest.Guest" / (key + ".json"));
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
};

TEST_F(TurnLeftPlayTest, AWonCrossingPaysItsRewardAndLevelEightFollows) {
    WinLevelSevenAndGoOn();
    const int cars = Crossing().Segment()->TotalCarsAmount;
    ASSERT_GE(cars, 4);
    // Each call waits until the current car has changed, so the next one starts with a new car,
    // and the loop sends every car of the segment exactly once.
    for (int car = 0; car < cars; car++) SendThrough();
    ASSERT_TRUE(StepUntil([] { return StatusText() == "COMPLETED"; }, 5));
    EXPECT_EQ(GameOverCanvasControl::Instance()->levelNumberText->Text(), "LEVEL");
    EXPECT_EQ(GameOverCanvasControl::Instance()->cashEarnedInThisLevel, 100);
    auto& turnLeft = Service<Game::ITurnLeftProgressManager>();
    // The two values differ in kind: the first is the number of the level the crossing followed,
    // here 7, and the second counts crossings won, here one.
    EXPECT_EQ(turnLeft.CompletedTurnLeftLevel(), 7);
    EXPECT_EQ(turnLeft.CompletedTurnLeftLevelNum(), 1);
    // A few frames for the changed progress to be written before the file is read.
    Step(5);
    EXPECT_THAT(Saved("TurnLeftProgress"), testing::HasSubstr("\"CompletedTurnLeftLevelNum\":1"));

    GameOverCanvasControl::Instance()->Restart();
    ASSERT_TRUE(StepUntil([] { return LevelManager::Instance() && LevelManager::Instance()->assigningDone; }, 10));
    EXPECT_FALSE(GameLoader::Instance()->IsTurnLeft());
    EXPECT_EQ(LevelManager::Instance()->currentLevelNumber, 8) << "the crossing is not offered again";
}

TEST_F(TurnLeftPlayTest, ACarSentIntoTheTrafficWithOneCarThroughFailsTheCrossingAndLevelEightFollows) {
    WinLevelSevenAndGoOn();
    SendThrough();
    // Taken before the crash, so that the wait below watches this very car whatever becomes
    // current afterwards.
    GameUnit* car = Driver().CurrentCar();
    SendIntoTraffic();
    ASSERT_TRUE(StepUntil([&] { return car->GetAbility<DeathAbility>()->IsDeath; }, 5));
    ASSERT_TRUE(StepUntil([] { return StatusText() == "FAILED"; }, 5)) << "no revive with one car through";
    EXPECT_EQ(GameOverCanvasControl::Instance()->levelNumberText->Text(), "LEVEL");
    EXPECT_EQ(Service<Game::ITurnLeftProgressManager>().CompletedTurnLeftLevelNum(), 0);

    GameOverCanvasControl::Instance()->Restart();
    ASSERT_TRUE(StepUntil([] { return LevelManager::Instance() && LevelManager::Instance()->assigningDone; }, 10));
    EXPECT_EQ(LevelManager::Instance()->currentLevelNumber, 8);
}

TEST_F(TurnLeftPlayTest, TheDriversCarefulPlayerWaitsForGapsInTheTrafficAndGetsEveryCarThrough) {
    WinLevelSevenAndGoOn();
    ::Driver driver(*engine, *clock);
    // The driver plays the whole crossing inside this one call and answers when it is over. The
    // type is written with leading colons because the fixture's own Driver() hides the class of
    // that name.
    const ::Driver::Json answer = driver.Handle("drive careful");
    ASSERT_EQ(answer["result"], "won") << answer;
    const int cars = Crossing().Segment()->TotalCarsAmount;
    // Progress reads as cars through over cars in total, so a segment of five cars has to end at
    // 5/5.
    EXPECT_EQ(Crossing().GetProgress(), fmt::format("{}/{}", cars, cars));
    EXPECT_EQ(Service<Game::ITurnLeftProgressManager>().CompletedTurnLeftLevelNum(), 1);
}

// Runs the same start with ads that fill, since SetUp picks the ad setting through WithAds.
class TurnLeftReviveTest : public TurnLeftPlayTest {
protected:
    bool WithAds() const override { return true; }
};

TEST_F(TurnLeftReviveTest, ACrashAfterTwoCarsIsRevivedByAnAdAndTheCrossingIsWon) {
    WinLevelSevenAndGoOn();
    // An ad may already lie over the crossing when it opens. It has to be closed before the first
    // car is sent, but its absence is no failure.
    if (Scenes::FindComponent<AdCard>()) WatchAd();
    SendThrough();
    SendThrough();
    GameUnit* third = Driver().CurrentCar();
    SendIntoTraffic();
    ASSERT_TRUE(StepUntil([&] { return third->GetAbility<DeathAbility>()->IsDeath; }, 5));
    ASSERT_TRUE(StepUntil([] { return StatusText() == "CONTINUE?"; }, 5)) << "two cars through: a revive is offered";

    EXPECT_FALSE(GameOverCanvasControl::Instance()->CarHitSpawners.empty()) << "the lane that hit it is listed";
    GameOverCanvasControl::Instance()->OnContinuePressed();
    WatchAd();
    ASSERT_TRUE(StepUntil([&] { return !third->GetAbility<DeathAbility>()->IsDeath; }, 5)) << "the car is back";
    // The revive brings back the same car and leaves it current, so the next SendThrough carries
    // on with it from where it stands.
    EXPECT_EQ(Driver().CurrentCar(), third);

    // Counting starts at 2 because two cars are already through and the revived one is still to
    // go: with five cars this makes three sends.
    for (int car = 2; car < Crossing().Segment()->TotalCarsAmount; car++) SendThrough();
    ASSERT_TRUE(StepUntil([] { return StatusText() == "COMPLETED"; }, 5));
    EXPECT_EQ(Service<Game::ITurnLeftProgressManager>().CompletedTurnLeftLevelNum(), 1);
}

}  // namespace
