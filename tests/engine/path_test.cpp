/*
 * Checks the two halves of the path code: BezierPath, which holds editable anchors and control
 * points, and VertexPath, which samples such a curve into vertices and answers queries by
 * distance, time or nearest point. The tests build a curve, sample it and compare the answers with
 * positions worked out by hand. One hand-shaped bend serves several tests, because its straight
 * ends have known directions. Exact comparisons are used where ends must match to the last bit,
 * tolerances elsewhere.
 */
#include <gmock/gmock.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/exceptions.h"
#include "engine/path/bezier_path.h"
#include "engine/path/vertex_path.h"

namespace {

// Accepts a point whose straight-line distance from the expected one is at most the tolerance, so
// the limit covers all axes together and not each axis alone.
MATCHER_P2(Near, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

/// A road with a straight run, a right-hand bend and another straight run, shaped by hand.
BezierPath Bend() {
    BezierPath path({{0, 0, 0}, {0, 0, 20}, {10, 0, 30}, {30, 0, 30}});
    // The first point is the control before the anchor, the second the one after it. Controls in
    // line with their neighbours keep the first and last runs straight: the first stays on x = 0,
    // the last on z = 30.
    path.SetControls(0, {0, 0, -5}, {0, 0, 5});
    path.SetControls(1, {0, 0, 15}, {0, 0, 25.5f});
    path.SetControls(2, {4.5f, 0, 30}, {15, 0, 30});
    path.SetControls(3, {25, 0, 30}, {35, 0, 30});
    return path;
}

}  // namespace

TEST(VertexPath, SamplesAboutOneVertexAUnitOnStraightsAndBends) {
    for (const BezierPath& path : {BezierPath({{0, 0, 0}, {0, 0, 10.5f}}), Bend()}) {
        VertexPath vertices(path);
        ASSERT_GT(vertices.VertexCount(), 2);
        for (int i = 1; i < vertices.VertexCount(); i++) {
            float gap = vertices.DistanceAt(i) - vertices.DistanceAt(i - 1);
            // The spacing aims at 1, and the extra 0.001 only absorbs float rounding. The lower
            // limit leaves room for a shorter gap where the length is no whole number.
            EXPECT_LE(gap, 1.001f) << "gap before vertex " << i;
            EXPECT_GE(gap, 0.45f) << "gap before vertex " << i;
        }
        EXPECT_EQ(vertices.Vertex(0), path.Anchor(0));
        EXPECT_EQ(vertices.Vertices().back(), path.Anchor(path.AnchorCount() - 1));
    }
    VertexPath straight(BezierPath({{0, 0, 0}, {0, 0, 10.5f}}));
    // With gaps of at most 1, a length of 10.5 needs 11 gaps and so 12 vertices.
    EXPECT_EQ(straight.VertexCount(), 12);
    EXPECT_NEAR(straight.Length(), 10.5f, 1e-4f);
}

TEST(VertexPath, EndDistanceIsReachableDespiteRounding) {
    // Lengths and directions that do not come out round in binary.
    std::vector<BezierPath> paths = {
        BezierPath({{0.1f, 0, 0.3f}, {7.77f, 0.2f, 3.3f}}),
        BezierPath({{-3.3f, 0, 1.7f}, {5.9f, 0, 44.44f}, {61.3f, 0.7f, 47.1f}, {99.9f, 0, 13.37f}}),
        BezierPath({{1000.3f, 0, -2000.7f}, {1013.9f, 0, -1977.1f}, {1003.1f, 0, -1950.3f}}),
    };
    for (size_t i = 0; i < paths.size(); i++) {
        // The translation adds rounding of its own, so sums of segment lengths and transformed
        // positions are both put to the test.
        VertexPath vertices(paths[i], 1, glm::translate(Mat4(1), Vec3(0.37f, 0, -12.1f)));
        Vec3 end = vertices.Vertices().back();
        float length = vertices.Length();
        // Exact equality is intended from here on. If the last vertex's distance differed from the
        // length by one bit, a caller moving along the path until it reaches the length might
        // never see the end.
        EXPECT_EQ(vertices.DistanceAt(vertices.VertexCount() - 1), length) << "path " << i;
        EXPECT_EQ(vertices.PointAtDistance(length), end) << "path " << i;
        EXPECT_EQ(vertices.PointAtTime(1), end) << "path " << i;
        EXPECT_EQ(vertices.ClosestDistance(end), length) << "path " << i;
        EXPECT_EQ(vertices.ClosestDistance(vertices.PointAtDistance(length)), length) << "path " << i;
        EXPECT_EQ(vertices.ClosestTime(end), 1.f) << "path " << i;
        // A query beyond the end may land on or before it, but must not report more than the
        // length.
        EXPECT_LE(vertices.ClosestDistance(end + Vec3(0.5f, 0, 0.5f)), length) << "path " << i;
        EXPECT_EQ(vertices.ClosestDistance(vertices.Vertex(0)), 0.f) << "path " << i;
    }
}

TEST(VertexPath, DistancesBeyondTheEndsClampOrLoop) {
    VertexPath path(BezierPath({{0, 0, 0}, {0, 0, 10}}));
    ASSERT_NEAR(path.Length(), 10, 1e-4f);
    struct Case {
        float distance;
        PathEnd end;
        Vec3 expected;
    };
    // The path is 10 long, so looping brings -3 to 7, 12.5 to 2.5 and 31 to 1, after three whole
    // rounds. Clamping turns -3 into 0 and 25 into 10.
    for (auto [distance, end, expected] : {
             Case{-3, PathEnd::Clamp, {0, 0, 0}},
             Case{4, PathEnd::Clamp, {0, 0, 4}},
             Case{25, PathEnd::Clamp, {0, 0, 10}},
             Case{-3, PathEnd::Loop, {0, 0, 7}},
             Case{12.5f, PathEnd::Loop, {0, 0, 2.5f}},
             Case{31, PathEnd::Loop, {0, 0, 1}},
         })
        EXPECT_THAT(path.PointAtDistance(distance, end), Near(expected, 1e-3f))
            << distance << (end == PathEnd::Loop ? " looped" : " clamped");
}

TEST(VertexPath, ClosedPathReturnsToItsStartAndLoopsSeamlessly) {
    BezierPath lane({{0, 0, 0}, {20, 0, 0}, {20, 0, 20}, {0, 0, 20}}, true);
    VertexPath path(lane);
    EXPECT_TRUE(path.IsClosed());
    // The start is stored again as the last vertex, so the closing side is a stretch like the
    // others and counts towards the length.
    EXPECT_EQ(path.Vertices().back(), path.Vertex(0));
    // Adding one whole length must lead back to the same point, also for a distance just short of
    // the seam.
    float length = path.Length();
    for (float d : {0.f, 3.f, length - 0.25f})
        EXPECT_THAT(path.PointAtDistance(d + length, PathEnd::Loop), Near(path.PointAtDistance(d), 1e-3f)) << d;
    // Just either side of the seam the points are neighbours.
    EXPECT_LT(glm::distance(path.PointAtDistance(length - 0.1f, PathEnd::Loop), path.PointAtDistance(0.1f)), 0.25f);
}

TEST(VertexPath, RotationFacesAlongThePathWithUpKeptUp) {
    VertexPath path(Bend());
    for (float d : {0.f, 10.f, path.Length() * 0.5f, path.Length()}) {
        Quat rotation = path.RotationAtDistance(d);
        EXPECT_THAT(rotation * Axis::Forward, Near(path.DirectionAtDistance(d), 1e-4f)) << d;
        // With no roll, pitching by an angle shrinks the horizontal part of forward and the height
        // of up by the same cosine. Any roll would lower up's height further, so equality of the
        // two rules it out without knowing the slope.
        EXPECT_NEAR((rotation * Axis::Up).y,
                    glm::length(Vec2((rotation * Axis::Forward).x, (rotation * Axis::Forward).z)), 1e-3f)
            << "no roll at " << d;
    }
    // The first straight runs along +z, the last along +x: a right turn.
    EXPECT_THAT(path.RotationAtDistance(5) * Axis::Forward, Near(Axis::Forward, 1e-3f));
    EXPECT_THAT(path.RotationAtDistance(path.Length()) * Axis::Forward, Near(Axis::Right, 1e-3f));
    // Facing +x, the right-hand side points to -z; a mirrored rotation would pass the line above
    // but fail here.
    EXPECT_THAT(path.RotationAtDistance(path.Length()) * Axis::Right, Near(-Axis::Forward, 1e-3f));
}

TEST(VertexPath, ClosestPointLiesOnThePathBesideTheQuery) {
    VertexPath path(Bend());
    // The query lies 2 to the side of the first straight, so its foot is at z = 8. As the path
    // starts at z = 0, that is also the distance travelled.
    EXPECT_THAT(path.ClosestPoint({2, 0, 8}), Near(Vec3(0, 0, 8), 1e-3f));
    EXPECT_NEAR(path.ClosestDistance({2, 0, 8}), 8, 1e-3f);
    EXPECT_THAT(path.ClosestPoint({-5, 0, -5}), Near(Vec3(0), 1e-6f));
    // Queries past either end settle on the end anchor, not on a line extended beyond it.
    EXPECT_THAT(path.ClosestPoint({40, 3, 31}), Near(Vec3(30, 0, 30), 1e-6f));
    // Any point of the path is its own closest point.
    for (float d = 0; d < path.Length(); d += 3.3f) {
        Vec3 onPath = path.PointAtDistance(d);
        EXPECT_THAT(path.ClosestPoint(onPath), Near(onPath, 1e-3f)) << d;
        EXPECT_NEAR(path.ClosestDistance(onPath), d, 1e-3f) << d;
        // Time is the share of the whole length covered, not a curve parameter, so it grows evenly
        // with distance.
        EXPECT_NEAR(path.ClosestTime(onPath), d / path.Length(), 1e-4f) << d;
    }
}

TEST(VertexPath, TransformTakesThePathIntoItsOwnersSpace) {
    // The scale applies to a point first and the translation after it, so the anchor at z = 10
    // lands on (5, 1, 20), and the offset itself is not doubled.
    Mat4 owner = glm::scale(glm::translate(Mat4(1), Vec3(5, 1, 0)), Vec3(2));
    VertexPath path(BezierPath({{0, 0, 0}, {0, 0, 10}}), 1, owner);
    EXPECT_NEAR(path.Length(), 20, 1e-3f);
    EXPECT_EQ(path.Vertex(0), Vec3(5, 1, 0));
    // Spacing is measured after the transform: 20 units at a spacing of 1 give 20 gaps and 21
    // vertices, where the untransformed path would give 11.
    EXPECT_EQ(path.VertexCount(), 21);
    EXPECT_THAT(path.PointAtDistance(20), Near(Vec3(5, 1, 20), 1e-4f));
}

TEST(VertexPath, DegeneratePathsAnswerWithoutFailing) {
    // A default-built path has no vertices; its queries must return zeros and not index into an
    // empty list.
    VertexPath empty;
    EXPECT_EQ(empty.Length(), 0);
    EXPECT_EQ(empty.PointAtDistance(3), Vec3(0));
    EXPECT_EQ(empty.ClosestDistance({1, 2, 3}), 0);
    VertexPath single(BezierPath({{1, 2, 3}}));
    EXPECT_EQ(single.VertexCount(), 1);
    // A single point has length 0, so looping must not take a remainder by that length.
    EXPECT_EQ(single.PointAtDistance(5, PathEnd::Loop), Vec3(1, 2, 3));
    EXPECT_EQ(single.ClosestPoint({9, 9, 9}), Vec3(1, 2, 3));
    EXPECT_EQ(single.ClosestTime({9, 9, 9}), 0);
    // Two anchors on the same spot.
    VertexPath zero(BezierPath({{1, 0, 1}, {1, 0, 1}}));
    EXPECT_EQ(zero.PointAtDistance(1), Vec3(1, 0, 1));
    // With both anchors on one spot there is no direction to face, and the rotation must still
    // leave up pointing up.
    EXPECT_EQ(zero.RotationAtDistance(1) * Axis::Up, Axis::Up);
}

TEST(BezierPath, AutomaticControlsPassSmoothlyThroughEveryAnchor) {
    BezierPath path({{0, 0, 0}, {0, 0, 20}, {10, 0, 30}, {30, 0, 30}, {31, 0, 12}});
    VertexPath vertices(path, 0.25f);
    for (int i = 0; i < path.AnchorCount(); i++)
        EXPECT_THAT(vertices.ClosestPoint(path.Anchor(i)), Near(path.Anchor(i), 1e-4f)) << "anchor " << i;
    // Smooth: the two control points of an inner anchor lie on one line through it.
    for (int i = 1; i + 1 < path.AnchorCount(); i++) {
        // Both vectors point in the direction of travel and are normalized, so the two controls
        // may sit at different distances from the anchor but must not form a kink.
        Vec3 in = glm::normalize(path.Anchor(i) - path.ControlIn(i));
        Vec3 out = glm::normalize(path.ControlOut(i) - path.Anchor(i));
        EXPECT_THAT(in, Near(out, 1e-5f)) << "anchor " << i;
    }
    // Neighbouring vertices never turn sharply.
    for (int i = 1; i < vertices.VertexCount(); i++)
        EXPECT_GT(glm::dot(vertices.TangentAt(i - 1), vertices.TangentAt(i)), 0.95f) << "vertex " << i;
}

TEST(BezierPath, EditingAnchorsKeepsFreeShapesAndRefitsAutomaticOnes) {
    BezierPath free = Bend();
    free.SetControls(1, {0, 0, 15}, {0, 0, 25});
    EXPECT_EQ(free.Mode(), ControlMode::Free);
    std::uint32_t version = free.Version();
    free.SetAnchor(1, {1, 0, 21});
    EXPECT_NE(free.Version(), version);
    // Moving the anchor from (0, 0, 20) to (1, 0, 21) shifts both of its controls by the same (1,
    // 0, 1), so the local shape survives.
    EXPECT_EQ(free.ControlIn(1), Vec3(1, 0, 16));
    EXPECT_EQ(free.ControlOut(1), Vec3(1, 0, 26));

    BezierPath automatic({{0, 0, 0}, {0, 0, 20}, {10, 0, 30}, {30, 0, 30}});
    // This control belongs to anchor 0 while anchor 1 is edited, so a change shows that the refit
    // reaches beyond the edited anchor.
    Vec3 before = automatic.ControlOut(0);
    automatic.SetAnchor(1, {-10, 0, 20});
    EXPECT_NE(automatic.ControlOut(0), before) << "neighbours follow an edit";

    // Joining one path onto another: the start moves onto the end of the other, and the curve still starts there.
    BezierPath next({{3, 0, 3}, {3, 0, 13}});
    next.SetAnchor(0, Bend().Anchor(3));
    EXPECT_EQ(VertexPath(next).Vertex(0), Vec3(30, 0, 30));

    automatic.AddAnchor({40, 0, 30});
    automatic.InsertAnchor(0, {0, 0, -10});
    // The insertion at the front moved the others up by one, so index 2 is now the anchor placed
    // at (-10, 0, 20). Four anchors plus two, less this one, leave five.
    automatic.RemoveAnchor(2);
    EXPECT_EQ(automatic.AnchorCount(), 5);
    EXPECT_EQ(automatic.Anchor(0), Vec3(0, 0, -10));
    EXPECT_EQ(automatic.Anchor(4), Vec3(40, 0, 30));
    EXPECT_THROW(automatic.Anchor(5), OutOfRangeException);
    EXPECT_THROW(automatic.SetAnchor(-1, {}), OutOfRangeException);
    // Five anchors on an open path span four segments, numbered 0 to 3, so 4 is the first index
    // out of range.
    EXPECT_THROW(automatic.Evaluate(4, 0), OutOfRangeException);
}
