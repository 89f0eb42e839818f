/*
 * Runs a police chase from the first touch of traffic to the arrest, with the player's car and its
 * abilities on five straight segments. TouchTraffic reports a collision to the car's detector,
 * which raises the stars when a passenger is aboard and brings up a police car behind the player.
 * Tests then place both cars by hand along their paths through PutPlayer and PoliceMover and step
 * time to see the chase, the gauge and the respawn. The player's car doesn't drive by itself, so
 * distances change only through the police car or a test's own placing. TickArrest,
 * CalculateTargetSpeed and the reward table are also called directly, without stepping.
 */
#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "common/events/observable_extensions.h"
#include "engine/path/vertex_path.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_image.h"
#include "flow/level/game_over_canvas_control.h"
#include "framework/register_types.h"
#include "gameplay/car/car_collision_ability.h"
#include "gameplay/car/car_surroundings.h"
#include "gameplay/car/collision_detector.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/car/register_car_types.h"
#include "gameplay/car/rigidbody_path_move_ability.h"
#include "gameplay/feedback/register_feedback_types.h"
#include "gameplay/level/level_fixture.h"
#include "gameplay/people/register_people_types.h"
#include "gameplay/police/police_arrest_ability.h"
#include "gameplay/police/police_car_spawn_ability.h"
#include "gameplay/police/police_chase_car_ability.h"
#include "gameplay/police/police_chase_star_ability.h"
#include "gameplay/police/police_reward_config.h"
#include "gameplay/police/police_spawn_config.h"
#include "gameplay/police/register_police_types.h"
#include "support/engine_test.h"

using namespace Gameplay::Player;
using Velmora::UnitsExtensions::GameUnit;

namespace {

constexpr float SegmentLength = 60;

/// A bare police car: a body the route moves, its chase, a death and a collision ability.
Template TestPoliceCar() {
    return Template("Police", [](SceneObject& car) {
        auto& base = car.Add<Rigidbody>();
        // A kinematic body without gravity goes only where the mover puts it, so positions stay
        // exact.
        base.SetKinematic(true);
        base.SetUseGravity(false);
        auto& detector = car.Add<CollisionDetector>();
        car.AddChild("Collision").Add<CarCollisionAbility>().collisionDetector = detector;
        auto& mover = car.AddChild("Path move").Add<RigidbodyPathMoveAbility>();
        mover.rigidbodyToMove = base;
        car.AddChild("Chase").Add<PoliceChaseCarAbility>().MainRigidbody = base;
        auto& death = car.AddChild("Death").Add<DeathAbility>();
        death.mainRigidbody = base;
        // Death switches the mover off, so a wreck stops following the route.
        death.abilitiesToDeactivate = {mover};
        car.Add<GameUnit>();
    });
}

/// The player car with its police abilities on a level of five straight segments, standing until it is moved.
class PoliceChaseTest : public EngineTest {
protected:
    PoliceChaseTest() {
        Framework::RegisterTypes();
        GameplayCar::RegisterTypes();
        GameplayLevel::RegisterTypes();
        GameplayPeople::RegisterTypes();
        GameplayFeedback::RegisterTypes();
        GameplayPolice::RegisterTypes();
        FlowLevel::RegisterTypes();
        // Screen services and level progress are bound before the first scene object is made, so
        // components find them when they start.
        level_test::BindScreenServices(Engine::Services());
        Engine::Services().BindInstance(std::make_shared<level_test::FakeLevelProgress>());
        canvas = Scenes::NewObject("HUD").Add<GameCanvasControl>();
        Scenes::NewObject("Result").Add<GameOverCanvasControl>();
        canvas->progressBar = Scenes::NewObject("Bar").Add<ProgressBarControl>();

        // The level is built and stepped before the car exists, so the car's abilities start with
        // paths to stand on.
        level = level_test::StraightLevel(SegmentLength);
        Step();

        SceneObject& car = Scenes::NewObject("Car");
        // The car stays inactive until its abilities and their references are wired, so none of
        // them starts half set up.
        car.SetActive(false);
        base = car.Add<Rigidbody>();
        base->SetKinematic(true);
        base->SetUseGravity(false);
        detector = car.Add<CollisionDetector>();
        car.AddChild("Collision").Add<CarCollisionAbility>().collisionDetector = detector;
        mover = car.AddChild("Path move").Add<RigidbodyPathMoveAbility>();
        mover->rigidbodyToMove = base;
        follower = car.AddChild("Path follower").Add<PathFollowerAbility>();
        follower->MainRigidbody = base;
        follower->currencyConfigId = "cash";
        stars = car.AddChild("Stars").Add<PoliceChaseStarAbility>();
        spawn = car.AddChild("Spawn").Add<PoliceCarSpawnAbility>();
        auto config = std::make_shared<PoliceSpawnConfig>();
        config->policeCar = TestPoliceCar();
        spawn->spawnConfig = config;
        arrest = car.AddChild("Arrest").Add<PoliceArrestAbility>();
        arrest->_arrestProgressRoot = car.AddChild("Gauge");
        arrest->_arrestProgressFill = arrest->_arrestProgressRoot->Add<UiImage>();
        death = car.AddChild("Death").Add<DeathAbility>();
        death->mainRigidbody = base;
        // The arrest ability is among those that death switches off, so the gauge doesn't go on
        // filling over a wreck.
        death->abilitiesToDeactivate = {mover, arrest};
        car.Add<GameUnit>();
        car.SetActive(true);
        Step();
        // Listening begins after the first step, so starEvents holds only what a test causes.
        AddListener(stars->ChangeChaseStar, [this](const int& count) { starEvents.push_back(count); });
    }

    // Hands the detector a contact directly, without needing two bodies to meet in the physics.
    // The point lies two units ahead of the car and half a unit up, and the default impulse of 10
    // counts as a light touch, which raises stars instead of wrecking the car.
    void TouchTraffic(float impulse = 10) {
        Contact contact;
        contact.other = traffic;
        contact.point = base->Owner().Position() + Vec3(0, 0.5f, 2);
        contact.impulse = {0, 0, impulse};
        detector->OnContactEnter(contact);
    }
    // The chase asks only whether someone is aboard, so an empty passenger entry is enough.
    void TakePassenger() { follower->AddPassenger(nullptr); }
    /// The player stands `distance` into its path number `path` (from 1).
    void PutPlayer(int path, float distance) {
        // Paths are crossed one at a time by going to the end of each and asking the mover to pass
        // on. This works forwards only, so `path` must exist on the level and not lie behind the
        // player's current one.
        while (level->currentPathIndex < path) {
            mover->SetPosOnCurrentPath(mover->CurrentPath()->Length());
            mover->TryUpdatePathIndex();
        }
        // Set last, because the distance belongs to whichever path the player is on by then.
        mover->SetPosOnCurrentPath(distance);
    }
    // Valid only while a chase is running; without one there is no current police car to
    // dereference.
    GameUnit& Police() { return *spawn->CurrentPoliceCar(); }
    RigidbodyPathMoveAbility& PoliceMover() { return *Police().GetAbility<RigidbodyPathMoveAbility>(); }

    Ref<GameCanvasControl> canvas;
    Ref<LevelManager> level;
    // Member initialisers run before the constructor body, so these services are in place before
    // the scene is built.
    CarServices services{Engine::Services()};
    Ref<Rigidbody> base;
    Ref<CollisionDetector> detector;
    Ref<RigidbodyPathMoveAbility> mover;
    Ref<PathFollowerAbility> follower;
    Ref<PoliceChaseStarAbility> stars;
    Ref<PoliceCarSpawnAbility> spawn;
    Ref<PoliceArrestAbility> arrest;
    Ref<DeathAbility> death;
    // The tag is what marks this object as traffic for the collision. The scene owns it, and the
    // fixture only keeps a reference.
    SceneObject& traffic = []() -> SceneObject& {
        SceneObject& car = Scenes::NewObject("Traffic");
        car.SetTag("EnemyCar");
        return car;
    }();
    std::vector<int> starEvents;
};

TEST_F(PoliceChaseTest, LightTrafficTouchesWithAPassengerRaiseTheStarsToFive) {
    TouchTraffic();
    EXPECT_FALSE(stars->IsChaseActive()) << "nobody aboard";
    EXPECT_THAT(starEvents, testing::IsEmpty());

    TakePassenger();
    // The sixth touch leaves the stars at five but still raises the event, so listeners must
    // expect a repeated value.
    for (int touch = 0; touch < 6; touch++) TouchTraffic();
    EXPECT_TRUE(stars->IsChaseActive());
    EXPECT_EQ(stars->CurrentStars(), 5);
    EXPECT_THAT(starEvents, testing::ElementsAre(1, 2, 3, 4, 5, 5)) << "the sixth touch tells five again";

    stars->ResetChase();
    EXPECT_FALSE(stars->IsChaseActive());
    EXPECT_EQ(stars->CurrentStars(), 0);
    EXPECT_EQ(spawn->CurrentPoliceCar(), nullptr) << "no chase, no police car";
}

TEST_F(PoliceChaseTest, ThePoliceCarStartsElevenBehindOnThePathBeforeWhenThePlayerHasJustBegunOne) {
    TakePassenger();
    struct Case {
        int path;
        float distance;
        int policePath;
        float policeDistance, gap;
    };
    // At 30 the police car stands at 30 - 11 = 19. At 4 on the first path there is no path before,
    // so it starts at 0 with a gap of 4. At 4 on path 3 it goes eleven before the end of path 2,
    // at 49, so the gap is 11 + 4 = 15. PutPlayer can't go back, so the cases must stay in path
    // order.
    for (Case c : {Case{1, 30, 1, 19, 11}, Case{1, 4, 1, 0, 4}, Case{3, 4, 2, SegmentLength - 11, 15}}) {
        PutPlayer(c.path, c.distance);
        TouchTraffic();
        ASSERT_NE(spawn->CurrentPoliceCar(), nullptr);
        // Paths count from 1 in the cases and from 0 in ReturnAPath.
        EXPECT_EQ(PoliceMover().CurrentPath(), &level->ReturnAPath(c.policePath - 1)->Vertices()) << c.distance;
        EXPECT_NEAR(PoliceMover().DistanceTravelled(), c.policeDistance, 0.05f) << c.distance;
        EXPECT_NEAR(glm::length(Police().Owner().Position() - base->Owner().Position()), c.gap, 0.1f)
            << "placed at once, on the road behind";
        // Ends the chase so that the next touch places a police car afresh.
        stars->ResetChase();
    }
}

TEST_F(PoliceChaseTest, TheTargetSpeedFollowsTheRubberBandWithinTheChaseTopSpeed) {
    TakePassenger();
    TouchTraffic();
    auto& chase = *Police().GetAbility<PoliceChaseCarAbility>();
    struct Case {
        float playerSpeed, distance, target;
    };
    // For a moving player the values fit his speed plus the distance beyond ten: 10 + (15 - 10) =
    // 15 and 10 + (5.5 - 10) = 5.5. At five units the target drops to 0. For a standing player,
    // and 0.05 counts as standing, they fit the distance beyond fifteen: 20 gives 5, and 12 gives
    // 0 instead of a negative speed. The case at 100 units would far exceed the top speed and is
    // held to 42.
    for (Case c : {Case{10, 5, 0}, Case{10, 15, 15}, Case{10, 5.5f, 5.5f}, Case{0, 20, 5}, Case{0, 12, 0},
                   Case{35, 100, 42}, Case{0.05f, 30, 15}})
        EXPECT_FLOAT_EQ(chase.CalculateTargetSpeed(c.playerSpeed, c.distance, 42), c.target)
            << c.playerSpeed << " at " << c.distance;
}

TEST_F(PoliceChaseTest, ACarStandingSixUnitsAheadIsNotTouchedAndIsArrestedInTwoSeconds) {
    TakePassenger();
    PutPlayer(2, 30);
    TouchTraffic();
    // Six units behind the player, close enough for the gauge to fill and just outside the
    // distance of five that the police car keeps.
    PoliceMover().SetPosOnCurrentPath(24);
    // The gauge fills by half a second, so 1.9 seconds give 0.95 and the extra 0.2 takes it past
    // full.
    StepSeconds(1.9f);
    EXPECT_FALSE(death->IsDeath);
    EXPECT_NEAR(arrest->ArrestProgress(), 0.95f, 0.02f);
    // Both cars are on the same path, so their travelled distances can be subtracted.
    EXPECT_GE(mover->DistanceTravelled() - PoliceMover().DistanceTravelled(),
              PoliceChaseCarAbility::MinDistanceToPlayer)
        << "it never comes closer than five";
    StepSeconds(0.2f);
    EXPECT_TRUE(death->IsDeath) << "a full gauge wrecks the car";
    EXPECT_TRUE(arrest->ArrestCompleted());
    EXPECT_FALSE(arrest->_arrestProgressRoot->ActiveSelf());

    // After a revive the gauge can fill again.
    death->Resurrect();
    EXPECT_FALSE(arrest->ArrestCompleted());
    EXPECT_FLOAT_EQ(arrest->ArrestProgress(), 0);
}

TEST_F(PoliceChaseTest, TheGaugeEmptiesAtAQuarterASecondOnceTheCarGetsAway) {
    // The gauge is ticked directly with whole seconds, so no chase is needed: one second near the
    // car gives 0.5, and one second away takes it down to 0.25.
    arrest->TickArrest(true, 1);
    EXPECT_FLOAT_EQ(arrest->ArrestProgress(), 0.5f);
    EXPECT_TRUE(arrest->_arrestProgressRoot->ActiveSelf());
    arrest->TickArrest(false, 1);
    EXPECT_FLOAT_EQ(arrest->ArrestProgress(), 0.25f);
    EXPECT_TRUE(arrest->_arrestProgressRoot->ActiveSelf()) << "shown while it still holds something";
    // Two seconds would take off 0.5 from the 0.25 left, so the gauge has to stop at zero, and the
    // root is hidden only then.
    arrest->TickArrest(false, 2);
    EXPECT_FLOAT_EQ(arrest->ArrestProgress(), 0);
    EXPECT_FALSE(arrest->_arrestProgressRoot->ActiveSelf());
    EXPECT_FLOAT_EQ(arrest->_arrestProgressFill->fillAmount, 0);
}

TEST_F(PoliceChaseTest, ThePoliceCarWaitsAtThePathEndUntilThePlayerIsFarEnoughIntoTheNext) {
    TakePassenger();
    PutPlayer(1, 40);
    TouchTraffic();
    // Puts the police car at the very end of path 1 while the player stands 3 into path 2.
    PoliceMover().SetPosOnCurrentPath(SegmentLength);
    PutPlayer(2, 3);
    Step(10);
    EXPECT_EQ(PoliceMover().CurrentPath(), &level->ReturnAPath(0)->Vertices()) << "waits at the end";
    // At 3 units ten steps didn't move the police car on, and at 7 a single step does, so the
    // limit lies between the two.
    mover->SetPosOnCurrentPath(7);
    Step();
    EXPECT_EQ(PoliceMover().CurrentPath(), mover->CurrentPath()) << "follows onto the player's path";
}

TEST_F(PoliceChaseTest, AWreckedPoliceCarIsPlacedBehindThePlayerAgain) {
    TakePassenger();
    PutPlayer(1, 40);
    TouchTraffic();
    Step();
    GameUnit* first = &Police();
    // Moved far from its starting place, so a distance of 29 below proves that it was placed
    // again.
    PoliceMover().SetPosOnCurrentPath(5);
    // No step follows, so the respawn has to happen inside the call. The player is at 40, which
    // puts the car back at 40 - 11 = 29.
    Police().GetAbility<DeathAbility>()->Death();
    ASSERT_NE(spawn->CurrentPoliceCar(), nullptr);
    EXPECT_EQ(&Police(), first) << "the same car, from the pool";
    EXPECT_TRUE(Police().Owner().ActiveSelf());
    EXPECT_FALSE(Police().GetAbility<DeathAbility>()->IsDeath);
    EXPECT_NEAR(PoliceMover().DistanceTravelled(), 29, 0.01f);
    EXPECT_TRUE(Police().GetAbility<CarCollisionAbility>()->IsActive()) << "a fresh car, not a wreck getting up";
}

TEST(PoliceRewardConfig, PaysAShareForOneToFiveStarsAndNothingOutsideThem) {
    PoliceRewardConfig reward;
    // Each star adds 0.05, so three give 0.15. Six pays nothing instead of being held to the share
    // for five, and a negative count pays nothing either.
    for (auto [stars, share] : {std::pair{-1, 0.f}, {0, 0.f}, {1, 0.05f}, {3, 0.15f}, {5, 0.25f}, {6, 0.f}})
        EXPECT_FLOAT_EQ(reward.GetStarBonusPercent(stars), share) << stars;
}

}  // namespace
