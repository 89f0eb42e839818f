/*
 * Drives a complete car on a small test level and checks how its parts answer to input, contacts
 * and trigger zones. The fixture builds the level, the HUD and the car in that order. Tests then
 * set the finger state on the canvas or hand contacts and zones straight to the collision
 * detector, step the engine, and read the result from the path follower, the mover, the death
 * ability, the wallet and the screens. Smaller tests check the drift, steering, mirror, camera and
 * wheel code without a level. A second fixture adds a loopback audio device and a haptics journal,
 * so that sounds can be measured and knocks counted.
 */
#include <gmock/gmock.h>

#include "collection/merge/bonus_cash_extension.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/frame_time.h"
#include "engine/inject/container.h"
#include "engine/path/bezier_path.h"
#include "engine/path/vertex_path.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "features/vip/vip_manager.h"
#include "flow/level/game_over_canvas_control.h"
#include "framework/register_types.h"
#include "gameplay/car/camera_follow.h"
#include "gameplay/car/car_collision_ability.h"
#include "gameplay/car/car_config.h"
#include "gameplay/car/car_interaction.h"
#include "gameplay/car/car_part_control.h"
#include "gameplay/car/car_surroundings.h"
#include "gameplay/car/change_mesh_relative_to_mirror_flip_camera.h"
#include "gameplay/car/change_scale_to_mirror_flip_camera.h"
#include "gameplay/car/collision_detector.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/car/drift_ability.h"
#include "gameplay/car/haptic_feedback_manager.h"
#include "gameplay/car/hitable.h"
#include "gameplay/car/mirror_flip_camera.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/car/player_hit_impact_ability.h"
#include "gameplay/car/progress_counter_ability.h"
#include "gameplay/car/register_car_types.h"
#include "gameplay/car/rigidbody_path_move_ability.h"
#include "gameplay/car/rotate_wheels_ability.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "gameplay/feedback/car_engine_simulator.h"
#include "gameplay/feedback/register_feedback_types.h"
#include "gameplay/hazards/risky_object.h"
#include "gameplay/level/level_fixture.h"
#include "gameplay/people/man_control.h"
#include "gameplay/people/register_people_types.h"
#include "gameplay/traffic/enemy_car_control.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/inventory_item.h"
#include "persistence/economy/inventory_item_config.h"
#include "persistence/economy/inventory_manager.h"
#include "persistence/economy/wallet_manager.h"
#include "services/configs/config_provider.h"
#include "support/engine_test.h"
#include "support/haptics_journal.h"

using namespace Gameplay::Player;
using Velmora::UnitsExtensions::GameUnit;

namespace {

/// Something on the road that notes how it was hit.
class Cone : public Component, public IHitable {
public:
    // Keeps just the light flag, in order of arrival, so a test can compare the whole sequence of
    // hits at once.
    void GotHit(Vec3, Vec3, bool isLightHit) override { hits.push_back(isLightHit); }
    std::vector<bool> hits;
};

/// Which of the level's segments are switched on.
std::vector<bool> SegmentsOn(const LevelManager& level) {
    std::vector<bool> on;
    // Children without a MainSegmentControl are skipped, so the list holds one entry per segment
    // in child order and two snapshots can be compared directly.
    for (SceneObject* child : level.Owner().Children())
        if (child->Get<MainSegmentControl>()) on.push_back(child->ActiveSelf());
    return on;
}

/// A car unit on a level of five straight segments of `length` along +z, with the HUD and the result screen in place.
class CarTest : public EngineTest {
protected:
    // The services member is constructed before this body runs, so its fakes can be picked up
    // here. Types are registered before the first object is made.
    CarTest() {
        Framework::RegisterTypes();
        GameplayCar::RegisterTypes();
        GameplayLevel::RegisterTypes();
        GameplayPeople::RegisterTypes();
        GameplayFeedback::RegisterTypes();
        FlowLevel::RegisterTypes();
        level_test::BindScreenServices(Engine::Services());
        Engine::Services().BindInstance(std::make_shared<level_test::FakeLevelProgress>());
        configs = services.configs;
        vip = services.vip;
        wallet = services.wallet;
        canvas = Scenes::NewObject("HUD").Add<GameCanvasControl>();
        result = Scenes::NewObject("Result").Add<GameOverCanvasControl>();
        canvas->progressBar = Scenes::NewObject("Bar").Add<ProgressBarControl>();
    }

    /// Builds the level first and lets it start, then the car, as the game scene does.
    void BuildCar(float roadLength = 200) {
        // The step after building lets the level start before the car exists. The car needs a
        // started level, because the level hands it its first path.
        level = level_test::StraightLevel(roadLength);
        Step();

        SceneObject& car = Scenes::NewObject("Car");
        // The car stays inactive while its parts are added and wired, so activation finds every
        // reference below already set.
        car.SetActive(false);
        base = car.Add<Rigidbody>();
        // The body starts kinematic and without gravity because the mover places it along the
        // path. Dying reverses both settings.
        base->SetKinematic(true);
        base->SetUseGravity(false);
        base->SetMass(1000);
        detector = car.Add<CollisionDetector>();
        collision = car.AddChild("Collision").Add<CarCollisionAbility>();
        collision->collisionDetector = detector;
        mover = car.AddChild("Path move").Add<RigidbodyPathMoveAbility>();
        mover->rigidbodyToMove = base;
        follower = car.AddChild("Path follower").Add<PathFollowerAbility>();
        follower->MainRigidbody = base;
        // The curve maps the covered share of a stop approach to a share of the entry speed: 1 at
        // the start, 0.5 at the point. It never reaches zero, so the stop line has to halt the
        // car.
        follower->_stopCurve = {{0, 1}, {1, 0.5f}};
        follower->currencyConfigId = "cash";
        death = car.AddChild("Death").Add<DeathAbility>();
        death->mainRigidbody = base;
        // The mover is the one ability listed, so a crash halts movement while the path follower
        // stays active and can still react to it.
        death->abilitiesToDeactivate = {mover};
        car.AddChild("Progress").Add<ProgressCounterAbility>();
        car.AddChild("Hit impact").Add<PlayerHitImpactAbility>();
        // The unit is added after the abilities, so they are all in place below it when the car is
        // activated.
        unit = car.Add<GameUnit>();
        car.SetActive(true);
        Step();
    }

    /// One physics step's worth of driving.
    void Drive(int steps = 1) { Step(steps); }

    // Hands the detector a contact directly, without simulating a collision. The point lies 0.5
    // above and 2 ahead of the car, which is where the force directions expected by the tests come
    // from.
    void Touch(SceneObject& other, Vec3 impulse) {
        Contact contact;
        contact.other = other;
        contact.point = base->Owner().Position() + Vec3(0, 0.5f, 2);
        contact.impulse = impulse;
        detector->OnContactEnter(contact);
    }

    // Must stay a member with its own initializer: the constructor body reads the fakes out of it.
    CarServices services{Engine::Services()};
    // The three fakes are borrowed pointers; tests change them to set up a case and read them back
    // afterwards.
    FakeConfigs* configs;
    FakeVip* vip;
    FakeWallet* wallet;
    Ref<GameCanvasControl> canvas;
    Ref<GameOverCanvasControl> result;
    // This and the references below are empty until BuildCar has run, so a test calls that before
    // touching the car.
    Ref<LevelManager> level;
    Ref<Rigidbody> base;
    Ref<CollisionDetector> detector;
    Ref<CarCollisionAbility> collision;
    Ref<RigidbodyPathMoveAbility> mover;
    Ref<PathFollowerAbility> follower;
    Ref<DeathAbility> death;
    Ref<GameUnit> unit;
};

TEST_F(CarTest, StartsAliveAtItsCheckPointAndWaitsForTheFirstTap) {
    BuildCar();
    ASSERT_TRUE(mover->CurrentPath()) << "the level handed the car its first path";
    // The index counts paths from one: it is 1 while the car is on the first path and becomes 2 on
    // the second.
    EXPECT_EQ(level->currentPathIndex, 1);
    EXPECT_EQ(mover->DistanceTravelled(), 0);
    EXPECT_FALSE(death->IsDeath);
    EXPECT_TRUE(base->IsKinematic());
    canvas->pointerDown = true;
    canvas->gameStarted = false;
    Drive();
    EXPECT_GT(follower->speed, 0) << "holding drives even before the level has started";
    canvas->pointerDown = false;
    // Clears the speed gained by the hold above, so the following steps test a resting car and not
    // one that is still rolling.
    follower->speed = 0;
    const float before = mover->DistanceTravelled();
    Drive(30);
    EXPECT_EQ(mover->DistanceTravelled(), before) << "no movement before the first tap once let go";
}

TEST_F(CarTest, HoldingAcceleratesToTheTopSpeedAndLettingGoBrakesToTheLowest) {
    BuildCar(2000);
    canvas->gameStarted = true;
    canvas->pointerDown = true;
    Drive();
    // Gas adds 20 units of speed a second, so a single step from rest gives 20 times the step
    // length.
    EXPECT_FLOAT_EQ(follower->speed, 20 * FrameTime::PhysicsStep);
    EXPECT_TRUE(follower->IsGasInput);
    Drive(200);
    // From rest the top speed of 35 takes 35 / 20 = 1.75 seconds. The steps run past that to show
    // that the speed is capped.
    EXPECT_FLOAT_EQ(follower->speed, 35);

    canvas->pointerDown = false;
    Drive();
    // Braking takes off 45 a second, more than twice the rate of the gas. From 35 down to the
    // floor of 2 it needs 33 / 45, about 0.73 seconds.
    EXPECT_FLOAT_EQ(follower->speed, 35 - 45 * FrameTime::PhysicsStep);
    EXPECT_FALSE(follower->IsGasInput);
    Drive(120);
    EXPECT_FLOAT_EQ(follower->speed, 2) << "letting go never stops the car";

    // The counter grows by the speed at the start of each step, while the car moves by the new speed.
    follower->speed = 10;
    const float counter = follower->DistanceTravelled(), moved = mover->DistanceTravelled();
    Drive();
    const float next = 10 - 45 * FrameTime::PhysicsStep;
    EXPECT_NEAR(follower->DistanceTravelled() - counter, 10 * FrameTime::PhysicsStep, 1e-4);
    EXPECT_NEAR(mover->DistanceTravelled() - moved, next * FrameTime::PhysicsStep, 1e-4);
    EXPECT_NEAR(base->Owner().Position().z, mover->DistanceTravelled(), 1e-3) << "the body is where the route says";
}

TEST_F(CarTest, AtTheEndOfAPathAsksTheLevelForTheNext) {
    // Short segments of 5 let the car reach the end of a path quickly and put the end of the whole
    // route at 5 * 5 = 25.
    BuildCar(5);
    const VertexPath* first = mover->CurrentPath();
    canvas->gameStarted = true;
    canvas->pointerDown = true;
    // The next path is recognised by its address, so the wait ends as soon as the level has
    // swapped it in, or fails at the limit.
    EXPECT_TRUE(StepUntil([&] { return mover->CurrentPath() != first; }, 5));
    EXPECT_EQ(level->currentPathIndex, 2);
    // The second path begins where the first one ended, at z = 5, so the car does not jump at the
    // change.
    EXPECT_LT(glm::distance(mover->CurrentPath()->Vertex(0), Vec3(0, 0, 5)), 1e-3f) << "the next segment's path";
    Drive(600);
    EXPECT_TRUE(mover->IsArrived());
    EXPECT_NEAR(glm::distance(base->Owner().Position(), Vec3(0, 0, 25)), 0, 0.05f) << "clamped at the route's end";
}

TEST_F(CarTest, SortsHitsByTagAndByTheImpulseOfExactlyOneThousand) {
    BuildCar();
    // The limit works on the squared length of the impulse and is exclusive for light hits. 31.6
    // squared is 998.56 and counts as light, while an impulse of exactly 1000 squared is already
    // hard.
    struct Case {
        const char* tag;
        Vec3 impulse;
        HitSource source;
        bool light;
    };
    std::vector<HitData> hits;
    auto subscription = AddListener(collision->HitAction, [&](const HitData& hit) { hits.push_back(hit); });
    // 10² + 30² is exactly 1000.
    const Case cases[] = {{"EnemyCar", {0, 0, 31.6f}, HitSource::EnemyCar, true},
                          {"EnemyCar", {10, 30, 0}, HitSource::EnemyCar, false},
                          {"Man", {0, 2, 0}, HitSource::Man, true},
                          {"EnemyTrain", {0, 0, 80}, HitSource::Train, false},
                          {"Untagged", {0, 0, 80}, HitSource::None, false}};
    // One object is retagged for each case, so the source must come from the tag at the moment of
    // contact. The single cone also collects the notes of all the cases.
    SceneObject& thing = Scenes::NewObject("Thing");
    Cone& cone = thing.Add<Cone>();
    for (const Case& each : cases) {
        thing.SetTag(each.tag);
        Touch(thing, each.impulse);
    }
    ASSERT_EQ(hits.size(), std::size(cases));
    for (std::size_t i = 0; i < hits.size(); i++) {
        EXPECT_EQ(hits[i].Source, cases[i].source) << cases[i].tag;
        EXPECT_EQ(hits[i].IsLightHit, cases[i].light) << cases[i].tag << " " << i;
        // The contact lies 0.5 above and 2 ahead of the car. The direction keeps the rise as +0.5
        // but points backwards along z, so z becomes -2.
        EXPECT_FLOAT_EQ(hits[i].ForceDirection.y, 0.5f);
        EXPECT_FLOAT_EQ(hits[i].ForceDirection.z, -2);
    }
    // The object is told of a hit even when its tag names no known source, as the last entry
    // shows.
    EXPECT_THAT(cone.hits, testing::ElementsAre(true, false, true, false, false));
    EXPECT_EQ(collision->CountHit(), 5);
}

/// Traffic that notes the risky moments the car gave it.
class RiskyThing : public Component, public IRiskyObject {
public:
    // Counts the calls, so a test can tell a repeated contact that was swallowed from one that was
    // passed on.
    void OnRiskyMomentHappened() override { moments++; }
    int moments = 0;
};

TEST_F(CarTest, ContactsWithinASecondAreOneRiskyMomentButEachIsCountedAndHeard) {
    BuildCar();
    int heard = 0;
    auto subscription = AddListener(collision->HitAction, [&](const HitData&) { heard++; });
    SceneObject& traffic = Scenes::NewObject("Traffic");
    traffic.SetTag("EnemyCar");
    RiskyThing& risky = traffic.Add<RiskyThing>();
    Touch(traffic, {0, 0, 1});
    StepSeconds(0.5f);
    Touch(traffic, {0, 0, 1});
    // The second contact comes half a second after the first and falls into the same moment.
    EXPECT_EQ(risky.moments, 1);
    // This makes 1.1 seconds since the first contact but only 0.6 since the second. The window
    // therefore runs from the last counted moment, and contacts inside it do not extend it.
    StepSeconds(0.6f);
    Touch(traffic, {0, 0, 1});
    EXPECT_EQ(risky.moments, 2) << "over a second later";
    EXPECT_EQ(collision->CountHit(), 3);
    EXPECT_EQ(heard, 3);
}

TEST_F(CarTest, LightTrafficHitsLeaveTheCarAliveAndAnythingHarderKillsIt) {
    BuildCar();
    SceneObject& traffic = Scenes::NewObject("Traffic");
    traffic.SetTag("EnemyCar");
    Ref<EnemyCarControl> trafficCar = traffic.Add<EnemyCarControl>();
    // A set speed shows that a light hit takes nothing off it, whereas the hard hit below brings
    // it to zero.
    follower->speed = 20;
    Touch(traffic, {0, 0, 10});
    EXPECT_FALSE(death->IsDeath);
    // The traffic car is remembered on light hits too, not just on the one that kills.
    EXPECT_EQ(collision->CollidedEnemyCarControl, trafficCar) << "the traffic car touched last";
    EXPECT_FLOAT_EQ(follower->speed, 20);
    EXPECT_FALSE(canvas->gameOver);

    // 100 squared is 10000, far above the limit of 1000, while the 10 used before gives only 100.
    Touch(traffic, {0, 0, 100});
    EXPECT_TRUE(death->IsDeath);
    // Death hands the body to physics: it stops being kinematic and gravity takes over, so the
    // wreck can tumble.
    EXPECT_FALSE(base->IsKinematic());
    EXPECT_TRUE(base->UseGravity());
    EXPECT_EQ(follower->speed, 0);
    EXPECT_FALSE(mover->IsActive()) << "the listed abilities stop";
    EXPECT_TRUE(follower->IsActive()) << "the path follower hears the crash";
    EXPECT_TRUE(canvas->gameOver) << "the screens hear of the crash";
}

TEST_F(CarTest, AWreckHitAgainDoesNotDieAgain) {
    BuildCar();
    int deaths = 0;
    auto subscription = AddListener(death->DeathAction, [&] { deaths++; });
    SceneObject& train = Scenes::NewObject("Train");
    train.SetTag("EnemyTrain");
    Touch(train, {0, 0, 100});
    Touch(train, {0, 0, 100});
    // A light touch after two hard ones checks that neither strength sets off a second death or
    // disturbs the result screen.
    Touch(train, {0, 0, 1});
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(canvas->gameOver) << "the revive offer stays";
    EXPECT_EQ(collision->CountHit(), 3) << "every hit still counts";

    // Resurrect undoes what death did, which includes switching the listed abilities back on and
    // making the body kinematic again for the mover.
    death->Resurrect();
    EXPECT_FALSE(death->IsDeath);
    EXPECT_TRUE(mover->IsActive());
    EXPECT_TRUE(base->IsKinematic());
    Touch(train, {0, 0, 100});
    EXPECT_EQ(deaths, 2) << "a revived car can die again";
}

TEST_F(CarTest, FaresFollowTheLevelTheVipModeAndTheInvestor) {
    BuildCar();
    canvas->TotalNumberOfPeopleThisLevel = 3;
    // The first call draws the amount for one passenger and later calls return the same one, so
    // the sums below can be worked out from it.
    const int cash = follower->GetRandomCash();
    EXPECT_GE(cash, 20);
    EXPECT_LE(cash, 44);
    EXPECT_EQ(follower->GetRandomCash(), cash) << "one cash unit a level";

    struct Case {
        bool vip, cityFinale;
        int multiplier;
    };
    // The city finale wins over the VIP mode: with both on the factor is 3, not 2 * 3. With a cash
    // unit of 30 and three people, that case pays 3 * 3 * 30 = 270.
    for (Case each : {Case{false, false, 1}, Case{true, false, 2}, Case{false, true, 3}, Case{true, true, 3}}) {
        vip->active = each.vip;
        canvas->lastLevelofThisCity = each.cityFinale;
        canvas->NumberOfPeople = 3;
        // The wallet and the result screen keep adding up across the cases, so differences are
        // compared instead of totals.
        const std::int64_t before = wallet->total;
        const int earned = result->cashEarnedInThisLevel;
        follower->GiveMoney(false, nullptr);
        EXPECT_EQ(wallet->total - before, each.multiplier * 3 * cash) << each.vip << each.cityFinale;
        EXPECT_EQ(result->cashEarnedInThisLevel - earned, each.multiplier * 3 * cash);
    }

    vip->active = false;
    canvas->lastLevelofThisCity = false;
    canvas->TotalNumberOfPeopleThisLevel = 2;
    // The investor's sum is worked out here from the people total, before it is paid out. With a
    // cash unit of 30 and two people it is 5 * 30 * 2 = 300.
    follower->CalculateBusinessmanMoney();
    EXPECT_EQ(follower->BusinessmanCashToGive(), 5 * cash * 2);
    const std::int64_t before = wallet->total;
    follower->GiveMoney(true, nullptr);
    // Passing true pays the investor's sum on top of the normal fare: with a cash unit of 30, 2 *
    // 30 + 300 = 360.
    EXPECT_EQ(wallet->total - before, 2 * cash + 5 * cash * 2);
}

/// A point on the road as the people's content lays it out: the indicator with its waving zone, the slow-down
/// zone and the stop line, each a trigger tagged as the car expects, and the base the car stops at.
struct TestPoint {
    // Zone offsets are relative to the root and negative ones lie before the point on a road along
    // +z. The indicator and waving zones sit 30 ahead of the base, the slow-down zone 20, and the
    // stop line at the base itself.
    TestPoint(Vec3 position, bool pickUp) {
        SceneObject& root = Scenes::NewObject(pickUp ? "Pick-up" : "Drop-off");
        root.SetPosition(position);
        point = root.Add<PickUpPointActivity>();
        point->isPickUpPoint = pickUp;
        point->PointBase = root.AddChild("Base", {0, 0, 0});
        indicator = Zone(root, "PickUpIndicator", -30);
        waving = Zone(root, "Waving", -30);
        // The activity holds the slow-down and stop zones as scene objects, so their colliders are
        // fetched again for the tests to hand to the detector.
        point->_slowDown = &Zone(root, "SlowDown", -20)->Owner();
        slowDown = point->_slowDown->Get<Collider>();
        point->_stop = &Zone(root, "Stop", 0)->Owner();
        stop = point->_stop->Get<Collider>();
    }
    // The tag doubles as the object's name. The detector tells zones apart by the tag, so it has
    // to match exactly what the car expects.
    static Ref<Collider> Zone(SceneObject& root, const char* tag, float z) {
        SceneObject& zone = root.AddChild(tag, {0, 0, z});
        zone.SetTag(tag);
        auto& trigger = zone.Add<Collider>();
        trigger.SetTrigger(true);
        return trigger;
    }

    Ref<PickUpPointActivity> point;
    Ref<Collider> indicator, waving, slowDown, stop;
};

TEST_F(CarTest, AStopApproachFollowsTheCurveIgnoresTheFingerAndStandsAtTheLine) {
    BuildCar(400);
    canvas->gameStarted = true;
    canvas->pointerDown = true;
    Drive(60);
    // The point is placed relative to where the car is now, so the approach has a known length of
    // 30.
    TestPoint pickUp(base->Owner().Position() + Vec3(0, 0, 30), true);
    const auto segments = SegmentsOn(*level);

    detector->OnTriggerEnter(*pickUp.indicator);
    // The used indicator is disabled, so it cannot trigger again while the car passes through it.
    EXPECT_FALSE(pickUp.indicator->IsEnabled());
    EXPECT_NE(SegmentsOn(*level), segments) << "the segment window moves on";
    EXPECT_EQ(follower->PickUpPointActivity.Get(), pickUp.point.Get());
    detector->OnTriggerEnter(*pickUp.waving);

    const float entry = follower->speed;
    detector->OnTriggerEnter(*pickUp.slowDown);
    // Here the whole zone object is switched off, while the indicator above loses just its
    // collider.
    EXPECT_FALSE(pickUp.slowDown->Owner().ActiveSelf());
    // The flag is a static member, so it is read through the class and belongs to no single
    // follower.
    EXPECT_TRUE(PathFollowerAbility::_slowDown);
    Drive();
    EXPECT_FALSE(follower->IsGasInput) << "holding does not accelerate in an approach";
    // The share covered is taken before the step moves the car, so the first step still has the
    // curve's starting value of 1.
    EXPECT_FLOAT_EQ(follower->speed, entry) << "nothing of the approach is covered yet";
    Drive();
    // The approach is measured from the car to the point, 30 here, and not from the zone's own
    // offset of 20. After 0.3 covered, the factor is 1 - 0.5 * 0.3 / 30 = 0.995.
    EXPECT_NEAR(follower->speed, entry * (1 - 0.5f * (entry * FrameTime::PhysicsStep) / 30), 0.01f);
    Drive(20);
    EXPECT_LT(follower->speed, entry);
    EXPECT_GT(follower->speed, entry * 0.5f - 0.01f) << "the curve never stops the car by itself";

    detector->OnTriggerEnter(*pickUp.stop);
    EXPECT_EQ(follower->speed, 0);
    // The same kind of stop line is used at both points, so the follower has to take the
    // difference from the point it is stopping at.
    EXPECT_FALSE(follower->IsAtDropOffStop());
    const float standing = mover->DistanceTravelled();
    Drive(60);
    EXPECT_EQ(mover->DistanceTravelled(), standing) << "the car stands at the line, finger or not";

    // Permission to run is what releases the car from the line. The finger has been down all
    // along, so gas is back on the very next step.
    follower->PermitRunning(true);
    Drive();
    EXPECT_TRUE(follower->IsGasInput);
    EXPECT_GT(mover->DistanceTravelled(), standing);
}

TEST_F(CarTest, ADropOffIndicatorCountsItsCheckPointAndItsStopLineIsADropOffStop) {
    BuildCar();
    TestPoint dropOff(Vec3(0, 0, 40), false);
    detector->OnTriggerEnter(*dropOff.indicator);
    EXPECT_EQ(canvas->progressBar->CurrentPickedUpPeople, 1) << "the bar moves on";
    detector->OnTriggerEnter(*dropOff.stop);
    EXPECT_TRUE(follower->IsAtDropOffStop());

    // A dead car reacts to no zone.
    TestPoint later(Vec3(0, 0, 90), true);
    // Death is called directly, without a contact, so nothing but the dead state can explain why
    // the next zone is ignored.
    death->Death();
    detector->OnTriggerEnter(*later.indicator);
    EXPECT_EQ(canvas->progressBar->CurrentPickedUpPeople, 1);
    // An ignored indicator is not used up: its collider stays enabled.
    EXPECT_TRUE(later.indicator->IsEnabled());
}

TEST_F(CarTest, TheCallForRidePanelWaitsUntilTheCounterIsBelowTwentyAndComesOnce) {
    BuildCar();
    TestPoint dropOff(Vec3(0, 0, 40), false);
    // The level is on its first path, so no finished length is added and the counter becomes
    // exactly 25.
    follower->SetPosOnCurrentPaths(25);
    detector->OnTriggerEnter(*dropOff.indicator);
    // Entering the zone only raises the request; the panel itself follows later, once the counter
    // allows it.
    EXPECT_TRUE(follower->enableCallRidePanel);
    StepSeconds(2);
    EXPECT_FALSE(follower->callForRidePanelCalled) << "waits while the counter is at 20 or more";

    TestPoint next(Vec3(0, 0, 80), false);
    follower->SetPosOnCurrentPaths(19);
    detector->OnTriggerEnter(*next.indicator);
    StepSeconds(1);
    EXPECT_TRUE(follower->callForRidePanelCalled);
    // The request is cleared when the panel is called, which keeps it from coming a second time.
    EXPECT_FALSE(follower->enableCallRidePanel);
}

TEST_F(CarTest, ResumingPutsTheCounterOnTheFinishedRoute) {
    BuildCar(120);
    // Index 2 means one path is finished, so the counter becomes 1 * 120 plus the 1 driven on the
    // current path.
    level->currentPathIndex = 2;
    follower->SetPosOnCurrentPaths(1);
    EXPECT_NEAR(follower->DistanceTravelled(), 121, 1e-3) << "one finished path of 120";
}

TEST_F(CarTest, ProgressIsTheDrivenShareOfTheRouteRoundedHalfToEven) {
    BuildCar(50);
    auto* counter = unit->GetAbility<ProgressCounterAbility>();
    ASSERT_TRUE(counter);
    // The shares are taken of 200, four of the five segments of 50. 25 gives 12.5 and rounds down
    // to the even 12, 27 gives 13.5 and rounds up to 14, and 100 gives 50.
    for (auto [driven, percent] : {std::pair{25.f, 12}, {27.f, 14}, {100.f, 50}}) {
        follower->SetPosOnCurrentPaths(driven);
        Step();
        EXPECT_EQ(counter->GetProgress(), percent) << driven;
    }
    // 10 of 200 would be 5 percent, but progress never falls below what was already reached.
    follower->SetPosOnCurrentPaths(10);
    Step();
    EXPECT_EQ(counter->GetProgress(), 50) << "going back on a resume counts nothing";
}

TEST_F(CarTest, ARideWithoutPassengersSeatsTheDefaultOne) {
    BuildCar();
    follower->_defaultMan = Template("Rider", [](SceneObject& man) { man.Add<ManControl>(); });
    // Asking for the riders has a side effect: when nobody is aboard, the default passenger is
    // created and seated. The second call below must find that one and add no other.
    auto& riders = follower->CurrentMansRiding();
    ASSERT_EQ(riders.size(), 1u);
    ASSERT_TRUE(riders.front());
    EXPECT_EQ(riders.front()->Car(), unit) << "seated in this car";
    EXPECT_EQ(follower->CurrentMansRiding().size(), 1u) << "seated once";
}

TEST(DriftSpring, HoldsTheBodyHardestAtTownSpeeds) {
    // The lower limit is exclusive: at 5 there is no spring at all, and just above it the full 450
    // applies. The force then weakens with speed until it is gone at 50.
    for (auto [speed, spring] :
         {std::pair{0.f, 0.f}, {5.f, 0.f}, {5.1f, 450.f}, {10.f, 450.f}, {20.f, 400.f}, {40.f, 100.f}, {50.f, 0.f}})
        EXPECT_FLOAT_EQ(DriftAbility::SpringAtSpeed(speed), spring) << "speed " << speed;
}

TEST(DriftCentering, UnwindsPitchAndRollTheShortWay) {
    struct Case {
        Vec3 read, unwound;
    };
    // A large angle becomes its negative equivalent, so centring turns the short way: 359 becomes
    // 359 - 360 = -1 and 190 becomes -170. Angles such as 80 stay as they are.
    for (Case each : {Case{{359, 0, 0}, {-1, 0, 0}}, Case{{0, 0, 359}, {0, 0, -1}}, Case{{3, 350, 2}, {3, -10, 2}},
                      Case{{10, 80, 190}, {10, 80, -170}}})
        EXPECT_EQ(DriftAbility::CenteringAngles(each.read), each.unwound);
}

TEST(WheelSteering, TurnsTheFrontWheelsAgainstTheBodysSwing) {
    // The wheels turn opposite to the body. Up to 90 the yaw is negated, and beyond that it is
    // taken from 360: 352 gives 8 and 91 gives 269, which points the same way as -91.
    for (auto [bodyYaw, steering] : {std::pair{0.f, 0.f}, {8.f, -8.f}, {352.f, 8.f}, {90.f, -90.f}, {91.f, 269.f}})
        EXPECT_FLOAT_EQ(RotateWheelsAbility::SteeringYaw(bodyYaw), steering) << "body yaw " << bodyYaw;
}

// Needs neither a level nor a HUD, so it registers just the framework and car types and lets each
// test build the few objects it uses.
class DriftTest : public EngineTest {
protected:
    DriftTest() {
        Framework::RegisterTypes();
        GameplayCar::RegisterTypes();
    }
};

TEST_F(DriftTest, RecentresAYawOf350InFourTenthsOfASecond) {
    SceneObject& car = Scenes::NewObject("Car");
    car.SetActive(false);
    auto& base = car.Add<Rigidbody>();
    base.SetKinematic(true);
    SceneObject& body = car.AddChild("Body");
    auto& rigidbody = body.Add<Rigidbody>();
    rigidbody.SetUseGravity(false);
    auto& drift = body.Add<DriftAbility>();
    car.Add<GameUnit>();
    car.SetActive(true);
    Step(3);
    // A yaw of 350 is 10 degrees short of straight, so centring has 10 degrees to turn, not 350.
    body.SetLocalEulerAngles({0, 350, 0});
    drift.Center();
    Step(12);
    // About half of the 10 degrees must remain here. The angle is unwound first, because a raw
    // reading near 355 would pass the check without meaning anything.
    EXPECT_GT(std::abs(DriftAbility::CenteringAngles(body.LocalEulerAngles()).y), 4.5f);
    Step(13);
    EXPECT_LT(std::abs(DriftAbility::CenteringAngles(body.LocalEulerAngles()).y), 0.02f);
    // The body must be left dynamic after centring, since the drift spring acts on it through
    // physics.
    EXPECT_FALSE(rigidbody.IsKinematic());
}

TEST_F(DriftTest, OneMirrorAtATimeAndItsCompanionsFollowTheFlag) {
    SceneObject& eye = Scenes::NewObject("Main Camera");
    auto& camera = eye.Add<Camera>();
    auto& mirror = eye.Add<MirrorFlipCamera>();
    EXPECT_EQ(MirrorFlipCamera::Instance().Get(), &mirror);
    SceneObject& second = Scenes::NewObject("Second Camera");
    second.Add<MirrorFlipCamera>();
    // The extra camera is gone after this step, so the reference to it must not be used any more;
    // the check looks it up by name.
    Step();
    EXPECT_FALSE(Scenes::FindObject("Second Camera")) << "a second mirror gives itself up";

    // Sets the field and raises the event by hand, while the call to SetFlipHorizontal further
    // down does both at once.
    mirror._flipHorizontal = true;
    mirror.OnFlipped.Invoke();
    SceneObject& sign = Scenes::NewObject("Sign");
    sign.SetLocalScale({2, 1, 1});
    sign.Add<ChangeScaleToMirrorFlipCamera>();
    SceneObject& lettering = Scenes::NewObject("Lettering");
    // Inactive until both meshes are set, because activation already picks one of them by the
    // current flag.
    lettering.SetActive(false);
    auto& renderer = lettering.Add<MeshRenderer>();
    auto& meshes = lettering.Add<ChangeMeshRelativeToMirrorFlipCamera>();
    meshes.meshFilter = renderer;
    meshes.defaultMesh = Share(MeshKit::Box(Vec3(1), Colors::White));
    meshes.mirrorMesh = Share(MeshKit::Box(Vec3(2), Colors::White));
    lettering.SetActive(true);
    EXPECT_EQ(renderer.mesh, meshes.mirrorMesh);
    EXPECT_EQ(sign.LocalScale(), Vec3(-2, 1, 1)) << "made while mirrored, it is mirrored at once";
    // The companions switch as soon as the event is raised, but the camera takes over the flag
    // during a step. The same difference shows after flipping back.
    Step();
    EXPECT_TRUE(camera.mirrored);
    mirror.SetFlipHorizontal(false);
    EXPECT_EQ(sign.LocalScale(), Vec3(2, 1, 1));
    EXPECT_EQ(renderer.mesh, meshes.defaultMesh);
    Step();
    EXPECT_FALSE(camera.mirrored);
}

TEST_F(DriftTest, TheCameraKeepsItsOffsetUntilTheLevelEnds) {
    SceneObject& car = Scenes::NewObject("Car");
    SceneObject& eye = Scenes::NewObject("Main Camera");
    eye.SetPosition({0, 12, -9});
    auto& follow = eye.Add<CameraFollow>();
    follow.Player = car;
    // The player is assigned after the component was added to an active object, so it is switched
    // off and on to start again with the player known. The offset kept from then on is (0, 12,
    // -9).
    follow.SetEnabled(false);
    follow.SetEnabled(true);
    car.SetPosition({1, 0, 30});
    Step();
    // The car's (1, 0, 30) plus the offset (0, 12, -9) gives (1, 12, 21).
    EXPECT_EQ(eye.Position(), Vec3(1, 12, 21));
    follow.stopFollowing = true;
    car.SetPosition({1, 0, 60});
    Step();
    EXPECT_EQ(eye.Position(), Vec3(1, 12, 21));
}

TEST_F(DriftTest, AModelSortsItsWheelsAndSteersOnlyTwo) {
    SceneObject& model = Scenes::NewObject("Model");
    model.SetActive(false);
    SceneObject& body = model.AddChild("Body");
    std::vector<Ref<SceneObject>> wheels;
    // The order matters: wheels are sorted by the sign of z, and the third one ahead, at 0.4,
    // comes before any of the rear wheels.
    for (float z : {1.3f, 1.3f, 0.4f, -1.3f, -1.3f, -0.5f}) wheels.push_back(body.AddChild("Wheel", {0, 0.4f, z}));
    wheels[0]->SetLocalScale(2);
    auto& parts = model.Add<CarPartControl>();
    parts.RotatingWheels = wheels;
    model.SetActive(true);
    ASSERT_EQ(parts.FrontWheels.size(), 2u);
    EXPECT_EQ(parts.FrontWheels[0]->Name(), "FrontWheel");
    // A front wheel is moved under a new pivot that takes over its place and scale, while the
    // wheel goes back to scale 1. Steering can then turn the pivot as the wheel rolls, and the
    // size stays 2 * 1 = 2.
    EXPECT_EQ(wheels[0]->Parent().Get(), parts.FrontWheels[0].Get());
    EXPECT_EQ(parts.FrontWheels[0]->LocalScale(), Vec3(2)) << "the pivot takes the wheel's scale";
    EXPECT_EQ(wheels[0]->LocalScale(), Vec3(1));
    EXPECT_EQ(parts.FrontWheels[0]->LocalPosition(), Vec3(0, 0.4f, 1.3f));
    EXPECT_EQ(wheels[2]->Parent().Get(), &body) << "a third wheel ahead gets no pivot";
    EXPECT_EQ(wheels[3]->Parent().Get(), &body);
    // The slots for the back wheels exist but stay empty, so code that reads them has to expect
    // null entries.
    EXPECT_FALSE(parts.BackWheels[0]) << "the pass stops at the third front wheel";
    EXPECT_FALSE(parts.BackWheels[1]);
}

}  // namespace

namespace {

/// The car with a sound player heard through a loopback device: each effect has the same tone, so what is heard is
/// the volume it was played at.
class CarSoundTest : public CarTest {
protected:
    static constexpr int Rate = 48000;

    // The sound player and the haptics journal are set up here, before a test calls BuildCar, so
    // the car finds both when it starts.
    CarSoundTest() {
        auto loopback = AudioDevice::OpenLoopback(Rate);
        // The plain pointer is taken before the device is moved into the audio system, which owns
        // it from then on.
        device = loopback.get();
        AudioSystem::Current().UseDevice(std::move(loopback));
        haptics = &Engine::Services().BindInstance(std::make_shared<HapticsJournal>());
        SceneObject& root = Scenes::NewObject("Sound Player");
        root.SetActive(false);
        SceneObject& engine = root.AddChild("Engine");
        simulator = engine.Add<CarEngineSimulator>();
        auto& player = root.Add<AudioManagerOld>();
        player._carEngineSimulator = simulator;
        auto& source = root.AddChild("Effects").Add<AudioSource>();
        source.SetOutput("Effects");
        player._audioSource = source;
        // Shorter than what `Heard` listens to, so that each effect has ended before the next.
        std::vector<float> samples(Rate / 50, 0.4f);
        // The clip lasts 48000 / 50 = 960 samples, while one call to Heard renders 5 * 800 = 4000,
        // so no tone runs over into the next measurement.
        const auto tone = AudioClip::Make("Tone", Rate, 1, samples);
        player.CarCrash = player.MoneySound = player.PickUpSound = player.DropOffSound = tone;
        root.SetActive(true);
        sound = player;
    }

    /// The loudest sample of what plays over the next few frames.
    float Heard() {
        // Stepping before each render lets the game start its sounds first; one frame's worth is
        // 48000 / 60 = 800 samples.
        float peak = 0;
        for (int frame = 0; frame < 5; frame++) {
            Step();
            for (float sample : device->Render(Rate / 60)) peak = std::max(peak, std::fabs(sample));
        }
        return peak;
    }

    AudioDevice* device = nullptr;
    HapticsJournal* haptics = nullptr;
    Ref<AudioManagerOld> sound;
    Ref<CarEngineSimulator> simulator;
};

/// Notes which moments of the ride a car model heard of.
class NotedInteraction final : public CarInteraction {
public:
    void OnCarFullStop() override { heard.push_back("stop"); }
    void OnPassengerBoardingComplete() override { heard.push_back("boarded"); }
    void OnPassengerDropOff() override { heard.push_back("paid"); }
    // Acceleration is reported on every step under gas, so it is counted apart and does not flood
    // the ordered list of moments.
    void OnAcceleration() override { accelerations++; }
    std::vector<std::string> heard;
    int accelerations = 0;
};

TEST_F(CarTest, ACarModelsOwnBehaviourHearsTheStopsTheBoardingTheFaresAndEachStepOfAcceleration) {
    BuildCar();
    // The model comes with the skin, after the path follower has looked for it.
    NotedInteraction& model = base->Owner().AddChild("Model").Add<NotedInteraction>();
    canvas->gameStarted = true;
    canvas->pointerDown = true;
    TestPoint pickUp(base->Owner().Position() + Vec3(0, 0, 30), true);
    detector->OnTriggerEnter(*pickUp.stop);
    follower->PassengerBoardingComplete();
    // The stop line has halted the car, so without this permission the held finger would give no
    // acceleration to count.
    follower->PermitRunning(true);
    Drive(5);
    canvas->pointerDown = false;
    Drive(5);
    follower->GiveMoney(false, nullptr);
    EXPECT_THAT(model.heard, testing::ElementsAre("stop", "boarded", "paid"));
    EXPECT_EQ(model.accelerations, 5) << "only the steps under the finger";
}

/// An item kind that raises the cash income.
class BonusItemConfig final : public Velmora::Inventory::InventoryItemConfig<void> {};

/// An inventory that holds only stacks of bonus items; the car reads nothing else of it.
class BonusInventory final : public Object, public Velmora::Inventory::IInventoryManager {
public:
    using Config = Velmora::Inventory::InventoryItemConfig<void>;
    using ItemPtr = Velmora::Inventory::ItemPtr;
    using Changes = const Velmora::Inventory::IReadOnlyInventoryChanges*&;
    using Placement = const Velmora::Inventory::PlacementText&;

    // The item is given a plain pointer to its config, so the config is stored alongside to keep
    // it alive as long as the inventory.
    void Own(int percent) {
        auto config = std::make_shared<BonusItemConfig>();
        auto bonus = std::make_shared<BonusCashExtension>();
        bonus->Value = percent;
        config->Extensions.Add(bonus);
        auto item = std::make_shared<Velmora::Inventory::InventoryItem<void>>();
        item->SetConfig(config.get());
        configs.push_back(config);
        items.push_back(item);
    }
    std::vector<ItemPtr> GetAllItems() override { return items; }

    // Both change events are the same object, and nothing in this class raises it.
    Velmora::Inventory::InventoryChangeEvent& GetOrCreateItemTypeChangeAction(const Type&) override { return changed; }
    Velmora::Inventory::InventoryChangeEvent& InventoryChangeAction() override { return changed; }
    std::int32_t GetItemCount(Config&) override { return 0; }
    bool HasItem(Config&) override { return false; }
    std::int32_t RemainingToMaxCount(Config&) override { return 0; }
    bool IsMaxCount(Config&) override { return false; }
    ItemPtr GetItemByInstanceId(std::string_view) override { return nullptr; }
    ItemPtr GetItemByConfigId(std::string_view) override { return nullptr; }
    ItemPtr GetItemByConfig(Config&) override { return nullptr; }
    // The result is a reference and there is no collection to refer to, so a call fails loudly
    // instead of returning something made up.
    const Velmora::Inventory::InventoryItemCollection& GetItemsByConfig(Config&) override {
        throw InvalidOperationException("unused");
    }
    std::vector<ItemPtr> GetItemsByType(const Type&) override { return {}; }
    // The operations that would change the stock report failure and touch nothing; tests alter the
    // items list directly.
    bool TryAddItem(const ItemPtr&, Changes, Placement) override { return false; }
    bool TryRemoveItem(const ItemPtr&, Changes, Placement) override { return false; }
    bool TryRemoveAllItemsByConfig(Config&, Changes, Placement) override { return false; }
    bool TryRemoveItemsRange(const std::vector<ItemPtr>&, Changes, Placement) override { return false; }
    bool TryIncreaseCount(Config&, std::int32_t, Changes, Placement) override { return false; }
    bool TryIncreaseCount(const ItemPtr&, std::int32_t, Changes, Placement) override { return false; }
    bool TryReduceCount(Config&, std::int32_t, Changes, Placement) override { return false; }
    bool TryReduceCount(const ItemPtr&, std::int32_t, Changes, Placement) override { return false; }
    void Clear(Changes, Placement) override {}
    void Create(Config&, std::int32_t, std::vector<ItemPtr>&) override {}
    void SetDirty() override {}

    std::vector<std::shared_ptr<BonusItemConfig>> configs;
    std::vector<ItemPtr> items;
    Velmora::Inventory::InventoryChangeEvent changed;
};

TEST_F(CarTest, AFareIsMultipliedByTheOwnedItemsCashBonusAndRoundedHalfToEven) {
    // Bound before the car is built, so the inventory is already there when the car looks for it.
    auto& inventory = Engine::Services().BindInstance(std::make_shared<BonusInventory>());
    inventory.Own(30);
    inventory.Own(20);
    BuildCar();
    canvas->TotalNumberOfPeopleThisLevel = 3;
    const int cash = follower->GetRandomCash();
    std::int64_t before = wallet->total;
    follower->GiveMoney(false, nullptr);
    // The bonuses add up before they are applied: 30 + 20 gives a factor of 1.5, not 1.3 * 1.2 =
    // 1.56. With a cash unit of 25 the fare is 75 * 1.5 = 112.5, which rounds to the even 112.
    EXPECT_EQ(wallet->total - before, std::int64_t(std::nearbyint(1.5f * float(3 * cash))));
    EXPECT_EQ(result->cashEarnedInThisLevel, wallet->total - before);

    // A sold item counts no more; a negative bonus lowers the fare.
    inventory.items.pop_back();
    inventory.Own(-5);
    before = wallet->total;
    follower->GiveMoney(false, nullptr);
    // 30 and -5 are left, so the factor is 1.25. With a cash unit of 25, 75 * 1.25 = 93.75 rounds
    // to 94.
    EXPECT_EQ(wallet->total - before, std::int64_t(std::nearbyint(1.25f * float(3 * cash))));
}

TEST_F(CarSoundTest, CrashesFaresAndStopsAreHeardAtTheirVolumesAndALightKnockIsFelt) {
    BuildCar();
    SceneObject& traffic = Scenes::NewObject("Traffic");
    traffic.SetTag("EnemyCar");
    Touch(traffic, {0, 0, 10});
    EXPECT_EQ(Heard(), 0) << "a light knock on a living car makes no crash";
    EXPECT_THAT(haptics->impacts, testing::ElementsAre(ImpactType::Medium)) << "but it is felt";

    canvas->TotalNumberOfPeopleThisLevel = 2;
    follower->GiveMoney(false, nullptr);
    const float fare = Heard();
    TestPoint pickUp(base->Owner().Position() + Vec3(0, 0, 30), true);
    detector->OnTriggerEnter(*pickUp.stop);
    const float pickUpStop = Heard();
    TestPoint dropOff(base->Owner().Position() + Vec3(0, 0, 60), false);
    detector->OnTriggerEnter(*dropOff.stop);
    const float dropOffStop = Heard();
    Touch(traffic, {0, 0, 100});
    ASSERT_TRUE(death->IsDeath);
    const float crash = Heard();
    // The same light knock that was silent on the living car is repeated on the wreck, where it
    // does make a sound.
    Touch(traffic, {0, 0, 10});
    const float wreckKnocked = Heard();

    // The crash is the yardstick for the other sounds, so it must be clearly audible before
    // anything is divided by it.
    ASSERT_GT(crash, 0.01f);
    // Dividing by the crash, played at 0.5, cancels the level of the tone and of the output. A
    // fare at 0.25 should therefore measure 0.25 / 0.5 = 0.5 of the crash.
    for (auto [heard, volume] :
         {std::pair{fare, 0.25f}, {pickUpStop, 0.5f}, {dropOffStop, 0.25f}, {wreckKnocked, 0.5f}})
        EXPECT_NEAR(heard / crash, volume / 0.5f, 0.05f) << volume;
    // The two entries are the first knock and the one on the wreck; the hard crash in between adds
    // none.
    EXPECT_EQ(haptics->impacts.size(), 2u) << "the light knock on the wreck is felt too";
}

TEST_F(CarSoundTest, TheEngineRevsWhileHeldAboveTheLowestSpeedAndFallsBackWhenLetGoOrDead) {
    BuildCar();
    canvas->gameStarted = true;
    canvas->pointerDown = true;
    Drive();
    // At 20 a second the car passes the lowest speed of 2 after a tenth of a second, which a
    // single step does not reach.
    EXPECT_FALSE(simulator->IsGasPedalPressed()) << "not yet above the lowest speed";
    Drive(10);
    EXPECT_TRUE(simulator->IsGasPedalPressed());
    canvas->pointerDown = false;
    Drive();
    EXPECT_FALSE(simulator->IsGasPedalPressed());
    canvas->pointerDown = true;
    Drive(10);
    ASSERT_TRUE(simulator->IsGasPedalPressed());
    // The finger is still down, so it is the death alone that releases the engine's pedal.
    death->Death();
    Drive();
    EXPECT_FALSE(simulator->IsGasPedalPressed()) << "a wreck's engine falls back";
}

}  // namespace
