// The bonus crossing as the game lays it out, played through its controller and the heads-up display's touch.
#include <gmock/gmock.h>
#include "engine/core/screen.h"

#include "content/turn_left/crossing_watch.h"
#include "content/turn_left/turn_left_levels.h"
#include "engine/path/path.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "gameplay/car/car_config.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/level/level_fixture.h"
#include "gameplay/people/game_data.h"
#include "gameplay/traffic/register_traffic_types.h"
#include "gameplay/turn_left/car_path_pair.h"
#include "gameplay/turn_left/register_turn_left_types.h"
#include "gameplay/turn_left/trajectory_drawer.h"
#include "gameplay/turn_left/turn_left_car_ability.h"
#include "gameplay/turn_left/turn_left_driver.h"
#include "gameplay/turn_left/turn_left_level_data.h"
#include "gameplay/turn_left/turn_left_level_manager.h"
#include "gameplay/turn_left/turn_left_loader.h"
#include "gameplay/turn_left/turn_left_progress_manager.h"
#include "gameplay/turn_left/turn_left_segment.h"

namespace {

using Velmora::UnitsExtensions::GameUnit;

// Lays out a crossing on top of the level fixture and offers two ways to work with it: Touch goes
// through the display's pointer handlers, while Closest and WatchUntil judge the traffic before a
// car is sent. Play comes first in a test, because it creates the camera and the display that the
// other helpers reach for.
class TurnLeftCrossingTest : public level_test::LevelTest {
protected:
    TurnLeftCrossingTest() {
        GameplayTraffic::RegisterTypes();
        GameplayTurnLeft::RegisterTypes();
        // The binding has to exist before the manager can be resolved below.
        engine.Services().Bind<Game::TurnLeftProgressManager>();
        engine.Start();
        turnLeft = &engine.Services().Resolve<Game::TurnLeftProgressManager>();
        turnLeft->Initialize().Result();
        // The payment test relies on this number: a crossing won at level 8 is recorded as level
        // 7.
        progress->level = 8;
    }

    /// A crossing (the first designed one unless told), with its controller, its driver and a heads-up display.
    TurnLeftLevelManager& Play(std::shared_ptr<const TurnLeftLevelData> data = nullptr) {
        SceneObject& loaderObject = Scenes::NewObject("GameLoader");
        // Kept inactive until its config is set, so that the loader does not wake with an empty
        // field. The level object below is built the same way.
        loaderObject.SetActive(false);
        auto& loader = loaderObject.Add<TurnLeftLoader>();
        loader.turnLeftLevelsConfig = content::turn_left::TurnLeftLevels();
        loaderObject.SetActive(true);
        // The choice goes in through the loader, before the level object wakes, because nothing
        // here hands the data to the level directly.
        loader.SelectTurnLeftLevel(data ? data : loader.turnLeftLevelsConfig->TurnLeftLevelData[0]);

        SceneObject& eye = Scenes::NewObject("Camera");
        camera = &eye.Add<Camera>();
        SceneObject& object = Scenes::NewObject("Turn-left level");
        object.SetActive(false);
        auto& level = object.Add<TurnLeftLevelManager>();
        // A bare display: just the control that takes the touches and a progress bar for it to
        // refer to.
        level._canvasesPrefab = Template("HUD", [](SceneObject& root) {
            root.Add<GameCanvasControl>().progressBar = root.AddChild("Progress").Add<ProgressBarControl>();
        });
        level._camera = camera;
        level.currencyConfig = &carServices.configs->cash;
        level._turnLeftDriver = object.AddChild("Driver").Add<TurnLeftDriver>();
        level._turnLeftDriver->_activateNextCarDelay = 1;
        object.SetActive(true);
        // Tests read the segment and the current car as soon as this returns, so the level gets
        // half a second to set itself up.
        StepSeconds(0.5f);
        return level;
    }

    /// Switches the crossing's traffic off, for what does not depend on it.
    static void Quiet(TurnLeftLevelManager& level) {
        // Goes by the start of the name among the segment's direct children. A lane under another
        // name would keep its traffic running and could wreck cars in tests that count on an empty
        // road.
        for (SceneObject* child : level.Segment()->Owner().Children())
            if (child->Name().starts_with("Traffic lane")) child->SetActive(false);
    }
    /// How near the traffic comes to the current car if it is sent now, and when.
    std::pair<float, float> Closest(TurnLeftLevelManager& level, bool cruisingOnly = false) {
        // Looks at the route from its start up to 34 along it and 3 seconds ahead, so the answer
        // fits a car that has not set off yet. The config's MovementSpeed serves as the
        // acceleration.
        CarPathPair& pair = PairOf(level, Driver(level).CurrentCar());
        const CarConfig& config = carServices.configs->car;
        return turn_left_test::CrossingWatch::Closest(pair.route->Vertices(), 34, config.MovementSpeed, config.MaxSpeed,
                                                      cruisingOnly, 3, 0, onlyInSight ? camera : nullptr);
    }
    /// Watches the traffic until `ready` holds.
    bool WatchUntil(TurnLeftLevelManager& level, const std::function<bool(std::pair<float, float>)>& ready,
                    bool cruisingOnly = false, float seconds = 30) {
        // Counts frames at 60 a second, so 30 seconds are 1800 steps. The first three are stepped
        // but not judged. Nothing is stepped between a match and the return, so a touch right
        // after it acts on the very traffic that was judged.
        for (int frame = 0; frame < int(seconds * 60); frame++) {
            Step();
            if (frame > 2 && ready(Closest(level, cruisingOnly))) return true;
        }
        return false;
    }

    // Dereferences the one instance, so Play must have created the display.
    static GameCanvasControl& Hud() { return *GameCanvasControl::Instance(); }
    static TurnLeftDriver& Driver(TurnLeftLevelManager& level) { return *level.Driver(); }
    // Finds the pair by the car's identity. An unknown car throws, which ends the test at the
    // cause instead of letting it go on with a wrong route.
    static CarPathPair& PairOf(TurnLeftLevelManager& level, GameUnit* car) {
        for (const Ref<CarPathPair>& pair : level.Segment()->_carPathPairs)
            if (pair->_car.Get() == car) return *pair;
        throw std::runtime_error("no pair has that car");
    }

    /// A touch of `seconds`.
    void Touch(float seconds = 0.05f) {
        // The steps between down and up are what make the touch last: the default 0.05 seconds is
        // three frames at 60 a second.
        Hud().OnPinterDown();
        StepSeconds(seconds);
        Hud().OnPointerUp();
    }
    /// Sends the current car and waits for the next one, or the end.
    void SendThrough(TurnLeftLevelManager& level) {
        // Waits for the current car to change, which also happens after the last one. The level
        // must have had its starting tap already. A failed ASSERT leaves only this helper, so the
        // calling test runs on.
        GameUnit* car = Driver(level).CurrentCar();
        Touch(0.3f);
        ASSERT_TRUE(StepUntil([&] { return Driver(level).CurrentCar() != car; }, 15));
    }
    /// A traffic car standing on the current car's way, `ahead` along its route.
    SceneObject& Blocker(TurnLeftLevelManager& level, float ahead) {
        CarPathPair& pair = PairOf(level, Driver(level).CurrentCar());
        SceneObject& blocker = Scenes::NewObject("Traffic car");
        // Position and rotation both come from the route, so the box lies lengthwise along it: at
        // 11 ahead on a straight stretch, its length of 4 covers 9 to 13.
        blocker.SetPosition(pair.route->Vertices().PointAtDistance(ahead));
        blocker.SetRotation(pair.route->Vertices().RotationAtDistance(ahead));
        blocker.SetTag("EnemyCar");
        auto& body = blocker.Add<Rigidbody>();
        body.SetMass(100);
        // Without gravity it stays at the route's height, whatever lies under it.
        body.SetUseGravity(false);
        auto& box = blocker.Add<Collider>();
        box.SetSize({2, 1.5f, 4});
        // A height of 1.5 around a centre at 0.9 reaches from 0.15 to 1.65, so the box does not
        // touch the road.
        box.SetCenter({0, 0.9f, 0});
        return blocker;
    }

    Game::TurnLeftProgressManager* turnLeft = nullptr;
    Camera* camera = nullptr;
    /// Whether the watch knows only of the traffic the camera shows.
    bool onlyInSight = false;
};

TEST_F(TurnLeftCrossingTest, StandsInTheStreetsOfTheCityOfTheLevelItComesBetween) {
    // Level 13 is London's first; the fixture's default level lies in Egypt.
    progress->level = 13;
    TurnLeftLevelManager& level = Play();
    // Gathers every set of streets instead of stopping at the first, so that a second city laid
    // beside the right one fails the test too.
    std::vector<std::string> streets;
    for (SceneObject* child : level.Segment()->Owner().Children())
        if (child->Name().starts_with("Streets of")) {
            streets.push_back(child->Name());
            EXPECT_TRUE(child->FindDescendant("Crossroads")) << "the road is laid";
            EXPECT_GT(child->ChildCount(), 6) << "houses stand round it";
        }
    EXPECT_THAT(streets, testing::ElementsAre("Streets of London"));
}

TEST_F(TurnLeftCrossingTest, SendsEachCarOnOneTouchAndPaysOnceTheLastIsThrough) {
    TurnLeftLevelManager& level = Play();
    Quiet(level);
    TurnLeftSegment& segment = *level.Segment();
    ASSERT_EQ(segment.TotalCarsAmount, 4);
    GameUnit* first = Driver(level).CurrentCar();
    ASSERT_TRUE(first);
    const Vec3 waiting = first->Owner().Position();
    EXPECT_TRUE(PairOf(level, first)._trajectoryDrawer->Owner().ActiveSelf()) << "the first car shows its way";

    // The first tap starts the level; a touch that ends within a quarter of a second of it sends nothing.
    Touch(0.05f);
    StepSeconds(0.5f);
    EXPECT_FALSE(Driver(level).IsCarMoving());
    // Compared exactly, since a car that was not sent must not have moved at all.
    EXPECT_EQ(first->Owner().Position(), waiting);

    // The same short touch as before, but more than half a second after the starting tap, so now
    // it counts.
    Touch(0.05f);
    StepSeconds(0.5f);
    EXPECT_TRUE(Driver(level).IsCarMoving()) << "one touch sends the car";
    EXPECT_GT(glm::distance(first->Owner().Position(), waiting), 1) << "and it drives on with the finger up";
    EXPECT_FALSE(first->GetAbility<TurnLeftCarAbility>()->activeArrowObject->ActiveSelf());

    ASSERT_TRUE(StepUntil([&] { return Driver(level).CurrentCar() != first; }, 15));
    EXPECT_EQ(level.GetProgress(), "1/4");
    // Read as soon as the current car changes, because the offset is relative: the camera must end
    // at this position plus the first offset.
    const Vec3 eye = camera->Owner().Position();
    StepSeconds(1.1f);
    EXPECT_NEAR(glm::distance(camera->Owner().Position(), eye + segment.CameraOffsets[0]), 0, 0.01f)
        << "the camera glides on to the next car";
    EXPECT_TRUE(StepUntil([&] { return !first->Owner().ActiveSelf(); }, 10))
        << "a car through the crossing drives itself out and goes";

    // The first car is already through, so three more make four.
    for (int car = 1; car < 4; car++) SendThrough(level);
    EXPECT_EQ(level.GetProgress(), "4/4");
    EXPECT_EQ(carServices.wallet->total, 100) << "the first crossing won pays 100";
    // One less than the level of 8 set by the fixture.
    EXPECT_EQ(turnLeft->CompletedTurnLeftLevel(), 7);
    EXPECT_EQ(turnLeft->CompletedTurnLeftLevelNum(), 1);
    EXPECT_EQ(turnLeft->TemporaryCompletedLevelsCount(), 0);
}

TEST_F(TurnLeftCrossingTest, AHeavyHitWrecksTheCarAndAReviveAfterTwoCarsSendsItAgainFromWhereItStopped) {
    TurnLeftLevelManager& level = Play();
    Quiet(level);
    Touch();
    // Lets the quarter of a second after the starting tap run out, so that the next touch sends a
    // car.
    StepSeconds(0.3f);
    SendThrough(level);
    SendThrough(level);
    EXPECT_TRUE(level.CanRevive()) << "two cars are through";

    GameUnit* third = Driver(level).CurrentCar();
    // Placed before the car is sent, so that it meets the box at speed.
    SceneObject& blocker = Blocker(level, 11);
    Touch();
    ASSERT_TRUE(StepUntil([&] { return third->GetAbility<DeathAbility>()->IsDeath; }, 5));
    EXPECT_TRUE(Hud().gameOver) << "a wreck ends the level";
    EXPECT_FALSE(Driver(level).CanCarControl());

    // Cleared away before the revive, or the car would meet the same obstacle again.
    blocker.Destroy();
    StepSeconds(1);
    level.Resurrect();
    Step();
    EXPECT_FALSE(third->GetAbility<DeathAbility>()->IsDeath);
    EXPECT_TRUE(third->GetAbility<TurnLeftCarAbility>()->activeArrowObject->ActiveSelf());
    CarPathPair& pair = PairOf(level, third);
    const Vec3 at = third->Owner().Position();
    EXPECT_LT(glm::distance(pair.route->Vertices().ClosestPoint(at), at), 0.5f) << "back on its route";
    // A distance of more than 1 along the route shows that the car was not put back at the start.
    EXPECT_GT(pair.route->Vertices().ClosestDistance(third->Owner().Position()), 1) << "where it stopped";

    Touch();
    StepSeconds(0.3f);
    SendThrough(level);
    // The wreck cost nothing already won: the two cars from before still count, and the revived
    // one makes three.
    EXPECT_EQ(level.GetProgress(), "3/4");
}

TEST_F(TurnLeftCrossingTest, OffersNoReviveWhenFewerThanTwoCarsAreThrough) {
    TurnLeftLevelManager& level = Play();
    Quiet(level);
    Touch();
    StepSeconds(0.3f);
    // One car through is the closest case below the two that a revive asks for.
    SendThrough(level);
    GameUnit* second = Driver(level).CurrentCar();
    Blocker(level, 11);
    Touch();
    ASSERT_TRUE(StepUntil([&] { return second->GetAbility<DeathAbility>()->IsDeath; }, 5));
    EXPECT_FALSE(level.CanRevive());
    EXPECT_EQ(carServices.wallet->total, 0);
}

TEST_F(TurnLeftCrossingTest, LeavesTheRevealOfANewCityToThatCitysFirstLevel) {
    // Set before Play and checked right after it, as the level must not use up the flag while it
    // sets itself up.
    GameData::Instance()->NewCityUnlocked = true;
    TurnLeftLevelManager& level = Play();
    EXPECT_TRUE(GameData::Instance()->NewCityUnlocked);
    Quiet(level);
    Touch();
    StepSeconds(0.3f);
    SendThrough(level);
    EXPECT_EQ(level.GetProgress(), "1/4") << "and the crossing plays as ever";
}

// The bounds pick a sure hit: a traffic car less than 1 away, between 0.8 and 1.5 seconds after
// the start. Only cars at full speed count, because the forecast assumes lane speed and a braking
// car would not be where it says.
TEST_F(TurnLeftCrossingTest, TrafficComesAcrossTheWayFromOutOfSightAndACarSentIntoItIsWrecked) {
    TurnLeftLevelManager& level = Play();
    // Gives the lanes time to bring their cars onto the road before they are counted.
    StepSeconds(4);
    int running = 0;
    // Running adds 1 for each car on the move and 0 for the others.
    for (const Ref<EnemyCarControl>& car : Scenes::FindComponents<EnemyCarControl>()) running += car->Running;
    EXPECT_GE(running, 4) << "every lane has its cars on the road";

    Touch();
    GameUnit* first = Driver(level).CurrentCar();
    // Sent just as a traffic car is about to be where the car will be.
    ASSERT_TRUE(WatchUntil(
        level, [](auto closest) { return closest.first < 1 && closest.second > 0.8f && closest.second < 1.5f; }, true));
    Touch(0.3f);
    // Four seconds leave room beyond the latest forecast hit at 1.5.
    EXPECT_TRUE(StepUntil([&] { return first->GetAbility<DeathAbility>()->IsDeath; }, 4)) << "it is hit";
    EXPECT_TRUE(Hud().gameOver);
}

TEST_F(TurnLeftCrossingTest, AWatchfulPlayerGetsEveryCarThroughTheTraffic) {
    TurnLeftLevelManager& level = Play();
    Touch();
    for (int car = 0; car < level.Segment()->TotalCarsAmount; car++) {
        GameUnit* current = Driver(level).CurrentCar();
        // Watches anew for each car, since each has a route of its own. Braking cars count here as
        // if at full speed, so a gap holds even if they pull away.
        ASSERT_TRUE(WatchUntil(level, [](auto closest) { return closest.first > 4.5f; })) << "a gap comes, car " << car;
        Touch(0.3f);
        // A wrecked or stuck car stays the current one, so it shows up here as a timeout; the
        // message tells the two apart.
        ASSERT_TRUE(StepUntil([&] { return Driver(level).CurrentCar() != current; }, 15))
            << "car " << car << " moving " << Driver(level).IsCarMoving() << " dead "
            << current->GetAbility<DeathAbility>()->IsDeath << " at " << current->Owner().Position().x << ", "
            << current->Owner().Position().z << " control " << Driver(level).CanCarControl();
        EXPECT_FALSE(current->GetAbility<DeathAbility>()->IsDeath) << "car " << car;
    }
    EXPECT_EQ(level.GetProgress(), "4/4");
    EXPECT_EQ(carServices.wallet->total, 100);
}

/// Each crossing of the game, designed and endless, by its place in the designed list and then the endless pool.
class EveryCrossingTest : public TurnLeftCrossingTest, public testing::WithParamInterface<int> {
protected:
    // Indices run on from the designed list into the endless one: with 4 designed crossings, index
    // 5 would be the endless one at 1. Nothing checks the upper end, so an index must stay below
    // the two sizes together.
    static std::shared_ptr<const TurnLeftLevelData> Crossing(int index) {
        const auto& config = *content::turn_left::TurnLeftLevels();
        const int designed = int(config.TurnLeftLevelData.size());
        return index < designed ? config.TurnLeftLevelData[std::size_t(index)]
                                : config.LoopedTurnLeftLevelData[std::size_t(index - designed)];
    }
};

TEST_P(EveryCrossingTest, ShowsAWatchfulPlayerTheTrafficInTimeToGetEveryCarThrough) {
    const auto data = Crossing(GetParam());
    SCOPED_TRACE(data->turnLeftSegment.Name());
    // Seen as on a phone held upright, through the crossing scene's own lens.
    struct Upright {
        // These initializers run before the constructor's body, so they hold the old size when the
        // screen is resized. The destructor puts it back even when an ASSERT leaves the test
        // early.
        int width = Screen::Width(), height = Screen::Height();
        Upright() { Screen::Resize(540, 960); }
        ~Upright() { Screen::Resize(width, height); }
    } upright;
    // From here on, traffic outside the picture counts as absent. A crossing that shows its cars
    // too late therefore lets one be sent into them, and the test fails on the wreck.
    onlyInSight = true;
    TurnLeftLevelManager& level = Play(data);
    // Set after Play, which creates the camera, and before the first look at the traffic.
    camera->fieldOfView = 52;
    Touch();
    const int total = level.Segment()->TotalCarsAmount;
    for (int car = 0; car < total; car++) {
        GameUnit* current = Driver(level).CurrentCar();
        ASSERT_TRUE(WatchUntil(
            level, [](auto closest) { return closest.first > 4.5f; }, false, 30))
            << "a gap comes within half a minute, car " << car;
        Touch(0.3f);
        ASSERT_TRUE(StepUntil([&] { return Driver(level).CurrentCar() != current; }, 15)) << "car " << car;
        EXPECT_FALSE(current->GetAbility<DeathAbility>()->IsDeath) << "car " << car;
    }
    EXPECT_EQ(level.GetProgress(), fmt::format("{}/{}", total, total));
}

// Runs the indices 0 to 5. The end must match the number of designed and endless crossings
// together: a smaller one leaves crossings untested, a larger one reads past the endless list.
INSTANTIATE_TEST_SUITE_P(DesignedAndEndless, EveryCrossingTest, testing::Range(0, 6));

}  // namespace
