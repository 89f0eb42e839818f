/*
 * Checks the guide line drawn along a path: how far it reaches before and after a stop, and how it
 * shortens behind the car. The fixture lays a straight path 20 long on the z axis, with a renderer
 * whose points the tests read or overwrite directly. Trimming is tested first by direct calls,
 * then through the frame update.
 */
#include "gameplay/level/generate_line.h"

#include "gameplay/level/level_fixture.h"

using namespace level_test;
using testing::ElementsAre;

namespace {

class GuideLineTest : public LevelTest {
protected:
    GuideLineTest() {
        SceneObject& object = Scenes::NewObject("Path");
        path = &object.Add<Path>(BezierPath({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}}));
        line = &object.AddChild("Line").Add<GenerateLine>();
        line->LR = line->Owner().Add<LineRenderer>();
        line->pathCreated = *path;
        stop = &Scenes::NewObject("Stop");
        // The stop stands 1.5 to the side of the path, so a line ending at the stop itself, and
        // not abreast of it, would show in x.
        stop->SetPosition({1.5f, 0, 12.4f});
    }

    Path* path = nullptr;
    GenerateLine* line = nullptr;
    SceneObject* stop = nullptr;
};

TEST_F(GuideLineTest, TheFirstHalfEndsAbreastOfTheStopAndTheWholeLineRunsToTheEnd) {
    line->GenerateSegmentedfRoad(*stop, true);
    const std::vector<Vec3>& half = line->LR->points;
    ASSERT_GE(half.size(), 2u);
    EXPECT_LT(glm::distance(half.back(), Vec3(0, 0.1f, 12.4f)), 1e-3f);
    // The last point is left out because it lies at 12.4 itself; an earlier one at or beyond it
    // would make the line double back.
    for (std::size_t i = 0; i + 1 < half.size(); i++) EXPECT_LT(half[i].z, 12.4f) << "point " << i;
    EXPECT_FLOAT_EQ(half.front().y, 0.1f);

    line->GenerateSegmentedfRoad(*stop, false);
    EXPECT_EQ(int(line->LR->points.size()), path->Vertices().VertexCount());
    EXPECT_LT(glm::distance(line->LR->points.back(), Vec3(0, 0.1f, 20)), 1e-3f);

    const std::vector<Vec3> before = line->LR->points;
    line->GenerateSegmentedfRoad(nullptr, true);
    EXPECT_EQ(line->LR->points, before) << "no stop, no change";
}

TEST_F(GuideLineTest, TrimmingDropsPassedPointsAndStartsUnderTheCar) {
    line->LR->points = {{0, 0.1f, 0}, {0, 0.1f, 5}, {0, 0.1f, 10}, {0, 0.1f, 15}};
    // The points at 0, 5 and 10 are behind 11. The new first point takes x and z from the car but
    // keeps the line's height of 0.1, or the line would sink to the road.
    line->TrimBehind({0.5f, 0, 11});
    EXPECT_THAT(line->LR->points, ElementsAre(Vec3(0.5f, 0.1f, 11), Vec3(0, 0.1f, 15)));
}

TEST_F(GuideLineTest, ShortLinesKeepTheirPoints) {
    // Two points are never trimmed below two; fewer than two are left alone, with nothing to measure against.
    line->LR->points = {{0, 0.1f, 0}, {0, 0.1f, 5}};
    line->TrimBehind({0, 0, 30});
    // The car is past both points, yet the last one stays, and only the first moves to the car.
    EXPECT_THAT(line->LR->points, ElementsAre(Vec3(0, 0.1f, 30), Vec3(0, 0.1f, 5)));
    for (const std::vector<Vec3>& few : {std::vector<Vec3>{}, std::vector<Vec3>{{0, 0.1f, 3}}}) {
        line->LR->points = few;
        line->TrimBehind({0, 0, 30});
        EXPECT_EQ(line->LR->points, few) << few.size() << " points";
    }
}

TEST_F(GuideLineTest, OnlyTheDrivenLineFollowsTheCar) {
    Velmora::UnitsExtensions::GameUnit& car = Car();
    car.Owner().SetPosition({0, 0, 11});
    line->LR->points = {{0, 0.1f, 0}, {0, 0.1f, 5}, {0, 0.1f, 10}, {0, 0.1f, 15}};
    Step();
    EXPECT_EQ(line->LR->points.size(), 4u) << "not the driven path";
    // The flag alone makes the difference: the car and the points are the same as in the frame
    // before.
    line->permitRoadModifying = true;
    Step();
    EXPECT_THAT(line->LR->points, ElementsAre(Vec3(0, 0.1f, 11), Vec3(0, 0.1f, 15)));
}

}  // namespace
