/*
 * Builds a chest from two meshes, a box and a lid, kept on separate objects so that the lid can
 * turn alone. The meshes are put together from coloured boxes and cylinders, fetched from a cache
 * by part and wood colour, and hung under a scaled body. The lid's mesh starts at its hinge and
 * its object sits on the box's back top edge, so a plain turn of that object opens the chest.
 */
#include "content/screens/home/chest_model.h"

#include "content/kit/materials.h"
#include "content/kit/mesh_cache.h"
#include "content/kit/palette.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "flow/home/car_turntable.h"

namespace HomeScreens {
namespace {

constexpr Color Gold = Color::Hex(0xf2c14e);
constexpr Color Iron = Color::Hex(0x4a4f5c);

constexpr float Width = 1.0f, Depth = 0.7f, BaseHeight = 0.55f, LidHeight = 0.3f;

/// The lower box: planks, two bands round it and the lock plate on its front.
Mesh BaseMesh(Color wood) {
    using MeshKit::Pose;
    Mesh mesh;
    MeshKit::Append(mesh, {MeshKit::Box({Width, BaseHeight, Depth}, wood, 0.04f), Pose({0, BaseHeight / 2, 0})});
    for (float x : {-0.3f, 0.3f})
        MeshKit::Append(mesh, {MeshKit::Box({0.09f, BaseHeight + 0.02f, Depth + 0.03f}, Iron, 0.02f),
                               Pose({x, BaseHeight / 2, 0})});
    MeshKit::Append(mesh, {MeshKit::Box({Width + 0.03f, 0.07f, Depth + 0.03f}, Iron, 0.02f), Pose({0, 0.035f, 0})});
    // The plate's centre is 0.02 in front of the wood, so its 0.06 thickness runs from 0.01 inside
    // the box to 0.05 outside it.
    MeshKit::Append(mesh,
                    {MeshKit::Box({0.2f, 0.24f, 0.06f}, Gold, 0.03f), Pose({0, BaseHeight - 0.1f, Depth / 2 + 0.02f})});
    MeshKit::Append(mesh, {MeshKit::Box({0.06f, 0.09f, 0.03f}, kit::palette::Trim),
                           Pose({0, BaseHeight - 0.13f, Depth / 2 + 0.06f})});
    return mesh;
}

/// The lid, from its hinge at the back edge forwards: a rounded top with its bands.
Mesh LidMesh(Color wood) {
    using MeshKit::Pose;
    Mesh mesh;
    MeshKit::Append(
        mesh, {MeshKit::Box({Width, LidHeight * 0.5f, Depth}, wood, 0.04f), Pose({0, LidHeight * 0.25f, Depth / 2})});
    // The curved top as a half cylinder lying across the chest.
    // A cylinder stands on its base: laid on its side it runs from its base along x.
    MeshKit::Append(mesh, {MeshKit::Cylinder(Depth / 2, Width, wood.Lighter(0.08f), 16, true),
                           Pose({Width / 2, LidHeight * 0.5f, Depth / 2}, {0, 0, 90}, {0.55f, 1, 1})});
    // Each band starts at x + 0.045 and runs 0.09 back, which centres it on x, in line with the
    // box's bands. Flattened, it rises 0.37 * 0.58 = 0.215 against the wood's 0.35 * 0.55 = 0.193,
    // so it stands proud.
    for (float x : {-0.3f, 0.3f})
        MeshKit::Append(mesh, {MeshKit::Cylinder(Depth / 2 + 0.02f, 0.09f, Iron, 16, true),
                               Pose({x + 0.045f, LidHeight * 0.5f, Depth / 2}, {0, 0, 90}, {0.58f, 1, 1})});
    MeshKit::Append(mesh,
                    {MeshKit::Box({0.16f, 0.14f, 0.05f}, Gold, 0.02f), Pose({0, LidHeight * 0.2f, Depth + 0.02f})});
    return mesh;
}

SceneObject& Part(SceneObject& parent, std::string name, SharedMesh mesh, Vec3 position = {}) {
    SceneObject& part = parent.AddChild(std::move(name), position);
    part.Add<MeshRenderer>(std::move(mesh), kit::materials::Plain());
    part.SetLayer(CarTurntable::ModelLayer);
    return part;
}

// The wood colour is baked into the mesh, so it has to be in the key; anything else that comes to
// shape a mesh must go in as well.
std::string Key(const char* part, Color wood) {
    return std::string("chest ") + part + " " + std::to_string(wood.r) + std::to_string(wood.g) +
           std::to_string(wood.b);
}

}  // namespace

SceneObject& BuildChest(SceneObject& parent, std::string name, float bodyScale, Color wood) {
    SceneObject& box = parent.AddChild(std::move(name));
    box.SetLayer(CarTurntable::ModelLayer);
    SceneObject& body = box.AddChild("Body");
    body.SetLayer(CarTurntable::ModelLayer);
    body.SetLocalScale(bodyScale);
    // Lowers the body so that the returned object's origin lies 60% up the box: at a scale of 66
    // the shift is -0.55 * 66 * 0.6 = -21.78.
    body.SetLocalPosition({0, -BaseHeight * bodyScale * 0.6f, 0});
    Part(body, "Base", kit::MeshCache::Get(Key("base", wood), [wood] { return BaseMesh(wood); }));
    Part(body, "Lid", kit::MeshCache::Get(Key("lid", wood), [wood] { return LidMesh(wood); }),
         {0, BaseHeight, -Depth / 2});
    return box;
}

}  // namespace HomeScreens
