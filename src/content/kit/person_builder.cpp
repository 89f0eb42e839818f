/*
 * Turns a set of colours and choices into a jointed toy figure made of scene objects. BuildPerson
 * hangs a figure off a root at the feet, then the head and four limbs off the figure, so that
 * turning the figure carries them all. Each part's mesh is built in the space of its own joint and
 * comes from the cache under a key spelled from what shapes it, so people who look alike share
 * meshes. Each part also gets a plainer mesh for its shadow.
 */
#include "content/kit/person_builder.h"

#include <fmt/format.h>

#include <cmath>

#include "content/kit/materials.h"
#include "content/kit/mesh_cache.h"
#include "content/kit/palette.h"
#include "engine/core/random.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

using MeshKit::Pose;

namespace kit {
namespace {

using namespace PersonJoints;

// Rounds each channel to two hex digits for the cache keys: 0.5 becomes 128, written 80. Colours
// that round alike share a key; channels must lie in 0 to 1 to keep six digits.
std::string Hex(Color color) {
    return fmt::format("{:02x}{:02x}{:02x}", std::lround(color.r * 255), std::lround(color.g * 255),
                       std::lround(color.b * 255));
}

/// The torso with its hips and neck, placed around the figure's pivot.
Mesh TorsoMesh(const PersonLook& look) {
    // Joint heights count from the feet but the figure's origin is its middle, so each is shifted
    // down: the shoulder goes from 1.3 to 0.35.
    float y = -Middle;
    Mesh torso = MeshKit::Box({0.46f, 0.5f, 0.28f}, look.shirt, 0.08f);
    Mesh hips = MeshKit::Box({0.42f, 0.18f, 0.27f}, look.trousers, 0.05f);
    Mesh neck = MeshKit::Cylinder(0.07f, 0.12f, look.skin, 6);
    Mesh collar = MeshKit::Box({0.3f, 0.06f, 0.22f}, look.shirt.Darker(0.15f), 0.02f);
    Mesh mesh = MeshKit::Merge({
        {torso, Pose({0, y + Shoulder - 0.22f, 0})},
        {hips, Pose({0, y + Hip + 0.06f, 0})},
        {neck, Pose({0, y + Neck - 0.1f, 0})},
        {collar, Pose({0, y + Shoulder + 0.04f, 0})},
    });
    if (look.skirt) MeshKit::Append(mesh, {MeshKit::Cone(0.34f, 0.7f, look.trousers, 8), Pose({0, y + Hip - 0.3f, 0})});
    return mesh;
}

/// The head from the neck up: a face with eyes and a nose, and hair or a hat on it.
Mesh HeadMesh(const PersonLook& look) {
    // Centre equals Radius, so the ball rests on the origin, the neck joint the head turns about.
    constexpr float Radius = 0.2f, Centre = 0.2f;
    Mesh mesh = MeshKit::Merge({{MeshKit::Sphere(Radius, look.skin, 6), Pose({0, Centre, 0})}});
    // The eyes' fronts reach 0.2 forward, while the ball there curves back to about 0.186; set
    // much deeper, they would sink into the face.
    Mesh eye = MeshKit::Box({0.045f, 0.06f, 0.04f}, palette::Checker, 0.01f);
    MeshKit::Append(mesh, {eye, Pose({-0.07f, Centre + 0.02f, Radius - 0.02f})});
    MeshKit::Append(mesh, {eye, Pose({0.07f, Centre + 0.02f, Radius - 0.02f})});
    MeshKit::Append(mesh, {MeshKit::Box({0.05f, 0.06f, 0.06f}, look.skin.Darker(0.12f), 0.015f),
                           Pose({0, Centre - 0.04f, Radius - 0.01f})});
    // Larger than the head so that it covers it: squashed to 0.8 and raised 0.05, it tops out at
    // 0.43 against the head's 0.4. The cap and beanie leave it out and use the hat's colour
    // instead.
    Mesh crown = MeshKit::Sphere(Radius + 0.025f, look.hair, 6);
    switch (look.hairStyle) {
        case HairStyle::Short:
            // The hair caps the back and top of the head, sitting a little back so the face shows.
            MeshKit::Append(mesh, {crown, Pose({0, Centre + 0.05f, -0.035f}, {}, {1, 0.8f, 1})});
            break;
        case HairStyle::Long:
            MeshKit::Append(mesh, {crown, Pose({0, Centre + 0.05f, -0.04f}, {}, {1, 0.8f, 1})});
            MeshKit::Append(mesh,
                            {MeshKit::Box({0.44f, 0.36f, 0.16f}, look.hair, 0.06f), Pose({0, Centre - 0.1f, -0.12f})});
            break;
        case HairStyle::Bun:
            MeshKit::Append(mesh, {crown, Pose({0, Centre + 0.05f, -0.035f}, {}, {1, 0.8f, 1})});
            MeshKit::Append(mesh, {MeshKit::Sphere(0.1f, look.hair, 4, false), Pose({0, Centre + 0.22f, -0.1f})});
            break;
        case HairStyle::Cap:
            MeshKit::Append(mesh, {MeshKit::Sphere(Radius + 0.03f, look.hat, 6),
                                   Pose({0, Centre + 0.07f, -0.02f}, {}, {1, 0.7f, 1})});
            MeshKit::Append(mesh, {MeshKit::Box({0.3f, 0.04f, 0.18f}, look.hat.Darker(0.1f), 0.015f),
                                   Pose({0, Centre + 0.1f, Radius + 0.04f})});
            break;
        case HairStyle::Bald: break;
        case HairStyle::Beanie:
            MeshKit::Append(mesh, {MeshKit::Sphere(Radius + 0.035f, look.hat, 6),
                                   Pose({0, Centre + 0.08f, -0.01f}, {}, {1, 0.75f, 1})});
            MeshKit::Append(mesh, {MeshKit::Sphere(0.06f, palette::SignWhite, 3, false), Pose({0, Centre + 0.27f, 0})});
            break;
    }
    return mesh;
}

/// A limb hanging from its joint at the origin, with a hand or a shoe at its end.
Mesh LimbMesh(float length, float thickness, Color color, Color end, bool foot) {
    // The limb hangs below the origin, so a rotation swings it from its top. A leg 0.72 long and
    // 0.17 thick ends in a shoe 0.119 high centred at -0.74, which puts the sole almost exactly
    // 0.8 below the hip, at the ground. The shoe's forward shift keeps its heel flush with the
    // back of the leg.
    Mesh limb = MeshKit::Box({thickness, length, thickness * 1.1f}, color, thickness * 0.3f);
    Mesh tip = foot ? MeshKit::Box({thickness * 1.1f, thickness * 0.7f, thickness * 1.7f}, end, thickness * 0.25f)
                    : MeshKit::Box({thickness * 1.05f, thickness * 0.9f, thickness * 1.1f}, end, thickness * 0.35f);
    return MeshKit::Merge({
        {limb, Pose({0, -length / 2, 0})},
        {tip, Pose({0, -length - (foot ? 0.02f : 0.f), foot ? thickness * 0.3f : 0.f})},
    });
}

// A person is a hand's breadth across where the shadow map has a few texels: plain boxes and a coarse ball throw the
// same shadow as the bevelled, eyed and haired parts.

Mesh TorsoShadowMesh(bool skirt) {
    float y = -Middle;
    Mesh mesh = MeshKit::Merge({
        {MeshKit::Box({0.46f, Shoulder - Hip + 0.12f, 0.28f}, Colors::White),
         Pose({0, y + (Shoulder + Hip) / 2 + 0.02f, 0})},
        {MeshKit::Box({0.14f, 0.16f, 0.14f}, Colors::White), Pose({0, y + Shoulder + 0.06f, 0})},
    });
    if (skirt) MeshKit::Append(mesh, {MeshKit::Cone(0.34f, 0.7f, Colors::White, 8), Pose({0, y + Hip - 0.3f, 0})});
    return mesh;
}

Mesh HeadShadowMesh() {
    // One ball, a little larger than the head and set back, serves whatever the hair or hat, so a
    // single cached mesh does for everybody.
    return MeshKit::Merge({{MeshKit::Sphere(0.23f, Colors::White, 4, false), Pose({0, 0.24f, -0.02f})}});
}

Mesh LimbShadowMesh(float length, float thickness, bool foot) {
    // Half the height of the tip in LimbMesh, which is centred on or near the limb's end.
    const float tip = foot ? thickness * 0.35f : thickness * 0.45f;
    return MeshKit::Merge(
        {{MeshKit::Box({thickness * 1.1f, length + tip, foot ? thickness * 1.7f : thickness * 1.1f}, Colors::White),
          Pose({0, -(length + tip) / 2, foot ? thickness * 0.3f : 0.f})}});
}

}  // namespace

PersonLook PersonLook::FromSeed(std::uint64_t seed) {
    // The product wraps modulo 2^64, and the odd factor keeps different seeds different; seed 0
    // becomes 1. The draws below share one generator, so adding or reordering one changes the
    // people that existing seeds give.
    RandomGenerator random(seed * 0x9e3779b97f4a7c15ull + 1);
    auto pick = [&](const auto& colors) { return colors[random.Range(0, int(std::size(colors)))]; };
    PersonLook look;
    look.skin = pick(palette::Skins);
    look.hair = pick(palette::Hairs);
    // The 6 must match the number of HairStyle values, and Range must leave out its upper bound,
    // as it must in pick.
    look.hairStyle = HairStyle(random.Range(0, 6));
    look.hat = pick(palette::Clothes);
    look.shirt = pick(palette::Clothes);
    // Redraws until the trousers differ from the shirt, which ends only if their palette has
    // another colour to offer.
    do look.trousers = pick(palette::Trousers);
    while (look.trousers == look.shirt);
    look.shoes = pick(palette::Shoes);
    look.skirt = random.Range(0, 4) == 0;
    look.height = random.Range(0.92f, 1.06f);
    return look;
}

PersonModel BuildPerson(SceneObject& parent, std::string name, const PersonLook& look, Vec3 position) {
    PersonModel person;
    SceneObject& root = parent.AddChild(std::move(name), position);
    // Scaling from the feet keeps them on the ground and leaves joints and cached meshes in
    // unscaled units, so height needs no place in the keys.
    root.SetLocalScale(look.height);
    person.root = root;
    SceneObject& figure = root.AddChild("Figure", {0, Middle, 0});
    person.figure = figure;

    // Must name whatever TorsoMesh and HeadMesh read from the look; a field left out could hand
    // one person another's cached mesh. The shoes' colour goes into the limbs' key.
    std::string colours = fmt::format("{} {} {} {} {} {} {}", Hex(look.skin), Hex(look.hair), int(look.hairStyle),
                                      Hex(look.hat), Hex(look.shirt), Hex(look.trousers), look.skirt);
    figure
        .Add<MeshRenderer>(MeshCache::Get("person torso " + colours, [&] { return TorsoMesh(look); }),
                           materials::Plain())
        .shadowMesh =
        MeshCache::Get(fmt::format("person torso shadow {}", look.skirt), [&] { return TorsoShadowMesh(look.skirt); });
    SceneObject& head = figure.AddChild("Head", {0, Neck - Middle, 0});
    head.Add<MeshRenderer>(MeshCache::Get("person head " + colours, [&] { return HeadMesh(look); }), materials::Plain())
        .shadowMesh = MeshCache::Get("person head shadow", HeadShadowMesh);
    person.head = head;

    auto limb = [&](std::string limbName, Vec3 joint, float length, float thickness, Color color, Color end,
                    bool foot) {
        SceneObject& part = figure.AddChild(std::move(limbName), joint - Vec3(0, Middle, 0));
        // Holds each argument of LimbMesh but not the side, so a left and a right limb share one
        // mesh.
        std::string key = fmt::format("person limb {} {} {} {} {}", length, thickness, Hex(color), Hex(end), foot);
        part.Add<MeshRenderer>(MeshCache::Get(key, [&] { return LimbMesh(length, thickness, color, end, foot); }),
                               materials::Plain())
            .shadowMesh = MeshCache::Get(fmt::format("person limb shadow {} {} {}", length, thickness, foot),
                                         [&] { return LimbShadowMesh(length, thickness, foot); });
        return Ref<SceneObject>(part);
    };
    Color legs = look.skirt ? look.skin : look.trousers;
    person.leftLeg = limb("Left leg", {-0.11f, Hip, 0}, Hip - 0.08f, 0.17f, legs, look.shoes, true);
    person.rightLeg = limb("Right leg", {0.11f, Hip, 0}, Hip - 0.08f, 0.17f, legs, look.shoes, true);
    person.leftArm = limb("Left arm", {-0.3f, Shoulder - 0.05f, 0}, 0.52f, 0.13f, look.shirt, look.skin, false);
    person.rightArm = limb("Right arm", {0.3f, Shoulder - 0.05f, 0}, 0.52f, 0.13f, look.shirt, look.skin, false);
    return person;
}

}  // namespace kit
