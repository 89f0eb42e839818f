/*
 * Builds two pieces of street decor, a cart of pinwheels and a pole with a cube sign, out of
 * simple boxes, cylinders and spheres. Whatever turns is a child object with its own mesh and
 * rotation component, so the cart, sticks and pole stay still. Meshes come from the shared cache
 * by key, so a key must name everything that sets its mesh apart.
 */
#include "content/hazards/spinning_decor.h"

#include <string>

#include "content/kit/materials.h"
#include "content/kit/mesh_cache.h"
#include "content/kit/palette.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "gameplay/skid_marks/rotation.h"
#include "gameplay/skid_marks/rotator.h"

namespace hazards_content {
namespace {

using MeshKit::Pose;

// One colour for each pinwheel on the cart; the loop there indexes this table directly, so the two
// counts must agree.
constexpr Color PinwheelColors[] = {Color::Hex(0xff4f7b), Color::Hex(0x38c6f4), Color::Hex(0xffd23a),
                                    Color::Hex(0x6cd46a)};

// The cart is long in x and stands on y = 0: the wheels have radius 0.28 and their centres at
// 0.28.
Mesh CartMesh() {
    return MeshKit::Merge({
        {MeshKit::Box({1.4f, 0.7f, 0.8f}, kit::palette::Wood, 0.06f), Pose({0, 0.75f, 0})},
        {MeshKit::Box({1.5f, 0.08f, 0.9f}, kit::palette::SignWhite), Pose({0, 1.12f, 0})},
        {MeshKit::Cylinder(0.28f, 0.1f, kit::palette::Rubber, 12), Pose({-0.5f, 0.28f, 0.45f}, {90, 0, 0})},
        {MeshKit::Cylinder(0.28f, 0.1f, kit::palette::Rubber, 12), Pose({0.5f, 0.28f, 0.45f}, {90, 0, 0})},
        {MeshKit::Box({0.06f, 0.9f, 0.06f}, kit::palette::Iron), Pose({0.75f, 1.2f, 0})},
    });
}

/// Four blades round a hub, facing +z.
Mesh PinwheelMesh(Color color) {
    // Each blade is 0.34 long and pushed out by half of that, 0.17, so its inner end meets the
    // hub. The push is turned along with the blade: blade 1 lands on the y axis. Even blades are
    // white, odd ones coloured.
    Mesh mesh;
    for (int blade = 0; blade < 4; blade++)
        MeshKit::Append(mesh,
                        {MeshKit::Box({0.34f, 0.12f, 0.02f}, blade % 2 ? color : kit::palette::SignWhite),
                         Pose(Euler({0, 0, 90.f * float(blade)}) * Vec3(0.17f, 0, 0), {0, 0, 90.f * float(blade)})});
    MeshKit::Append(mesh, {MeshKit::Sphere(0.05f, kit::palette::Iron, 4)});
    return mesh;
}

}  // namespace

SceneObject& PinwheelCart(SceneObject& parent, Vec3 position, float yaw) {
    SceneObject& cart = parent.AddChild("Pinwheel cart", position);
    cart.SetLocalEulerAngles({0, yaw, 0});
    cart.Add<MeshRenderer>(kit::MeshCache::Get("pinwheel cart", CartMesh), kit::materials::Plain(), true);
    // The sticks stand at x = -0.45, -0.15, 0.15 and 0.45, with z alternating between -0.1 and
    // -0.02. They start at 1.15, just inside the counter, whose top is at 1.16. The wheels' speeds
    // are 4, 5.5, 7 and 8.5.
    for (int i = 0; i < 4; i++) {
        const Vec3 stick{-0.45f + 0.3f * float(i), 1.15f, -0.1f + 0.08f * float(i % 2)};
        SceneObject& holder = cart.AddChild("Stick", stick);
        holder.Add<MeshRenderer>(
            kit::MeshCache::Get("pinwheel stick",
                                [] {
                                    return MeshKit::Merge({{MeshKit::Box({0.03f, 0.7f, 0.03f}, kit::palette::Wood),
                                                            Pose({0, 0.35f, 0})}});
                                }),
            kit::materials::Plain());
        // Slightly above the stick's 0.7 top and in front of it, so that the blades turn clear of
        // the wood.
        SceneObject& wheel = holder.AddChild("Pinwheel", {0, 0.72f, 0.03f});
        const Color color = PinwheelColors[i];
        // The colour is part of the mesh, so the index goes into the key; with one shared key the
        // wheels could not differ.
        wheel.Add<MeshRenderer>(
            kit::MeshCache::Get("pinwheel " + std::to_string(i), [color] { return PinwheelMesh(color); }),
            kit::materials::Plain());
        // A few degrees a frame, each at its own pace.
        wheel.Add<Rotation>().rotationSpeed = 4 + 1.5f * float(i);
    }
    return cart;
}

SceneObject& TurningSign(SceneObject& parent, Vec3 position) {
    SceneObject& pole = parent.AddChild("Turning sign", position);
    pole.Add<MeshRenderer>(
        kit::MeshCache::Get("sign pole",
                            [] {
                                return MeshKit::Merge({{MeshKit::Cylinder(0.18f, 0.2f, kit::palette::Iron, 10)},
                                                       {MeshKit::Cylinder(0.07f, 3.4f, kit::palette::Iron, 8)}});
                            }),
        kit::materials::Plain(), true);
    // The cube reaches 0.55 down from its centre, to 3.35, a little below the pole's 3.4 height,
    // so no gap shows. The white band is 0.04 wider than the cube, so its faces do not coincide
    // with the cube's and flicker.
    SceneObject& sign = pole.AddChild("Sign", {0, 3.9f, 0});
    sign.Add<MeshRenderer>(
        kit::MeshCache::Get("turning sign",
                            [] {
                                return MeshKit::Merge({
                                    {MeshKit::Box({1.1f, 1.1f, 1.1f}, Color::Hex(0xff7a2f), 0.12f)},
                                    {MeshKit::Box({1.14f, 0.3f, 1.14f}, kit::palette::SignWhite), Pose({0, 0.1f, 0})},
                                });
                            }),
        kit::materials::Plain());
    sign.Add<Rotator>()._speed = 45;
    return pole;
}

}  // namespace hazards_content
