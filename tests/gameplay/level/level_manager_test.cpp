/*
 * Builds whole levels from small template segments and checks what the level manager makes of
 * them: where segments lie, which are active, which path the car gets next, and how saved progress
 * changes the start. Most tests call Build, which also runs the level's start, and then Car, which
 * takes the first path while it initializes, so the path index already stands at 1 when a test
 * goes on. Anything the level or the car reads as it starts must be set before the call that makes
 * it.
 */
#include "gameplay/level/level_manager.h"

#include "common/events/observable_extensions.h"
#include "engine/core/random.h"
#include "gameplay/car/car_collision_ability.h"
#include "gameplay/level/level_fixture.h"

using namespace level_test;
using testing::ElementsAre;

namespace {

// The values are indexes into the list that Templates() returns, so the two must keep the same
// order.
constexpr SegmentType Plain = SegmentType(0), WithDropOff = SegmentType(1), TurningLeft = SegmentType(2);

// The first two shapes keep the default length of 20, on which the distances expected below rest.
std::vector<Template> Templates() {
    return {Segment("Plain"), Segment("Drop-off", {.dropOff = true}),
            Segment("Left", {.length = 30, .leftExit = true})};
}

SegmentInfo Info(SegmentType type, Direction direction = Direction::Straight) {
    return {type, direction};
}

/// Four segments: a pick-up stretch, a drop-off, another pick-up stretch and the last drop-off.
std::vector<SegmentInfo> FourSegments() {
    return {Info(Plain), Info(WithDropOff), Info(Plain), Info(WithDropOff)};
}

TEST_F(LevelTest, SegmentsJoinEndToStartAndALeftTurnWithoutALeftEndJoinsStraight) {
    LevelManager& level =
        Build(Templates(), {Info(Plain), Info(TurningLeft, Direction::Left), Info(Plain, Direction::Left), Info(Plain)},
              Segment("Deco"));
    std::vector<SceneObject*> segments = Segments(level);
    // Four segments from the table and the decoration.
    ASSERT_EQ(segments.size(), 5u);
    // 0 at the origin; 1 after 20 m; 2 at the left exit of the 30 m crossing (−10, 15 into it); 3 has no left end,
    // so the left turn of 2 joins it straight on; the decoration closes the route.
    EXPECT_EQ(segments[0]->Position(), Vec3(0, 0, 0));
    EXPECT_EQ(segments[1]->Position(), Vec3(0, 0, 20));
    EXPECT_EQ(segments[2]->Position(), Vec3(-10, 0, 35));
    EXPECT_EQ(segments[3]->Position(), Vec3(-10, 0, 55));
    EXPECT_EQ(segments[4]->Position(), Vec3(-10, 0, 75));

    // The route is one line: each path starts exactly where the one before it ends, the left turn's on its own path.
    Velmora::UnitsExtensions::GameUnit& car = Car();
    std::vector<Vec3> starts, ends;
    RigidbodyPathMoveAbility& mover = Mover(car);
    // The car took the first path as it initialized; the level hands out the rest.
    for (int i = 0; i < 5; i++) {
        // Path 0 is already on the mover; asking for it again would skip to path 1 and leave the
        // decoration's path missing at the end.
        if (i > 0) ASSERT_TRUE(level.GetAPath(car)) << "path " << i;
        const VertexPath* path = mover.CurrentPath();
        ASSERT_TRUE(path) << "path " << i;
        starts.push_back(path->Vertex(0));
        ends.push_back(path->Vertex(path->VertexCount() - 1));
        // A new path must not inherit the distance driven on the one before.
        EXPECT_EQ(mover.DistanceTravelled(), 0) << "path " << i << " starts at its beginning";
    }
    // Compared with a tolerance, since the points of a path are computed and need not match to the
    // last bit.
    for (int i = 1; i < 5; i++) EXPECT_LT(glm::distance(starts[i], ends[i - 1]), 1e-3f) << "join " << i;
    EXPECT_LT(glm::distance(ends[1], Vec3(-10, 0, 35)), 1e-3f) << "the turning segment leaves by its left path";
}

TEST_F(LevelTest, TheWindowKeepsTwoSegmentsThenThreeThenSlides) {
    LevelManager& level = Build(Templates(), FourSegments(), Segment("Deco"));
    // The window holds the current segment with one neighbour on each side, as far as they exist:
    // 0 and 1 at first, then 0 to 2, then 1 to 3. At the decoration there is nothing ahead, so the
    // last call only switches one off.
    EXPECT_THAT(Active(level), ElementsAre(true, true, false, false, false));
    level.SpawnAndDisableSegement();
    EXPECT_THAT(Active(level), ElementsAre(true, true, true, false, false));
    level.SpawnAndDisableSegement();
    EXPECT_THAT(Active(level), ElementsAre(false, true, true, true, false));
    level.SpawnAndDisableSegement();
    EXPECT_THAT(Active(level), ElementsAre(false, false, true, true, true)) << "the decoration is the last one on";
    level.SpawnAndDisableSegement();
    EXPECT_THAT(Active(level), ElementsAre(false, false, false, true, true));
}

TEST_F(LevelTest, BuildingTellsTheScreensTheStepsAndArmsOnlyTheLastDropOff) {
    // Two segments make one step and an odd one left over adds none, so five give 2; a single
    // segment still counts as one step, not zero.
    for (auto [segments, steps] : {std::pair{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}) {
        std::vector<SegmentInfo> infos(std::size_t(segments), Info(WithDropOff));
        LevelManager& level = Build(Templates(), infos);
        EXPECT_EQ(Canvas().TotalNumberOfPeopleThisLevel, steps) << segments << " segments";
        EXPECT_EQ(level.GetNumberOfSegments(), segments);
        // Only the last segment's drop-off becomes a full stop; the two active segments place their people.
        EXPECT_EQ(ArmedPoints(), 1) << segments << " segments";
        // The armed points are counted over the whole scene, so a level left standing would add
        // its own to the next round's count.
        level.Owner().Destroy();
        Step();
    }
}

TEST_F(LevelTest, PathsRunOutAfterTheDecorationAndTheCarStaysPut) {
    LevelManager& level = Build(Templates(), FourSegments(), Segment("Deco"));
    Velmora::UnitsExtensions::GameUnit& car = Car();
    EXPECT_EQ(level.currentPathIndex, 1) << "the car took the first path as it initialized";
    // Five paths exist and the car holds the first, so four more calls succeed and the next is
    // refused.
    for (int i = 1; i < 5; i++) EXPECT_TRUE(level.GetAPath(car));
    const VertexPath* last = Mover(car).CurrentPath();
    EXPECT_FALSE(level.GetAPath(car));
    // A refused call leaves both the mover's path and the index as they were.
    EXPECT_EQ(Mover(car).CurrentPath(), last);
    EXPECT_EQ(level.currentPathIndex, 5);
    // Four segments of 20 make 80; with the decoration it would be 100.
    EXPECT_NEAR(level.GetTotalCoreDistance(), 80, 1e-3) << "the decoration does not count";
}

TEST_F(LevelTest, NoPathIsHandedOutBeforeTheLevelIsBuilt) {
    // The car comes first here, so it finds no level to take a path from as it initializes.
    Velmora::UnitsExtensions::GameUnit& car = Car();
    SceneObject& object = Scenes::NewObject("Level");
    auto& level = object.Add<LevelManager>();
    level.mainSegments = Templates();
    level.Level_Data = Table(FourSegments());
    // The level's object is active, but its start has not run before the next frame, so there are
    // no paths yet.
    EXPECT_FALSE(level.GetAPath(car));
    EXPECT_EQ(Mover(car).CurrentPath(), nullptr);
    Step();
    EXPECT_TRUE(level.GetAPath(car)) << "built by its start";
}

TEST_F(LevelTest, CompletedDistanceCountsFinishedPathsAndStopsAtTheEndOfTheRoute) {
    LevelManager& level = Build(Templates(), FourSegments(), Segment("Deco"));
    // The index names the next path to hand out, so the car is on the path before it and index - 1
    // paths are finished: index 4 gives 3 * 20 = 60. Index 6 means all five are done, and here the
    // decoration's 20 does count.
    for (auto [index, distance] : {std::pair{0, 0.f}, {1, 0.f}, {2, 20.f}, {4, 60.f}, {6, 100.f}}) {
        level.currentPathIndex = index;
        EXPECT_NEAR(level.GetCompletedCoreDistance(), distance, 1e-3) << "path index " << index;
    }
    level.currentPathIndex = 9;
    EXPECT_NEAR(level.GetCompletedCoreDistance(), 100, 1e-3);
    // Exactly one error: index 9 is reported and held at the full 100, while 6 above passes
    // without a message.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("currentPathIndex out of range in bezeirPaths")));
}

TEST_F(LevelTest, ACheckPointBeyondTheDropOffGroupsStartsTheLevelOver) {
    LevelManager& level = Build(Templates(), FourSegments(), Segment("Deco"));
    // Set before the car is made, because the car reads the saved check point while it
    // initializes.
    progress->checkpoint = 2;
    Velmora::UnitsExtensions::GameUnit& car = Car();
    EXPECT_FALSE(level.TrySetCheckPointPath(2, car)) << "two groups: check points 0 and 1 only";
    // The unusable check point is also cleared in the saved progress, so that the next start does
    // not meet it again.
    EXPECT_EQ(progress->checkpoint, 0);
    EXPECT_EQ(level.currentPathIndex, 1) << "only the first path, which the car took from the start";
    EXPECT_EQ(Canvas().NumberOfPeople, 0);
}

TEST_F(LevelTest, AResumeStartsOnTheSegmentAfterTheCheckPointWithItsStepsCounted) {
    std::vector<SegmentInfo> eight;
    // Eight segments make four steps, so check point 2 is a valid one in the middle of the level.
    for (int i = 0; i < 4; i++) eight.insert(eight.end(), {Info(Plain), Info(WithDropOff)});
    LevelManager& level = Build(Templates(), eight, Segment("Deco"));
    progress->checkpoint = 2;
    // The car puts itself at the saved check point as it initializes.
    Velmora::UnitsExtensions::GameUnit& car = Car();

    // Each step covers two segments, so check point 2 resumes on segment 2 * 2 = 4, which begins
    // at 4 * 20 = 80. The index then points at the one after it.
    EXPECT_EQ(level.currentPathIndex, 5) << "path 4 handed out";
    EXPECT_LT(glm::distance(Mover(car).CurrentPath()->Vertex(0), Vec3(0, 0, 80)), 1e-3f);
    EXPECT_EQ(Canvas().NumberOfPeople, 2);
    int switchedOff = 0;
    // Inactive objects are included, or the search would miss the very points being counted.
    for (const auto& point : Scenes::FindComponents<PickUpPointActivity>(Inactive::Include))
        switchedOff += !point->Owner().ActiveSelf();
    EXPECT_GE(switchedOff, 2) << "the passed drop-offs go";
    // The window is moved along with the car: segment 4 with its neighbours 3 and 5, out of eight
    // and the decoration.
    EXPECT_THAT(Active(level), ElementsAre(false, false, false, true, true, true, false, false, false));
    // A resumed car is put 1 into its path, unlike a path handed out on the way, which starts at
    // 0.
    EXPECT_FLOAT_EQ(Mover(car).DistanceTravelled(), 1);
    EXPECT_EQ(Canvas().progressBar->CurrentPickedUpPeople, 2);
}

TEST_F(LevelTest, CityAndDriveSideFollowTheSavedLevel) {
    // The fixture's table has the same segments in all rows but row 6, so levels 13 and 12 build
    // the same road and differ just in city and driving side.
    progress->level = 13;
    LevelManager& level = Build(Templates(), FourSegments());
    EXPECT_EQ(level.location, Location::London);
    EXPECT_EQ(level.driveSide, DriveSide::Left);
    // The picture is mirrored for cities that drive on the right and left as it is for those on
    // the left.
    EXPECT_FALSE(MirrorFlipCamera::Instance()->FlipHorizontal());
    // The first level goes before the second is built, so that the two never stand in the scene
    // together.
    level.Owner().Destroy();
    Step();

    progress->level = 12;
    LevelManager& egypt = Build(Templates(), FourSegments());
    EXPECT_EQ(egypt.location, Location::Egypt);
    EXPECT_EQ(egypt.driveSide, DriveSide::Right);
    // Level 13 is already London, which makes 12 the last one in Egypt.
    EXPECT_TRUE(egypt.lastLevelInTheCity);
    EXPECT_TRUE(MirrorFlipCamera::Instance()->FlipHorizontal());
}

TEST_F(LevelTest, LoadingTheLevelAnnouncesItsNumber) {
    progress->level = 3;
    std::vector<int> loaded;
    // Subscribed before Build, because the number is announced while the level starts.
    auto subscription = Velmora::DisposableActions::AddListener(LevelManager::LoadLevelAction(),
                                                                [&](const int& number) { loaded.push_back(number); });
    Build(Templates(), FourSegments());
    // The action belongs to the class and outlives this level, and the listener writes to a local
    // vector, so it must be removed before the test returns.
    subscription->Dispose();
    EXPECT_THAT(loaded, ElementsAre(3));
}

}  // namespace

namespace {

TEST_F(LevelTest, ATrafficHitBringsTheGroundBackWhateverCameFirst) {
    SceneObject& ground = Scenes::NewObject("Ground");
    SceneObject& object = Scenes::NewObject("Level");
    object.SetActive(false);
    auto& level = object.Add<LevelManager>();
    level.mainSegments = Templates();
    level.Level_Data = Table(FourSegments());
    // The ground is handed over while the object is still inactive, so it is in place when the
    // level wakes.
    level._ground = ground;
    object.SetActive(true);
    Step();

    // The car comes after the level, as in the game.
    SceneObject& car = Scenes::NewObject("Car");
    // The car stays inactive until all its parts are added, so that it wakes complete.
    car.SetActive(false);
    car.Add<Velmora::UnitsExtensions::GameUnit>();
    car.AddChild("Follower").Add<Gameplay::Player::PathFollowerAbility>();
    auto& collision = car.AddChild("Collision").Add<CarCollisionAbility>();
    car.SetActive(true);
    Step();

    for (auto [source, shown] :
         {std::pair{HitSource::Man, false}, {HitSource::Train, false}, {HitSource::EnemyCar, true}}) {
        // Hidden anew each round, so the result belongs to this hit alone. The traffic hit comes
        // last: the two hits before it must neither show the ground nor use up the reaction to it.
        ground.SetActive(false);
        collision.HitAction.Invoke(HitData{.Source = source});
        EXPECT_EQ(ground.ActiveSelf(), shown) << int(source);
    }
}

}  // namespace

namespace {

TEST_F(LevelTest, AfterAStopEveryLineRunsItsWholePathButTheLastEndsAtItsDropOff) {
    LevelManager& level =
        Build(Templates(), {Info(WithDropOff), Info(WithDropOff), Info(WithDropOff)}, Segment("Deco"));
    level.GenerateLaterHalfRoad();
    std::vector<SceneObject*> segments = Segments(level);
    std::vector<float> ends;
    std::vector<bool> shown;
    for (SceneObject* segment : segments) {
        const Ref<GenerateLine>& line = segment->Get<MainSegmentControl>()->pathIDs[0]->Line;
        shown.push_back(line->Owner().ActiveSelf());
        // Measured from the segment's own start, so that equal lines give equal numbers wherever
        // the segment lies; -1 marks a line that was never drawn.
        ends.push_back(line->LR->points.empty() ? -1 : line->LR->points.back().z - segment->Position().z);
    }
    EXPECT_THAT(shown, ElementsAre(true, true, true, false)) << "not the decoration's";
    EXPECT_NEAR(ends[0], 20, 1e-3);
    EXPECT_NEAR(ends[1], 20, 1e-3);
    // The drop-off stands at 0.8 of the segment's length: 0.8 * 20 = 16.
    EXPECT_NEAR(ends[2], 16, 1e-3) << "the level's last line stops at its drop-off";
    EXPECT_EQ(ends[3], -1);
}

}  // namespace

TEST_F(LevelTest, TheFirstTwentyLevelsHaveARowEachAndLaterOnesCycleThroughTheRest) {
    SceneObject& object = Scenes::NewObject("Level");
    // Kept inactive throughout, so the level is never built from the missing or short tables.
    object.SetActive(false);
    auto& level = object.Add<LevelManager>();
    EXPECT_EQ(level.levelToLoad(1), -1) << "no table";
    auto table = std::make_shared<LevelData>();
    table->levelInfos.resize(20);
    level.Level_Data = table;
    // With twenty rows there are 20 - 20 = 0 left to cycle through. The table is refused as a
    // whole, even for level 1, which would have a row.
    EXPECT_EQ(level.levelToLoad(1), -1) << "a table of twenty rows cannot serve the later levels";
    table->levelInfos.resize(25);
    // Five rows are left to cycle through: level 26 gives 20 + 5 % 5 = 20, and level 33 gives 20 +
    // 12 % 5 = 22.
    for (auto [played, row] : {std::pair{1, 0}, {20, 19}, {21, 20}, {25, 24}, {26, 20}, {33, 22}})
        EXPECT_EQ(level.levelToLoad(played), row) << "level " << played;
}
