#include "content/kit/monument.h"

#include <cmath>

#include "content/kit/materials.h"
#include "content/kit/mesh_cache.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

using MeshKit::Pose;

namespace kit {
namespace {

/// Where the figure stands: the top of the pedestal.
constexpr float Plinth = 9.8f;
/// The raised arm: from the shoulder, leaning out to the figure's right, which is -x as it faces -z.
constexpr Vec3 Shoulder{-1.25f, Plinth + 7.5f, 0};
constexpr float ArmLean = 14, ArmLength = 3.4f;

Vec3 TorchAt() {
    float lean = glm::radians(ArmLean);
    return Shoulder + Vec3(-std::sin(lean), std::cos(lean), 0) * ArmLength;
}

Mesh PedestalMesh() {
    Mesh mesh;
    auto box = [&](Vec3 size, float top, Color color, float bevel = 0.08f) {
        MeshKit::Append(mesh, {MeshKit::Box(size, color, bevel), Pose({0, top - size.y / 2, 0})});
    };
    box({17, 1.0f, 17}, 1.0f, palette::Slate);
    box({13, 1.2f, 13}, 2.2f, palette::Stone);
    box({8.4f, 6.0f, 8.4f}, 8.2f, palette::Limestone, 0.15f);
    box({9.4f, 0.6f, 9.4f}, 8.8f, palette::Stone);
    box({6.8f, 1.0f, 6.8f}, Plinth, palette::Limestone);
    // Tall panels on each face of the plinth.
    for (int side = 0; side < 4; side++)
        MeshKit::Append(mesh, {MeshKit::Box({3.2f, 4.2f, 0.3f}, palette::Stone, 0.05f),
                               Pose({}, {0, 90.f * float(side), 0}) * Pose({0, 5.2f, -4.25f})});
    return mesh;
}

Mesh FigureMesh() {
    const Color copper = palette::Verdigris, shade = palette::VerdigrisDark;
    const float y = Plinth;
    Mesh mesh;
    // The robe falls from the shoulders to the feet in a long taper; a sash crosses it and a fold hangs at the hem.
    MeshKit::Append(mesh, {Shapes::Frustum(2.0f, 1.45f, 5.4f, shade, 10), Pose({0, y, 0})});
    MeshKit::Append(mesh, {Shapes::Frustum(1.7f, 1.5f, 1.2f, copper, 10), Pose({0, y + 0.3f, -0.12f}, {0, 18, 0})});
    MeshKit::Append(mesh, {Shapes::Frustum(1.46f, 1.3f, 2.3f, copper, 10), Pose({0, y + 5.3f, 0}, {0, 18, 0})});
    MeshKit::Append(mesh, {MeshKit::Box({2.9f, 0.9f, 1.7f}, copper, 0.35f), Pose({0, y + 7.3f, 0})});
    MeshKit::Append(mesh, {MeshKit::Box({3.0f, 0.45f, 0.45f}, shade, 0.1f), Pose({0, y + 6.4f, -1.1f}, {0, 0, 32})});
    MeshKit::Append(mesh, {MeshKit::Cylinder(0.4f, 0.7f, copper, 8), Pose({0, y + 7.6f, 0})});
    // The head and its crown of rays, fanned over the front.
    MeshKit::Append(mesh, {MeshKit::Sphere(0.9f, copper, 6), Pose({0, y + 8.9f, 0})});
    MeshKit::Append(mesh, {MeshKit::Cylinder(0.98f, 0.35f, shade, 10), Pose({0, y + 9.25f, 0})});
    for (int ray = 0; ray < 7; ray++) {
        float around = -90 + 30.f * float(ray);
        MeshKit::Append(mesh, {MeshKit::Cone(0.2f, 1.3f, copper, 5),
                               Pose({0, y + 9.45f, 0}, {0, around + 180, 0}) * Pose({0, 0, 0.75f}, {55, 0, 0})});
    }
    // The raised arm and its hand round the torch's handle.
    float lean = ArmLean;
    MeshKit::Append(mesh, {MeshKit::Box({0.75f, ArmLength, 0.75f}, copper, 0.2f),
                           Pose(Shoulder, {0, 0, lean}) * Pose({0, ArmLength / 2, 0})});
    Vec3 torch = TorchAt();
    MeshKit::Append(mesh, {MeshKit::Cylinder(0.26f, 1.3f, shade, 8), Pose(torch + Vec3(0, -0.3f, 0), {0, 0, lean})});
    MeshKit::Append(mesh, {MeshKit::Cylinder(0.62f, 0.55f, Color::Hex(0xd9a441), 10),
                           Pose(torch + Vec3(-0.25f, 0.95f, 0), {0, 0, lean})});
    // The other arm holds a tablet against the body.
    MeshKit::Append(mesh,
                    {MeshKit::Box({0.7f, 2.6f, 0.7f}, copper, 0.2f), Pose({1.5f, y + 6.4f, -0.3f}, {-20, 0, -8})});
    MeshKit::Append(mesh,
                    {MeshKit::Box({1.4f, 2.2f, 0.35f}, shade, 0.08f), Pose({1.55f, y + 5.7f, -1.05f}, {-12, 0, -10})});
    return mesh;
}

Mesh FlameMesh() {
    return MeshKit::Merge({
        {MeshKit::Sphere(0.55f, palette::Flame, 4, false)},
        {MeshKit::Cone(0.5f, 1.4f, palette::Flame.Lighter(0.3f), 6), Pose({0, 0.1f, 0})},
    });
}

}  // namespace

SceneObject& BuildTorchStatue(SceneObject& parent, std::string name, Vec3 position, float yaw) {
    SceneObject& monument = parent.AddChild(std::move(name), position);
    monument.SetLocalEulerAngles({0, yaw, 0});
    monument.Add<MeshRenderer>(MeshCache::Get("torch statue pedestal", PedestalMesh), materials::Plain(), true);
    monument.AddChild("Figure").Add<MeshRenderer>(MeshCache::Get("torch statue figure", FigureMesh), materials::Plain(),
                                                  true);
    float lean = glm::radians(ArmLean);
    SceneObject& flame = monument.AddChild("Flame", TorchAt() + Vec3(-0.25f - std::sin(lean) * 0.9f, 1.55f, 0));
    flame.Add<MeshRenderer>(MeshCache::Get("torch statue flame", FlameMesh), materials::Glow(), true);
    return monument;
}

}  // namespace kit
