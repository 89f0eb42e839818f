/*
 * Builds low-poly street props from boxes, cylinders, cones and spheres and stands them in the
 * scene. Each public function asks MeshCache for a mesh under a text key, passing the builder that
 * makes it, then hands the result to Place, which creates the child object, turns it and gives it
 * a renderer. The builders treat y = 0 as the ground, so the caller's position is the point the
 * prop stands on. Whatever changes a builder's output has to show in its key, as the tree's
 * variant and the phone box's paint do.
 */
#include "content/kit/street_furniture.h"

#include <fmt/format.h>

#include "content/kit/materials.h"
#include "content/kit/mesh_cache.h"
#include "content/kit/palette.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

using MeshKit::Pose;

namespace kit::StreetFurniture {
namespace {

// Position and yaw go on the child object and never into the mesh, so one shared mesh can serve
// props at different places and angles. The returned reference is the new child of `parent`.
SceneObject& Place(SceneObject& parent, std::string name, Vec3 position, float yaw, const SharedMesh& mesh,
                   const SharedMaterial& material = materials::Plain()) {
    SceneObject& object = parent.AddChild(std::move(name), position);
    object.SetLocalEulerAngles({0, yaw, 0});
    object.Add<MeshRenderer>(mesh, material, true);
    return object;
}

Mesh TreeMesh(int variant) {
    // Variants 0 to 5 give six different trees, since the height cycles by 3 and the leaf colour
    // by 2: variant 4 is 4.7 high with the lighter leaves. A negative variant would shrink the
    // tree, as -1 % 3 is -1 in C++; Tree wraps the number before it gets here.
    float height = 4.2f + 0.5f * float(variant % 3);
    Color leaves = variant % 2 ? palette::LeavesDark : palette::Leaves;
    Mesh mesh;
    MeshKit::Append(mesh, {MeshKit::Cylinder(0.24f, 0.12f, palette::Iron.Lighter(0.3f), 8), Pose({0, -0.06f, 0})});
    MeshKit::Append(mesh, {MeshKit::Cylinder(0.15f, height * 0.6f, palette::Bark, 6)});
    // The crown reaches down over the top of the trunk, so no gap shows. At height 4.2 the trunk
    // ends at 2.52 and the crown spans 1.47 to 3.99.
    MeshKit::Append(mesh, {MeshKit::Sphere(height * 0.3f, leaves, 4, false), Pose({0, height * 0.65f, 0}, {0, 20, 0})});
    MeshKit::Append(mesh, {MeshKit::Sphere(height * 0.2f, palette::LeavesLight, 3, false),
                           Pose({0.25f, height * 0.86f, -0.15f}, {0, 45, 0})});
    MeshKit::Append(mesh, {MeshKit::Sphere(height * 0.17f, leaves.Lighter(0.08f), 3, false),
                           Pose({-0.55f, height * 0.58f, 0.35f}, {0, 10, 0})});
    return mesh;
}

// The glowing box overlaps the underside of the lamp head by 0.01 (its top is at 4.38, the head's
// bottom at 4.37), so it hangs below without a gap. The head sits at the arm's end, 1.1 along +x.
Mesh LampMesh() {
    return MeshKit::Merge({
        {MeshKit::Cylinder(0.16f, 0.3f, palette::Iron, 8)},
        {MeshKit::Cylinder(0.08f, 4.6f, palette::Iron, 6)},
        {MeshKit::Box({1.2f, 0.09f, 0.09f}, palette::Iron), Pose({0.55f, 4.5f, 0})},
        {MeshKit::Box({0.5f, 0.16f, 0.3f}, palette::Iron, 0.05f), Pose({1.1f, 4.45f, 0})},
        {MeshKit::Box({0.4f, 0.08f, 0.22f}, palette::LampGlow), Pose({1.1f, 4.34f, 0})},
    });
}

Mesh BenchMesh() {
    Mesh slat = MeshKit::Box({1.7f, 0.07f, 0.16f}, palette::Wood, 0.02f);
    Mesh leg = MeshKit::Box({0.08f, 0.45f, 0.5f}, palette::Iron, 0.02f);
    return MeshKit::Merge({
        {slat, Pose({0, 0.46f, -0.12f})},
        {slat, Pose({0, 0.46f, 0.08f})},
        {slat, Pose({0, 0.68f, 0.24f}, {-12, 0, 0})},
        {slat, Pose({0, 0.86f, 0.27f}, {-12, 0, 0})},
        {leg, Pose({-0.7f, 0.225f, 0.05f})},
        {leg, Pose({0.7f, 0.225f, 0.05f})},
        {MeshKit::Box({0.07f, 0.5f, 0.07f}, palette::Iron), Pose({-0.7f, 0.7f, 0.27f}, {-12, 0, 0})},
        {MeshKit::Box({0.07f, 0.5f, 0.07f}, palette::Iron), Pose({0.7f, 0.7f, 0.27f}, {-12, 0, 0})},
    });
}

// Cylinders are placed by their foot but spheres and boxes by their middle, which is how the
// heights stack: the barrel runs from 0.04 to 0.6, the collar starts there, and the dome around
// 0.68 reaches 0.82, covering the foot of the nut at 0.8.
Mesh HydrantMesh() {
    Color red = palette::HydrantRed;
    return MeshKit::Merge({
        {MeshKit::Cylinder(0.2f, 0.08f, red.Darker(0.2f), 8)},
        {MeshKit::Cylinder(0.14f, 0.56f, red, 8), Pose({0, 0.04f, 0})},
        {MeshKit::Cylinder(0.17f, 0.07f, red.Darker(0.15f), 8), Pose({0, 0.6f, 0})},
        {MeshKit::Sphere(0.14f, red, 4, false), Pose({0, 0.68f, 0})},
        {MeshKit::Cylinder(0.04f, 0.08f, red.Darker(0.2f), 6), Pose({0, 0.8f, 0})},
        {MeshKit::Box({0.42f, 0.1f, 0.1f}, red.Darker(0.1f), 0.02f), Pose({0, 0.45f, 0})},
        {MeshKit::Box({0.12f, 0.12f, 0.36f}, red.Darker(0.1f), 0.02f), Pose({0, 0.4f, 0})},
    });
}

Mesh PhoneBoxMesh(Color blue) {
    Mesh mesh;
    MeshKit::Append(mesh, {MeshKit::Box({1.0f, 0.1f, 1.0f}, palette::Iron, 0.02f), Pose({0, 0.05f, 0})});
    // Four posts and a roof around glass sides, the handset on the back wall.
    for (float x : {-0.45f, 0.45f})
        for (float z : {-0.45f, 0.45f})
            MeshKit::Append(mesh, {MeshKit::Box({0.1f, 2.18f, 0.1f}, blue, 0.02f), Pose({x, 1.21f, z})});
    MeshKit::Append(mesh, {MeshKit::Box({0.84f, 1.7f, 0.84f}, palette::GlassShine.Darker(0.1f)), Pose({0, 1.25f, 0})});
    MeshKit::Append(mesh, {MeshKit::Box({1.04f, 0.36f, 1.04f}, blue, 0.04f), Pose({0, 2.36f, 0})});
    MeshKit::Append(mesh, {MeshKit::Box({1.1f, 0.1f, 1.1f}, blue.Darker(0.2f), 0.03f), Pose({0, 2.58f, 0})});
    // Two boxes make four signs: each is 1.06 long against the roof band's 1.04, so its ends stand
    // 0.01 out of two opposite sides. Flush ends would flicker against the band.
    MeshKit::Append(mesh, {MeshKit::Box({0.8f, 0.2f, 1.06f}, palette::SignWhite, 0.02f), Pose({0, 2.36f, 0})});
    MeshKit::Append(mesh, {MeshKit::Box({1.06f, 0.2f, 0.8f}, palette::SignWhite, 0.02f), Pose({0, 2.36f, 0})});
    MeshKit::Append(mesh, {MeshKit::Box({0.86f, 0.3f, 0.86f}, blue.Darker(0.1f)), Pose({0, 0.25f, 0})});
    return mesh;
}

Mesh BinMesh() {
    constexpr Color Green = Color::Hex(0x2f8f5b);
    Mesh wheel = MeshKit::Box({0.08f, 0.16f, 0.16f}, palette::Rubber, 0.03f);
    return MeshKit::Merge({
        {MeshKit::Box({0.6f, 0.9f, 0.7f}, Green, 0.06f), Pose({0, 0.5f, 0})},
        {MeshKit::Box({0.66f, 0.08f, 0.76f}, Green.Darker(0.25f), 0.03f), Pose({0, 0.98f, 0})},
        {wheel, Pose({-0.25f, 0.08f, 0.3f})},
        {wheel, Pose({0.25f, 0.08f, 0.3f})},
    });
}

// The bands are cylinders with the cone's 10 sides, each wider than the cone at its own foot. At y
// = 0.2 the cone's radius is about 0.204 and the band's 0.215, so the band shows all round.
Mesh ConeMesh() {
    constexpr Color Orange = Color::Hex(0xff6a1f);
    Mesh cone = MeshKit::Cone(0.26f, 0.7f, Orange, 10);
    return MeshKit::Merge({
        {MeshKit::Box({0.62f, 0.06f, 0.62f}, Orange.Darker(0.2f), 0.02f), Pose({0, 0.03f, 0})},
        {cone, Pose({0, 0.05f, 0})},
        {MeshKit::Cylinder(0.175f, 0.1f, palette::SignWhite, 10), Pose({0, 0.36f, 0})},
        {MeshKit::Cylinder(0.215f, 0.08f, palette::SignWhite, 10), Pose({0, 0.2f, 0})},
    });
}

}  // namespace

SceneObject& Tree(SceneObject& parent, Vec3 position, int variant) {
    // Wraps any number, negative ones too, into 0 to 5: -1 becomes 5 and 13 becomes 1. This bounds
    // the tree meshes to six keys, and the turn of 55 degrees per variant comes from the same
    // wrapped number.
    variant = ((variant % 6) + 6) % 6;
    return Place(parent, "Tree", position, float(variant) * 55,
                 MeshCache::Get(fmt::format("tree {}", variant), [&] { return TreeMesh(variant); }));
}

SceneObject& Lamp(SceneObject& parent, Vec3 position, float yaw) {
    return Place(parent, "Lamp", position, yaw, MeshCache::Get("lamp", LampMesh));
}

SceneObject& Bench(SceneObject& parent, Vec3 position, float yaw) {
    return Place(parent, "Bench", position, yaw, MeshCache::Get("bench", BenchMesh));
}

SceneObject& Hydrant(SceneObject& parent, Vec3 position, float yaw) {
    return Place(parent, "Hydrant", position, yaw, MeshCache::Get("hydrant", HydrantMesh));
}

SceneObject& PhoneBox(SceneObject& parent, Vec3 position, float yaw, Color paint) {
    return Place(parent, "Phone box", position, yaw,
                 MeshCache::Get(fmt::format("phone box {} {} {}", paint.r, paint.g, paint.b),
                                [paint] { return PhoneBoxMesh(paint); }));
}

SceneObject& Bin(SceneObject& parent, Vec3 position, float yaw) {
    return Place(parent, "Bin", position, yaw, MeshCache::Get("bin", BinMesh));
}

SceneObject& Cone(SceneObject& parent, Vec3 position, float yaw) {
    return Place(parent, "Cone", position, yaw, MeshCache::Get("cone", ConeMesh));
}

}  // namespace kit::StreetFurniture
