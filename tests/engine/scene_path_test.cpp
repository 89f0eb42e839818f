/*
 * Checks a Path component against the pose of its owner. The Path samples its Bezier points into
 * vertices in world space. The tests move the owner, edit the points or change the space, then ask
 * Vertices() again instead of keeping an earlier result.
 */
#include <gmock/gmock.h>

#include "engine/path/path.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace {

MATCHER_P2(Near, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

class PathTest : public EngineTest {};

TEST_F(PathTest, LocalPathFollowsItsOwnerIntoWorldSpace) {
    SceneObject& road = Scenes::NewObject("Road");
    Path& path = road.Add<Path>(BezierPath({{0, 0, 0}, {0, 0, 10}}));
    EXPECT_THAT(path.Vertices().PointAtDistance(10), Near(Vec3(0, 0, 10), 1e-4f));

    road.SetPosition({5, 0, 0}).SetEulerAngles({0, 90, 0});
    const VertexPath& moved = path.Vertices();
    EXPECT_THAT(moved.Vertex(0), Near(Vec3(5, 0, 0), 1e-4f));
    // A turn of 90 degrees about y takes local (0, 0, 10) to (10, 0, 0), and the owner's position
    // adds 5.
    EXPECT_THAT(moved.Vertices().back(), Near(Vec3(15, 0, 0), 1e-4f)) << "turned right with its owner";
    EXPECT_THAT(path.LastAnchorInWorld(), Near(Vec3(15, 0, 0), 1e-4f));

    path.EditBezier().AddAnchor({0, 0, 20});
    EXPECT_NEAR(path.Vertices().Length(), 20, 0.01f) << "edits are sampled on next use";

    // The first point, (0, 0, 0), is now read as a world position, so it stands at the origin and
    // no longer at (5, 0, 0).
    path.SetSpace(PathSpace::World);
    EXPECT_THAT(path.Vertices().Vertex(0), Near(Vec3(0), 1e-6f)) << "a world path ignores its owner's pose";
    road.SetPosition({-3, 0, 0});
    EXPECT_THAT(path.Vertices().Vertex(0), Near(Vec3(0), 1e-6f));
}

TEST_F(PathTest, JoinedPathsMeetExactlyWhereOneEndsAndTheNextBegins) {
    SceneObject& first = Scenes::NewObject("Segment0");
    SceneObject& second = Scenes::NewObject("Segment1");
    first.SetPosition({0.3f, 0, 0.7f}).SetEulerAngles({0, 30, 0});
    second.SetPosition({12.1f, 0, 19.9f}).SetEulerAngles({0, 75, 0});
    Path& a = first.Add<Path>(BezierPath({{0, 0, 0}, {0, 0, 10}, {4, 0, 20}}));
    Path& b = second.Add<Path>(BezierPath({{1, 0, -1}, {0, 0, 10}}));
    // The world point, about (13.76, 0, 16.02), has to be brought into the second owner's local
    // space, as the two owners differ in position and angle.
    b.SetAnchorInWorld(0, a.LastAnchorInWorld());
    EXPECT_THAT(b.Vertices().Vertex(0), Near(a.Vertices().Vertices().back(), 1e-4f));
    EXPECT_THAT(b.FirstAnchorInWorld(), Near(a.LastAnchorInWorld(), 1e-4f));
}

}  // namespace
