/*
 * Steps a small scene with lanes and checks how a traffic car brakes, flashes its lights, gives
 * way and reacts to being hit. A test builds a lane through the fixture, steps so that the lane
 * fills, and then reads speed modifier, distance travelled and Running from cars taken out of the
 * spawner. The waits run on stepped time, so the expected delays are bracketed between two
 * readings. The hit tests add a result canvas, which gathers the lanes whose cars were touched.
 */
#include "gameplay/traffic/enemy_car_control.h"

#include <gmock/gmock.h>

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "flow/level/game_over_canvas_control.h"
#include "gameplay/car/car_surroundings.h"
#include "gameplay/traffic/lane_fixture.h"

using namespace traffic_test;

namespace {

TEST_F(LaneTest, BrakesShortOfWhatStandsAheadAndSpeedsUpAgainAfterTheDelay) {
    SceneObject& post = Post({0, 0, 40});
    // One car: the fill places it again and again, and the last placement, at the start, wins.
    CarSpawner& lane = Lane({.templates = 1, .normal = 1, .minSpawn = 100, .maxSpawn = 100});
    Step();
    EnemyCarControl& car = *lane.SpawnedCars()[0];
    ASSERT_NEAR(car.DistanceTravelled(), 0, 0.1f);
    // The distance bound keeps a zero modifier near the start of the lane from ending the wait too
    // early.
    ASSERT_TRUE(StepUntil([&] { return car.DistanceTravelled() > 20 && car.SpeedModifier() == 0; }, 20));
    StepSeconds(1);
    EXPECT_EQ(car.SpeedModifier(), 0);
    // The path runs straight along z from 0, so distance equals z. The box is 4.5 long and
    // centred, which puts its bumper 2.25 ahead, and the post's near face is at 39.75. The car
    // must therefore rest below 37.5 and, by the next check, above 30.5, since its ray is 7 long.
    EXPECT_LT(car.DistanceTravelled() + 2.25f, 40 - 0.25f) << "its bumper stops short of the post";
    EXPECT_GT(car.DistanceTravelled(), 40 - 0.25f - 2.25f - 7) << "within its ray's reach";

    post.Destroy();
    StepSeconds(0.3f);
    EXPECT_EQ(car.SpeedModifier(), 0) << "it waits a moment after the way clears";
    // Together with the wait before it this makes 1.5 seconds, so the restart has to fall between
    // 0.3 and 1.5 seconds after the post is gone.
    StepSeconds(1.2f);
    EXPECT_GT(car.SpeedModifier(), 0.4f);
}

TEST_F(LaneTest, AStandingCarFlashesItsLightsOnlyWhereThePlayerSeesIt) {
    Post({0, 0, 20});
    CarSpawner& lane = Lane({.templates = 1, .normal = 1, .minSpawn = 100, .maxSpawn = 100});
    Step();
    EnemyCarControl& car = *lane.SpawnedCars()[0];
    SceneObject& light = *car.lights[0];
    // Samples the light after each step and remembers a flash, but keeps stepping to the end, so
    // the full time passes either way: 6 seconds are 360 steps.
    auto flashesWithin = [&](float seconds) {
        bool flashed = false;
        for (int frame = 0; frame < int(seconds * 60); frame++) {
            Step();
            flashed = flashed || light.ActiveSelf();
        }
        return flashed;
    };
    ASSERT_TRUE(StepUntil([&] { return car.SpeedModifier() == 0 && car.DistanceTravelled() > 5; }, 10));
    EXPECT_FALSE(flashesWithin(6)) << "nobody looks";

    SceneObject& eye = Scenes::NewObject("Camera");
    eye.SetTag("MainCamera");
    // Twelve up and twelve back gives a view down at 45 degrees. The car is standing, so the
    // position read here stays valid while the flashes are awaited.
    eye.SetPosition(car.Owner().Position() + Vec3(0, 12, -12));
    eye.LookAt(car.Owner().Position());
    eye.Add<Camera>();
    EXPECT_TRUE(flashesWithin(6));
    StepSeconds(2);
    EXPECT_FALSE(light.ActiveSelf()) << "three flashes, then dark";
}

TEST_F(LaneTest, TwoCarsWaitingForEachOtherLetTheSmallerPriorityGoFirst) {
    // Head to head; each lane ends clear of where the other begins.
    CarSpawner& north = Lane({.to = {0, 0, 40}, .templates = 1, .normal = 1, .minSpawn = 100, .maxSpawn = 100});
    CarSpawner& south =
        Lane({.from = {0, 0, 35}, .to = {0, 0, -5}, .templates = 1, .normal = 1, .minSpawn = 100, .maxSpawn = 100});
    Step();
    EnemyCarControl& a = *north.SpawnedCars()[0];
    EnemyCarControl& b = *south.SpawnedCars()[0];
    ASSERT_NE(a.GetTrafficPriorityId(), b.GetTrafficPriorityId());
    // The test does not assume which lane gets the smaller id. It takes the roles from the ids,
    // which the assertion above has shown to differ.
    EnemyCarControl& first = a.GetTrafficPriorityId() < b.GetTrafficPriorityId() ? a : b;
    EnemyCarControl& second = &first == &a ? b : a;

    ASSERT_TRUE(
        StepUntil([&] { return a.SpeedModifier() == 0 && b.SpeedModifier() == 0 && a.DistanceTravelled() > 5; }));
    // The standstill counts once per look ahead, every fifth frame: a second of it takes five.
    StepSeconds(3);
    EXPECT_EQ(first.SpeedModifier(), 0);
    ASSERT_TRUE(StepUntil([&] { return first.SpeedModifier() > 0; }, 5));
    EXPECT_EQ(second.SpeedModifier(), 0) << "the other keeps waiting";
}

// Adds a result canvas to the lane fixture. The services are bound before the component is added,
// and each test gets a new fixture object, so the list of hit lanes starts empty.
class HitTest : public LaneTest {
protected:
    HitTest() {
        level_test::BindScreenServices(engine.Services());
        CarServices services(engine.Services());
        result = Scenes::NewObject("Result").Add<GameOverCanvasControl>();
    }

    Ref<GameOverCanvasControl> result;
};

TEST_F(HitTest, ALightTouchStopsTheCarWhereItIsAndListsItsLaneOnce) {
    int effects = 0;
    CarSpawner& lane = Lane({.minSpawn = 100, .maxSpawn = 100});
    // The template's builder runs when an effect is made, so the counter tells how many effects
    // appeared. It is captured by reference and has to outlive the cars' use of it.
    for (const Ref<EnemyCarControl>& car : lane.SpawnedCars())
        car->hitEffect = Template("Effect", [&effects](SceneObject&) { effects++; });
    StepSeconds(2);
    EnemyCarControl& car = *Running(lane)[0];
    ASSERT_GT(car.SpeedModifier(), 0.5f);

    // The lane runs towards +z, so this force points straight against the direction of travel.
    car.GotHit({0, 0.5f, -1}, car.Owner().Position(), true);
    EXPECT_EQ(car.SpeedModifier(), 0);
    EXPECT_TRUE(car.Running) << "it stays on its lane";
    EXPECT_TRUE(car.hitWithCar);
    ASSERT_EQ(result->CarHitSpawners.size(), 1u);
    EXPECT_EQ(result->CarHitSpawners[0].Get(), &lane.Owner());
    // A second touch, and a touch of another car of the lane, only show the effect.
    car.GotHit({0, 0.5f, -1}, car.Owner().Position(), false);
    EXPECT_TRUE(car.Running);
    Running(lane)[1]->GotHit({0, 0.5f, -1}, car.Owner().Position(), true);
    EXPECT_EQ(result->CarHitSpawners.size(), 1u);
    // One effect for each of the three GotHit calls, although the lane was listed once.
    EXPECT_EQ(effects, 3);

    // Once the way is clear it drives on after its delay.
    StepSeconds(2);
    EXPECT_GT(car.SpeedModifier(), 0.5f);
}

TEST_F(HitTest, AHeavyHitThrowsTheCarAwayFromThePlayerAndLetsItFall) {
    CarSpawner& lane = Lane({.minSpawn = 100, .maxSpawn = 100});
    StepSeconds(1);
    EnemyCarControl& car = *Running(lane)[0];
    const Vec3 before = car.Owner().Position();
    // The player's car stands at -x: the force points from the contact towards it.
    car.GotHit({-1, 0.5f, 0}, before + Vec3(-1, 0.5f, 0), false);
    EXPECT_FALSE(car.Running) << "physics takes over";
    EXPECT_TRUE(car.Body()->UseGravity());
    StepSeconds(0.5f);
    const Vec3 after = car.Owner().Position();
    // The force points to -x and the car has to move to +x, so the throw goes against the vector
    // passed in.
    EXPECT_GT(after.x - before.x, 1) << "thrown away from the player's car";
    EXPECT_LT(after.y, before.y) << "and falling";
    EXPECT_EQ(result->CarHitSpawners.size(), 1u);
}

TEST_F(HitTest, AResetCarLosesItsBodyAndCanBeHitAgainWithoutAPush) {
    CarSpawner& lane = Lane({.minSpawn = 100, .maxSpawn = 100});
    StepSeconds(1);
    EnemyCarControl& car = *Running(lane)[0];
    car.GotHit({-1, 0.5f, 0}, car.Owner().Position(), true);
    car.ResetCar();
    EXPECT_FALSE(car.hitWithCar);
    // The car's own reference is empty at once, while the component is looked for on the object
    // only after a step.
    EXPECT_FALSE(car.Body());
    Step();
    EXPECT_FALSE(car.Owner().Get<Rigidbody>());
    // This second reset meets a car that has no body left. The hit after it must still work, and
    // it does not list the lane again although hitWithCar was cleared.
    car.ResetCar();
    car.GotHit({-1, 0.5f, 0}, car.Owner().Position(), false);
    EXPECT_TRUE(car.hitWithCar);
    EXPECT_FALSE(car.Running);
    EXPECT_EQ(result->CarHitSpawners.size(), 1u);
}

}  // namespace
