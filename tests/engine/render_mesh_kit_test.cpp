#include <gmock/gmock.h>

#include <map>

#include "engine/core/exceptions.h"
#include "engine/render/frustum.h"
#include "engine/render/mesh_kit.h"

namespace {

using Key = std::array<long, 3>;

Key Quantized(Vec3 p) {
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

/// A solid is closed with every face turned the same way when each edge, taken in a triangle's own direction, is met
/// once that way and once the other way. Flat shading gives faces their own vertices, so edges are matched by place.
bool IsClosedAndConsistent(const Mesh& mesh) {
    std::map<std::pair<Key, Key>, int> edges;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        for (int k = 0; k < 3; k++) {
            Key a = Quantized(mesh.vertices[mesh.indices[i + k]].position);
            Key b = Quantized(mesh.vertices[mesh.indices[i + (k + 1) % 3]].position);
            if (a != b) edges[{a, b}]++;
        }
    for (const auto& [edge, count] : edges) {
        auto back = edges.find({edge.second, edge.first});
        if (count != 1 || back == edges.end() || back->second != 1) return false;
    }
    return !edges.empty();
}

/// How many triangles face towards `inside` instead of away from it, or have normals against their winding.
int InwardFaces(const Mesh& mesh, Vec3 inside) {
    int wrong = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        Vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
             c = mesh.vertices[mesh.indices[i + 2]].position;
        Vec3 front = glm::cross(b - a, c - a);
        if (glm::length(front) < 1e-7f) continue;
        Vec3 centre = (a + b + c) / 3.f;
        bool away = glm::dot(front, centre - inside) > 0;
        bool normalsAgree = true;
        for (int k = 0; k < 3; k++)
            normalsAgree &= glm::dot(Vec3(mesh.vertices[mesh.indices[i + k]].normal), front) > 0;
        if (!away || !normalsAgree) wrong++;
    }
    return wrong;
}

}  // namespace

TEST(MeshKit, ShapesAreClosedAndFaceOutwards) {
    const Color red = Color::Hex(0xd83a2e);
    struct Case {
        const char* name;
        Mesh mesh;
        Vec3 inside;
    };
    Case cases[] = {
        {"box", MeshKit::Box({2, 1, 3}, red), Vec3(0)},
        {"bevelled box", MeshKit::Box({2, 1, 3}, red, 0.2f), Vec3(0)},
        {"over-bevelled box", MeshKit::Box({1, 1, 1}, red, 5), Vec3(0)},
        {"cylinder", MeshKit::Cylinder(0.5f, 2, red, 10), {0, 1, 0}},
        {"smooth cylinder", MeshKit::Cylinder(0.5f, 2, red, 7, true), {0, 1, 0}},
        {"cone", MeshKit::Cone(1, 2, red, 8), {0, 0.5f, 0}},
        {"sphere", MeshKit::Sphere(1.5f, red, 6), Vec3(0)},
        {"flat sphere", MeshKit::Sphere(1, red, 3, false), Vec3(0)},
    };
    for (const Case& shape : cases) {
        EXPECT_TRUE(IsClosedAndConsistent(shape.mesh)) << shape.name;
        EXPECT_EQ(InwardFaces(shape.mesh, shape.inside), 0) << shape.name;
        for (const Vertex& vertex : shape.mesh.vertices) ASSERT_EQ(vertex.color, HalfColor(red)) << shape.name;
    }
}

TEST(MeshKit, BevelCutsEdgesButKeepsTheSize) {
    for (float bevel : {0.f, 0.1f, 0.45f}) {
        Mesh box = MeshKit::Box({2, 1, 4}, Colors::White, bevel);
        Bounds bounds = MeshKit::BoundsOf(box);
        EXPECT_NEAR(bounds.Size().x, 2, 1e-5f);
        EXPECT_NEAR(bounds.Size().y, 1, 1e-5f);
        EXPECT_NEAR(bounds.Size().z, 4, 1e-5f);
        // Six faces; with a bevel also twelve edge strips and eight corners.
        EXPECT_EQ(box.TriangleCount(), bevel > 0 ? 12 + 24 + 8 : 12) << bevel;
        // No corner point of the bounding box is on a bevelled box.
        bool sharpCorner = std::ranges::any_of(box.vertices, [](const Vertex& v) {
            return std::abs(v.position.x) > 0.9999f && std::abs(v.position.y) > 0.4999f &&
                   std::abs(v.position.z) > 1.9999f;
        });
        EXPECT_EQ(sharpCorner, bevel == 0) << bevel;
    }
}

TEST(MeshKit, MergeMovesRepaintsAndKeepsMirroredPartsOutward) {
    Mesh cube = MeshKit::Box({1, 1, 1}, Colors::White);
    const Color blue = Color::Hex(0x2e6fd8);
    Mesh model = MeshKit::Merge({
        {cube, MeshKit::Pose({3, 0, 0})},
        // A mirror image, as a left door made from a right one.
        {cube, MeshKit::Pose({-3, 0, 0}, {0, 30, 0}, {-1, 2, 1}), blue},
    });
    ASSERT_EQ(model.TriangleCount(), 24);
    Mesh right{{model.vertices.begin(), model.vertices.begin() + 24},
               {model.indices.begin(), model.indices.begin() + 36}};
    Mesh left{{model.vertices.begin() + 24, model.vertices.end()}, {}};
    for (std::size_t i = 36; i < model.indices.size(); i++) left.indices.push_back(model.indices[i] - 24);
    EXPECT_EQ(InwardFaces(right, {3, 0, 0}), 0);
    EXPECT_EQ(InwardFaces(left, {-3, 0, 0}), 0);
    EXPECT_TRUE(IsClosedAndConsistent(left));
    EXPECT_EQ(MeshKit::BoundsOf(right).Centre().x, 3);
    EXPECT_NEAR(MeshKit::BoundsOf(left).Size().y, 2, 1e-5f);
    for (const Vertex& vertex : left.vertices) {
        EXPECT_EQ(vertex.color, HalfColor(blue));
        EXPECT_NEAR(glm::length(Vec3(vertex.normal)), 1, 2e-3f);
    }
    EXPECT_EQ(right.vertices[0].color, HalfColor(Colors::White));
}

TEST(MeshKit, MergeTurnsNormalsWithTheirPartAndKeepsThemUnit) {
    // On a smooth ball each corner's normal is its own direction, so where each should point after a merge is known.
    const Mesh ball = MeshKit::Sphere(1, Colors::White, 6);
    // The scenery merges a model again after its parts were merged into it.
    const Mat4 inScenery = MeshKit::Pose({30, 0, -12}, {0, 33, 0});
    struct Case {
        const char* name;
        Mat4 pose;
    };
    const Case cases[] = {
        {"moved", MeshKit::Pose({4, 0, 2})},
        {"scaled evenly", MeshKit::Pose({0, 1, 0}, Vec3(0), Vec3(2.5f))},
        {"turned and stretched", MeshKit::Pose({1, 0, 0}, {20, 75, -10}, {1, 2, 1})},
        {"mirrored", MeshKit::Pose({-1, 0, 0}, {0, 40, 0}, {-1, 1, 1})},
        {"turned inside out", MeshKit::Pose(Vec3(0), Vec3(0), Vec3(-1))},
    };
    auto turned = [](const Mat4& pose, Vec3 normal) {
        return Normalized(glm::transpose(glm::inverse(glm::mat3(pose))) * normal);
    };
    for (const Case& c : cases) {
        const Mesh model = MeshKit::Merge({{ball, c.pose}});
        const Mesh scenery = MeshKit::Merge({{model, inScenery}});
        ASSERT_EQ(scenery.vertices.size(), ball.vertices.size());
        float worstLength = 0, worstOff = 0;
        for (std::size_t i = 0; i < ball.vertices.size(); i++) {
            const Vec3 once = model.vertices[i].normal, twice = scenery.vertices[i].normal;
            const Vec3 expected = turned(inScenery, turned(c.pose, ball.vertices[i].position));
            worstLength = std::max({worstLength, std::abs(glm::length(once) - 1), std::abs(glm::length(twice) - 1)});
            worstOff = std::max(worstOff, glm::length(twice - expected));
        }
        // Ten bits a component, steps of 1/511: each packing rounds by half a step at most.
        EXPECT_LT(worstLength, 2e-3f) << c.name;
        EXPECT_LT(worstOff, 6e-3f) << c.name;
    }
}

TEST(MeshKit, ExtrusionSweepsAProfileAroundCornersWithoutThinning) {
    // A kerb's cross-section along a path that turns left.
    const Vec2 profile[] = {{-0.3f, 0}, {-0.3f, 0.2f}, {0.3f, 0.2f}, {0.3f, 0}};
    const Vec3 path[] = {{0, 0, 0}, {0, 0, 10}, {-10, 0, 10}};
    Mesh kerb = MeshKit::Extrude({.profile = profile, .path = path, .color = Colors::White, .capEnds = true});
    EXPECT_TRUE(IsClosedAndConsistent(kerb));
    // Every face points away from the kerb's centre line, which stops short of the ends so that the caps face out too.
    auto nearestOnCentreLine = [](Vec3 p) {
        const Vec3 line[] = {{0, 0.1f, 0.5f}, {0, 0.1f, 10}, {-9.5f, 0.1f, 10}};
        Vec3 best = line[0];
        for (int i = 0; i < 2; i++) {
            Vec3 d = line[i + 1] - line[i];
            Vec3 q = line[i] + d * Clamp01(glm::dot(p - line[i], d) / glm::dot(d, d));
            if (glm::length(p - q) < glm::length(p - best)) best = q;
        }
        return best;
    };
    int inward = 0;
    for (std::size_t i = 0; i < kerb.indices.size(); i += 3) {
        Vec3 a = kerb.vertices[kerb.indices[i]].position, b = kerb.vertices[kerb.indices[i + 1]].position,
             c = kerb.vertices[kerb.indices[i + 2]].position;
        Vec3 centre = (a + b + c) / 3.f;
        if (glm::dot(glm::cross(b - a, c - a), centre - nearestOnCentreLine(centre)) <= 0) inward++;
    }
    EXPECT_EQ(inward, 0);
    // At the corner the outer edge reaches the mitre point, so the kerb keeps its width through the bend.
    bool mitre = std::ranges::any_of(kerb.vertices, [](const Vertex& v) {
        return glm::length(Vec2(v.position.x, v.position.z) - Vec2(0.3f, 10.3f)) < 1e-4f;
    });
    EXPECT_TRUE(mitre);

    EXPECT_THROW(MeshKit::Extrude({.profile = profile, .path = std::span(path, 1)}), ArgumentException);
}

TEST(Frustum, KeepsWhatTheCameraSeesAndDropsTheRest) {
    Mat4 camera =
        glm::perspectiveLH_NO(glm::radians(60.f), 1.f, 0.3f, 100.f) * glm::lookAtLH(Vec3(0, 0, -10), Vec3(0), Axis::Up);
    Frustum frustum(camera);
    struct Case {
        Bounds bounds;
        bool seen;
    };
    for (auto [bounds, seen] : {Case{Bounds::Around(Vec3(0), Vec3(1)), true},
                                {Bounds::Around({0, 0, -20}, Vec3(1)), false},
                                {Bounds::Around({40, 0, 0}, Vec3(1)), false},
                                {Bounds::Around({40, 0, 0}, Vec3(35)), true},
                                {Bounds::Around({0, 0, 200}, Vec3(1)), false},
                                {Bounds{}, false}})
        EXPECT_EQ(frustum.Intersects(bounds), seen) << bounds.Centre().x << " " << bounds.Centre().z;
}

TEST(Bounds, TransformedBoxHoldsEveryTransformedCorner) {
    Bounds box{{-1, 0, -2}, {1, 3, 2}};
    Mat4 transform = MeshKit::Pose({5, 1, 0}, {20, 45, 10}, {2, -1, 1});
    Bounds moved = box.Transformed(transform);
    for (int corner = 0; corner < 8; corner++) {
        Vec3 p{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
               corner & 4 ? box.max.z : box.min.z};
        Vec3 q = Vec3(transform * Vec4(p, 1));
        EXPECT_TRUE(Bounds::Around(moved.Centre(), moved.Size() * 0.5f + Vec3(1e-4f)).Contains(q)) << corner;
    }
}
