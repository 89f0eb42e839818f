/*
 * Checks how a traffic lane sizes itself from the level, fills with cars, feeds new ones in at its
 * start and parks them at its end, and how stopping and restarting affect it. The lane makes its
 * cars once, inactive, and then runs them in turn, with SpawnCarIndex counting those placed. The
 * tests build a lane through the fixture, step the engine and look at which cars are running and
 * how far they have come. The shuffle is tested by itself on plain numbers.
 */
#include "gameplay/traffic/car_spawner.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/physics/rigidbody.h"
#include "gameplay/traffic/lane_fixture.h"

using namespace traffic_test;

namespace {

TEST_F(LaneTest, TheLevelSetsHowManyCarsGoOutAndHowOftenTheyCome) {
    struct Case {
        // The count starts from the normal one, grows with the level and is capped by the
        // templates: level 11 gives 3 + 2 = 5, while level 36 would give 10 but has only 6 to use.
        int level, templates, normal;
        float min, max;
        // Keeps the two bounds as given, so 3.5 and 5 stay where the case above it goes down to 3
        // and 4.5. The number of cars still follows the level.
        bool keep;
        int cars;
        float expectedMin, expectedMax, maxFloor;
    };
    for (const Case& c : {
             // The defaults: the upper bound is raised to 3, the lower one to its floor.
             Case{1, 6, 3, 0.8f, 2, false, 3, 1.75f, 3, 3},
             // One more car every five levels.
             Case{11, 8, 3, 0.8f, 2, false, 5, 1.75f, 3, 3},
             // Level 36 takes 0.5 off both bounds before the floors, and wants more cars than there are.
             Case{36, 6, 3, 3.5f, 5, false, 6, 3.0f, 4.5f, 3},
             Case{36, 6, 3, 3.5f, 5, true, 6, 3.5f, 5, 2.75f},
         }) {
        // Has to be set before the lane is built, since the lane's count and times are checked
        // without a step in between.
        progress->level = c.level;
        CarSpawner& lane = Lane(
            {.templates = c.templates, .normal = c.normal, .minSpawn = c.min, .maxSpawn = c.max, .keepRange = c.keep});
        const std::string where = "level " + std::to_string(c.level);
        // Stops the test on a wrong count, as the loop below indexes the cars by the expected one.
        ASSERT_EQ(int(lane.SpawnedCars().size()), c.cars) << where;
        EXPECT_EQ(int(lane.EnemyCars.size()), c.cars) << where;
        EXPECT_FLOAT_EQ(lane.MinSpawnTime, c.expectedMin) << where;
        EXPECT_FLOAT_EQ(lane.MaxSpawnTime, c.expectedMax) << where;
        EXPECT_FLOAT_EQ(lane.MaxSpawnTimeMax, c.maxFloor) << where;
        for (int i = 0; i < c.cars; i++) {
            const EnemyCarControl& car = *lane.SpawnedCars()[std::size_t(i)];
            EXPECT_EQ(car.Id(), i) << where;
            EXPECT_FALSE(car.Owner().ActiveSelf()) << where << ": parked until placed";
            ASSERT_TRUE(car.Body()) << where;
            EXPECT_FLOAT_EQ(car.Body()->Mass(), 100) << where;
            EXPECT_FALSE(car.Body()->UseGravity()) << where;
        }
        // Removed and stepped, so the lane is gone before the next case builds its own.
        lane.Owner().Destroy();
        Step();
    }
}

TEST_F(LaneTest, FillsItselfAtOnceThenFeedsCarsInAtItsStartAndParksThemAtItsEnd) {
    CarSpawner& lane = Lane({.minSpawn = 1, .maxSpawn = 1});
    Step();
    // 100 long: four cars, a quarter of the lane apart, the last placed at the start.
    std::vector<EnemyCarControl*> running = Running(lane);
    ASSERT_EQ(running.size(), 4u);
    std::vector<float> distances;
    for (EnemyCarControl* car : running) distances.push_back(car->DistanceTravelled());
    // The lane places the farthest car first, so the running order is 75, 50, 25, 0 and has to be
    // sorted to compare with 0, 25, 50, 75.
    std::sort(distances.begin(), distances.end());
    for (int i = 0; i < 4; i++) EXPECT_NEAR(distances[std::size_t(i)], 25.f * float(i), 0.1f);
    EXPECT_EQ(lane.SpawnCarIndex(), 4);

    // Cars drive along the path, facing it, and none ever goes past its end.
    EnemyCarControl* leader = running[0];
    ASSERT_NEAR(leader->DistanceTravelled(), 75, 0.1f);
    StepSeconds(2);
    EXPECT_GT(leader->DistanceTravelled(), 75.5f);
    // The path runs along z from the origin, so the distance travelled and z are the same number.
    EXPECT_NEAR(leader->Owner().Position().z, leader->DistanceTravelled(), 0.1f);
    EXPECT_GT(leader->Owner().Forward().z, 0.99f);
    bool fedAtStart = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            for (EnemyCarControl* car : Running(lane)) {
                EXPECT_LE(car->DistanceTravelled(), 100.5f);
                // The fourth car was itself placed at 0 during the first fill, so it is left out;
                // otherwise it could pass for a newly fed one.
                if (car != running[3] && car->DistanceTravelled() < 1) fedAtStart = true;
            }
            return !leader->Running;
        },
        30));
    EXPECT_TRUE(fedAtStart) << "a new car came in at the start";
    EXPECT_FALSE(leader->Owner().ActiveSelf()) << "parked at the lane's end";
}

TEST_F(LaneTest, HoldsNewCarsBackWhileTheNewestStandsAtTheStart) {
    // In place before the lane starts, between the car at 0 and the one at 10, so only the first
    // is blocked.
    Post({0, 0, 5});
    CarSpawner& lane = Lane({.to = {0, 0, 20}, .minSpawn = 1, .maxSpawn = 1});
    Step();
    ASSERT_EQ(Running(lane).size(), 2u);
    ASSERT_EQ(lane.SpawnCarIndex(), 2);
    // The car placed at 10 drives off and parks; the one at the start waits behind the post, and so does the lane.
    StepSeconds(6);
    EXPECT_EQ(lane.SpawnCarIndex(), 2);
    ASSERT_EQ(Running(lane).size(), 1u);
    // The car that is left has stopped altogether, which is what keeps the start occupied.
    EXPECT_EQ(Running(lane)[0]->SpeedModifier(), 0);
}

TEST_F(LaneTest, StoppingParksEveryCarAndARestartParksOnlyTheHitOnesAndBeginsAgainFromTheFirst) {
    CarSpawner& lane = Lane({.minSpawn = 1, .maxSpawn = 1});
    Step();
    // Nothing hit: only the ring and the flags start over.
    lane.RestartCarSpawner();
    EXPECT_EQ(lane.SpawnCarIndex(), 0);
    EXPECT_EQ(Running(lane).size(), 4u);

    EnemyCarControl* hit = Running(lane)[1];
    // Only this one of the four is marked as hit, so the restart has to tell it from the others.
    hit->GotHit({0, 0.5f, 1}, hit->Owner().Position(), true);
    lane.RestartCarSpawner();
    EXPECT_FALSE(hit->Running);
    EXPECT_FALSE(hit->Owner().ActiveSelf());
    EXPECT_TRUE(hit->hitWithCar) << "only a reset clears the hit";
    // The three that were not hit drive on through the restart.
    EXPECT_EQ(Running(lane).size(), 3u);
    EXPECT_FALSE(lane.IsStopped());

    // Unlike a restart, this parks the cars that were not hit as well.
    lane.StopSpawning();
    EXPECT_TRUE(lane.IsStopped());
    EXPECT_TRUE(Running(lane).empty());
    StepSeconds(3);
    EXPECT_TRUE(Running(lane).empty()) << "a stopped lane places nothing";

    lane.RestartCarSpawner();
    // The lane is empty after the stop, so a car running now must have been placed since the
    // restart.
    StepSeconds(1.5f);
    EXPECT_FALSE(Running(lane).empty()) << "and a restarted one feeds cars again";
}

TEST_F(LaneTest, ReshufflesIntoEveryOrder) {
    std::set<std::vector<int>> seen;
    // Three cars have 3 x 2 x 1 = 6 orders. With a fair shuffle the chance that one is still
    // missing after 200 rounds is about 6 x (5/6)^200, far below one in a billion.
    for (int round = 0; round < 200; round++) {
        std::vector<int> cars{0, 1, 2};
        CarSpawner::ReshuffleCars(cars);
        // Order aside, the same three must remain, so a car that is lost or doubled fails here.
        EXPECT_THAT(cars, testing::UnorderedElementsAre(0, 1, 2));
        seen.insert(cars);
    }
    EXPECT_EQ(seen.size(), 6u);
}

}  // namespace
