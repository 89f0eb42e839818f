/*
 * Builds one street tree per call as a scene object with a single merged mesh. Plant wraps the
 * variant, turns the tree by it and asks the cache for a mesh, which PlantMesh supplies by picking
 * a height and a builder for the kind. The builders start from a pit and append trunk and crown to
 * it. Round trees leave this path at once for StreetFurniture.
 */
#include "content/kit/plants.h"

#include <fmt/format.h>

#include <cmath>

#include "content/kit/materials.h"
#include "content/kit/mesh_cache.h"
#include "content/kit/palette.h"
#include "content/kit/street_furniture.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

using MeshKit::Pose;

namespace kit {
namespace {

void AddPit(Mesh& mesh) {
    MeshKit::Append(mesh, {MeshKit::Cylinder(0.32f, 0.1f, palette::Iron.Lighter(0.3f), 8), Pose({0, -0.05f, 0})});
}

/// A palm: a trunk of stacked, slightly leaning rings and fronds drooping out all round from its head.
Mesh PalmMesh(float height, int variant) {
    Mesh mesh;
    AddPit(mesh);
    constexpr int Rings = 6;
    // Degrees added per ring, 2.5 to 4.5, so the trunk curves: at 2.5 the six rings lean 0, 2.5
    // and so on up to 12.5.
    const float lean = 2.5f + float(variant % 3);
    Vec3 at{0, 0, 0};
    for (int i = 0; i < Rings; i++) {
        const float h = height / Rings;
        const float radius = 0.2f - 0.012f * float(i);
        MeshKit::Append(mesh,
                        {MeshKit::Cylinder(radius, h + 0.05f, i % 2 ? palette::Bark : palette::Bark.Lighter(0.15f), 6),
                         Pose(at, {0, 0, -lean * float(i)})});
        // Steps to the top of this ring. The ring's turn about z is negative, which tips its top
        // towards +x, so the sine goes to x with a plus sign. The 0.05 added to each cylinder's
        // length overlaps the next one and hides the bend.
        const float angle = glm::radians(lean * float(i));
        at += Vec3(std::sin(angle), std::cos(angle), 0) * h;
    }
    const Color frond = palette::PalmLeaves;
    constexpr int Fronds = 7;
    for (int i = 0; i < Fronds; i++) {
        const float around = 360.f * float(i) / Fronds + float(variant) * 17;
        const Color shade = i % 2 ? frond : frond.Darker(0.15f);
        // Each frond: a flat, tapering leaf pitched down from the crown.
        MeshKit::Append(mesh, {MeshKit::Box({0.5f, 0.06f, 1.7f}, shade),
                               Pose(at, {0, around, 0}) * Pose({0, 0.05f, 0.75f}, {24, 0, 0})});
        // The drooping outer half begins about where the first leaf ends, some 1.5 out from the
        // trunk; both get the same turn around it, so they stay in line.
        MeshKit::Append(mesh, {MeshKit::Box({0.3f, 0.05f, 0.8f}, shade),
                               Pose(at, {0, around, 0}) * Pose({0, -0.45f, 1.75f}, {50, 0, 0})});
    }
    MeshKit::Append(mesh, {MeshKit::Sphere(0.35f, palette::Bark.Darker(0.2f), 3, false), Pose(at)});
    return mesh;
}

Mesh BlossomMesh(float height, int variant) {
    Mesh mesh;
    AddPit(mesh);
    MeshKit::Append(mesh, {MeshKit::Cylinder(0.16f, height * 0.55f, palette::Bark.Darker(0.25f), 6)});
    const Color pink = palette::Blossom, deep = palette::Blossom.Darker(0.12f), pale = palette::Blossom.Lighter(0.35f);
    // The crown scales with the height: its middle ball reaches down to about 0.45 of it, below
    // the trunk's end at 0.55, so no gap shows.
    const float r = height * 0.26f;
    MeshKit::Append(mesh, {MeshKit::Sphere(r, pink, 4, false),
                           Pose({0, height * 0.66f, 0}, {0, float(variant) * 20, 0}, {1.25f, 0.8f, 1.25f})});
    MeshKit::Append(mesh, {MeshKit::Sphere(r * 0.7f, pale, 3, false), Pose({r * 0.6f, height * 0.78f, -r * 0.3f})});
    MeshKit::Append(mesh, {MeshKit::Sphere(r * 0.65f, deep, 3, false), Pose({-r * 0.7f, height * 0.62f, r * 0.4f})});
    return mesh;
}

Mesh FirMesh(float height) {
    Mesh mesh;
    AddPit(mesh);
    MeshKit::Append(mesh, {MeshKit::Cylinder(0.15f, height * 0.3f, palette::Bark.Darker(0.2f), 6)});
    // Three tiers, each narrower and higher; a dusting of snow on the top one.
    for (int tier = 0; tier < 3; tier++) {
        // Tiers start at 0.2, 0.42 and 0.64 of the height and are 0.42 of it tall, so each
        // overlaps the next. Their radii are fixed at 1.5, 1.12 and 0.74, which makes a taller fir
        // slimmer.
        const float base = height * (0.2f + 0.22f * float(tier));
        const float radius = 1.5f - 0.38f * float(tier);
        MeshKit::Append(mesh, {MeshKit::Cone(radius, height * 0.42f,
                                             tier % 2 ? palette::FirGreen.Lighter(0.08f) : palette::FirGreen, 8),
                               Pose({0, base, 0})});
    }
    MeshKit::Append(mesh, {MeshKit::Cone(0.45f, height * 0.2f, palette::SignWhite, 8), Pose({0, height * 0.84f, 0})});
    return mesh;
}

Mesh CypressMesh(float height) {
    Mesh mesh;
    AddPit(mesh);
    MeshKit::Append(mesh, {MeshKit::Cylinder(0.12f, 0.6f, palette::Bark, 6)});
    // The scale is a factor on the radius: 0.7 times 0.62 gives a half-height of 0.434 of the
    // tree's, which around 0.42 reaches the ground and hides the trunk.
    MeshKit::Append(mesh, {MeshKit::Sphere(0.7f, palette::Cypress, 4, false),
                           Pose({0, height * 0.42f, 0}, {}, {1, height * 0.62f, 1})});
    MeshKit::Append(mesh, {MeshKit::Sphere(0.5f, palette::Cypress.Lighter(0.1f), 3, false),
                           Pose({0.15f, height * 0.55f, -0.2f}, {}, {1, height * 0.7f, 1})});
    return mesh;
}

Mesh GumMesh(float height, int variant) {
    Mesh mesh;
    AddPit(mesh);
    const Color bark = Color::Hex(0xe6ddd0);
    MeshKit::Append(mesh, {MeshKit::Cylinder(0.17f, height * 0.5f, bark, 6)});
    // Two limbs fork off the trunk, each carrying a loose crown.
    const Color leaves = Color::Hex(0x7fa37a);
    for (int side : {-1, 1}) {
        MeshKit::Append(mesh, {MeshKit::Cylinder(0.1f, height * 0.3f, bark, 5),
                               Pose({0, height * 0.45f, 0}, {0, float(variant) * 30, float(side) * 30})});
        MeshKit::Append(mesh, {MeshKit::Sphere(height * 0.17f, side > 0 ? leaves : leaves.Darker(0.1f), 3, false),
                               Pose({-float(side) * height * 0.17f, height * 0.78f, 0}, {0, 30, 0}, {1.2f, 0.7f, 1})});
    }
    MeshKit::Append(mesh, {MeshKit::Sphere(height * 0.15f, leaves.Lighter(0.1f), 3, false),
                           Pose({0, height * 0.92f, 0.2f}, {}, {1.2f, 0.7f, 1.2f})});
    return mesh;
}

Mesh ClippedMesh(float height) {
    Mesh mesh;
    AddPit(mesh);
    MeshKit::Append(mesh, {MeshKit::Cylinder(0.16f, height * 0.55f, Color::Hex(0xb5a88f), 6)});
    MeshKit::Append(mesh,
                    {MeshKit::Box({2.2f, height * 0.42f, 2.2f}, palette::Leaves, 0.25f), Pose({0, height * 0.72f, 0})});
    // At a height of 4 this box spans 3.55 to 4.05 and the one below ends at 3.72, so they overlap
    // and a lighter step shows on top.
    MeshKit::Append(mesh, {MeshKit::Box({1.6f, 0.5f, 1.6f}, palette::LeavesLight, 0.2f), Pose({0, height * 0.95f, 0})});
    return mesh;
}

Mesh PlantMesh(PlantKind kind, int variant) {
    // Three sizes per kind: a palm is 4.6, 5.2 or 5.8. The variant must not be negative, which
    // Plant sees to.
    const float step = float(variant % 3);
    switch (kind) {
        case PlantKind::Palm: return PalmMesh(4.6f + 0.6f * step, variant);
        case PlantKind::TallPalm: return PalmMesh(9.5f + 1.2f * step, variant);
        case PlantKind::Blossom: return BlossomMesh(4.2f + 0.5f * step, variant);
        case PlantKind::Fir: return FirMesh(5.0f + 0.7f * step);
        case PlantKind::Cypress: return CypressMesh(5.5f + 0.8f * step);
        case PlantKind::Gum: return GumMesh(5.2f + 0.6f * step, variant);
        case PlantKind::Clipped: return ClippedMesh(4.0f + 0.3f * step);
        case PlantKind::Round: break;
    }
    return {};
}

}  // namespace

SceneObject& Plant(SceneObject& parent, PlantKind kind, Vec3 position, int variant) {
    if (kind == PlantKind::Round) return StreetFurniture::Tree(parent, position, variant);
    // In C++ the remainder keeps the sign, so 6 is added and wrapped again: -1 becomes 5 and 7
    // becomes 1. This also limits the cache to six meshes a kind.
    variant = ((variant % 6) + 6) % 6;
    SceneObject& plant = parent.AddChild("Tree", position);
    // Variants 0 and 3 share a height but stand 165 degrees apart.
    plant.SetLocalEulerAngles({0, float(variant) * 55, 0});
    plant.Add<MeshRenderer>(
        MeshCache::Get(fmt::format("plant {} {}", int(kind), variant), [&] { return PlantMesh(kind, variant); }),
        materials::Plain(), true);
    return plant;
}

}  // namespace kit
