#include "content/kit/car_builder.h"

#include <fmt/format.h>

#include <cmath>

#include "content/kit/materials.h"
#include "content/kit/mesh_cache.h"
#include "content/kit/shapes.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

using MeshKit::Pose;

namespace kit {
namespace {

constexpr float Pi = 3.14159265f;

std::string Key(const CarShape& shape, std::string_view part) {
    return fmt::format("car {} {} {:.3f} {:.3f} {:.3f}", shape.name, part, shape.paint.r, shape.paint.g, shape.paint.b);
}

Shapes::Outline LowerBody(const CarShape& s) {
    float tail = -s.length / 2, nose = s.length / 2;
    return Shapes::Chamfered(Shapes::Outline{{tail, s.sillHeight},
                                             {nose, s.sillHeight},
                                             {nose, s.noseHeight},
                                             {nose - s.bonnetRun, s.beltHeight},
                                             {tail + s.bootRun, s.beltHeight},
                                             {tail, s.tailHeight}},
                             s.bevel);
}

Shapes::Outline Cabin(const CarShape& s) {
    // The cabin's foot sinks into the body, so that no two faces lie on one another.
    float foot = s.beltHeight - 0.08f;
    return Shapes::Chamfered(
        Shapes::Outline{
            {s.cabinRear, foot}, {s.cabinFront, foot}, {s.roofFront, s.roofHeight}, {s.roofRear, s.roofHeight}},
        s.bevel * 0.6f);
}

/// A half disc standing over a wheel, a little wider than the body: the dark arch the wheel tucks into.
Mesh WheelArch(const CarShape& s, float axle) {
    float r = s.wheelRadius + 0.07f;
    Shapes::Outline arch;
    for (int step = 0; step <= 6; step++) {
        float angle = Pi * float(step) / 6;
        arch.push_back({axle + r * std::cos(angle), s.wheelRadius + r * std::sin(angle)});
    }
    // Cut flat where it meets the sill, so that it only shows on the body's side.
    return Shapes::Prism(Shapes::Band(arch, s.sillHeight + 0.02f, s.beltHeight), s.width + 0.03f, s.trim, 0.01f);
}

Mesh BodyMesh(const CarShape& s) {
    Mesh mesh;
    auto add = [&](const Mesh& part, Mat4 at = Mat4(1), std::optional<Color> color = {}) {
        MeshKit::Append(mesh, {part, at, color});
    };
    float nose = s.length / 2, tail = -s.length / 2;
    float cabinWidth = s.width - 2 * s.cabinInset;

    add(Shapes::Prism(LowerBody(s), s.width, s.paint, s.bevel));
    Shapes::Outline cabin = Cabin(s);
    add(Shapes::Prism(cabin, cabinWidth, s.paint, s.bevel * 0.6f));

    // The windows: a band of glass a little proud of the cabin all round, under the roof's edge, and a pillar
    // between the doors.
    float glassBottom = s.beltHeight + 0.05f, glassTop = s.roofHeight - 0.09f;
    add(Shapes::Prism(Shapes::Band(Shapes::Offset(cabin, 0.025f), glassBottom, glassTop), cabinWidth + 0.05f, s.glass,
                      s.bevel * 0.4f));
    float pillarZ = (s.roofRear + s.roofFront) / 2;
    add(MeshKit::Box({cabinWidth + 0.09f, glassTop - glassBottom + 0.03f, 0.14f}, s.paint),
        Pose({0, (glassTop + glassBottom) / 2, pillarZ}));
    if (!s.openWheels)
        for (float axle : {s.frontAxle, s.rearAxle}) add(WheelArch(s, axle));

    // Bumpers, a grille, and the lamps' housings; the lights that switch on sit in front of these.
    float bumperY = s.sillHeight + 0.1f;
    Mesh bumper = MeshKit::Box({s.width + 0.06f, 0.22f, 0.26f}, s.trim, 0.07f);
    add(bumper, Pose({0, bumperY, nose}));
    add(bumper, Pose({0, bumperY, tail}));
    float lampY = s.noseHeight - 0.16f;
    add(MeshKit::Box({s.width * 0.36f, 0.16f, 0.08f}, s.trim, 0.02f), Pose({0, lampY - 0.02f, nose}));
    Mesh headLamp = MeshKit::Box({0.42f, 0.2f, 0.07f}, palette::HeadLight, 0.035f);
    Mesh tailLamp = MeshKit::Box({0.36f, 0.18f, 0.07f}, palette::TailLight, 0.03f);
    for (float side : {-1.f, 1.f}) {
        add(headLamp, Pose({side * (s.width / 2 - 0.3f), lampY, nose}));
        add(tailLamp, Pose({side * (s.width / 2 - 0.28f), s.tailHeight - 0.2f, tail}));
    }

    if (s.checkerStripe) {
        // Two rows of squares on the doors, clear of the bevels and of the wheel arches.
        constexpr float Square = 0.12f;
        float top = s.beltHeight - s.bevel - 0.04f;
        float clear = s.wheelRadius + 0.12f;
        float from = s.rearAxle + clear, to = s.frontAxle - clear;
        int count = int((to - from) / Square);
        from = (from + to) / 2 - Square * float(count) / 2;
        Mesh square = MeshKit::Box({0.024f, Square, Square}, palette::Checker);
        for (float side : {-1.f, 1.f})
            for (int row = 0; row < 2; row++)
                for (int i = 0; i < count; i++) {
                    Color color = (i + row) % 2 ? palette::SignWhite : palette::Checker;
                    add(square,
                        Pose({side * s.width / 2, top - Square * (float(row) + 0.5f),
                              from + Square * (float(i) + 0.5f)}),
                        color);
                }
    }

    float roofTop = s.roofHeight;
    float roofMiddle = (s.roofRear + s.roofFront) / 2;
    switch (s.roof) {
        case RoofProp::None: break;
        case RoofProp::TaxiSign:
            add(MeshKit::Box({0.84f, 0.08f, 0.4f}, s.trim, 0.02f), Pose({0, roofTop + 0.02f, roofMiddle}));
            add(MeshKit::Box({0.78f, 0.26f, 0.34f}, palette::SignWhite, 0.07f), Pose({0, roofTop + 0.17f, roofMiddle}));
            add(MeshKit::Box({0.82f, 0.07f, 0.38f}, s.paint, 0.03f), Pose({0, roofTop + 0.3f, roofMiddle}));
            break;
        case RoofProp::Rails:
            for (float side : {-1.f, 1.f})
                add(MeshKit::Box({0.06f, 0.08f, (s.roofFront - s.roofRear) * 0.9f}, palette::Chrome, 0.02f),
                    Pose({side * (cabinWidth / 2 - 0.12f), roofTop + 0.03f, roofMiddle}));
            break;
        case RoofProp::Siren:
            add(MeshKit::Box({1.0f, 0.1f, 0.3f}, s.trim, 0.03f), Pose({0, roofTop + 0.03f, roofMiddle}));
            add(MeshKit::Box({0.46f, 0.16f, 0.26f}, Color::Hex(0xe2362b), 0.05f),
                Pose({-0.25f, roofTop + 0.12f, roofMiddle}));
            add(MeshKit::Box({0.46f, 0.16f, 0.26f}, Color::Hex(0x2f6fe0), 0.05f),
                Pose({0.25f, roofTop + 0.12f, roofMiddle}));
            break;
    }
    return mesh;
}

/// What the sun sees of the body: its two solids and what stands out of them, without the bevels along their sides,
/// the glass, lamps and trim that lie within a texel of the shadow map of that outline.
Mesh BodyShadowMesh(const CarShape& s) {
    Mesh mesh;
    auto add = [&](const Mesh& part, Mat4 at = Mat4(1)) { MeshKit::Append(mesh, {part, at}); };
    float nose = s.length / 2, tail = -s.length / 2;
    float cabinWidth = s.width - 2 * s.cabinInset;
    add(Shapes::Prism(LowerBody(s), s.width, s.paint));
    add(Shapes::Prism(Cabin(s), cabinWidth, s.paint));
    Mesh bumper = MeshKit::Box({s.width + 0.06f, 0.22f, 0.26f}, s.trim);
    add(bumper, Pose({0, s.sillHeight + 0.1f, nose}));
    add(bumper, Pose({0, s.sillHeight + 0.1f, tail}));
    float roofTop = s.roofHeight, roofMiddle = (s.roofRear + s.roofFront) / 2;
    switch (s.roof) {
        case RoofProp::None: break;
        case RoofProp::TaxiSign:
            add(MeshKit::Box({0.84f, 0.36f, 0.4f}, s.trim), Pose({0, roofTop + 0.16f, roofMiddle}));
            break;
        case RoofProp::Rails:
            for (float side : {-1.f, 1.f})
                add(MeshKit::Box({0.06f, 0.08f, (s.roofFront - s.roofRear) * 0.9f}, s.trim),
                    Pose({side * (cabinWidth / 2 - 0.12f), roofTop + 0.03f, roofMiddle}));
            break;
        case RoofProp::Siren:
            add(MeshKit::Box({1.0f, 0.25f, 0.3f}, s.trim), Pose({0, roofTop + 0.1f, roofMiddle}));
            break;
    }
    return mesh;
}

/// The tyre alone, with half its sides: the hub and the cap lie inside its shadow, and the corners it loses are
/// a fraction of a texel.
Mesh WheelShadowMesh(float radius, float width) {
    Mesh tyre = MeshKit::Cylinder(radius, width, palette::Rubber, 8);
    Bounds bounds = MeshKit::BoundsOf(tyre);
    return MeshKit::Merge({{tyre, Pose({}, {0, 0, -90}) * Pose(-bounds.Centre())}});
}

Mesh WheelMesh(float radius, float width) {
    // Sixteen sides put a corner at the bottom: the tyre stands on the ground rather than just above it.
    Mesh tyre = MeshKit::Cylinder(radius, width, palette::Rubber, 16);
    Mesh hub = MeshKit::Cylinder(radius * 0.55f, width + 0.04f, palette::Hub, 7);
    Mesh cap = MeshKit::Cylinder(radius * 0.2f, width + 0.08f, palette::Trim, 6);
    // A spoke across the hub, so that a turning wheel shows it turns.
    Mesh spoke = MeshKit::Box({radius * 1.0f, width + 0.06f, radius * 0.16f}, palette::Chrome);
    Mesh wheel = MeshKit::Merge(
        {{tyre}, {hub, Pose({0, -0.02f, 0})}, {cap, Pose({0, -0.04f, 0})}, {spoke, Pose({0, width / 2, 0})}});
    // Cylinders stand along y from the origin; turned a quarter about z and centred, the wheel lies along x, its hub
    // facing +x.
    Bounds bounds = MeshKit::BoundsOf(wheel);
    return MeshKit::Merge({{wheel, Pose({}, {0, 0, -90}) * Pose(-bounds.Centre())}});
}

void AddLight(SceneObject& body, Ref<SceneObject>& light, std::string name, Vec3 at, Vec3 size, Color color) {
    SceneObject& object = body.AddChild(std::move(name), at);
    SharedMesh mesh = MeshCache::Get(fmt::format("car light {} {} {} {}", size.x, size.y, size.z, color.r),
                                     [&] { return MeshKit::Box(size, color, 0.025f); });
    object.Add<MeshRenderer>(mesh, materials::Glow()).castShadows = false;
    object.SetActive(false);
    light = object;
}

}  // namespace

CarModel BuildCar(SceneObject& parent, std::string name, const CarShape& shape, Vec3 position) {
    CarModel car;
    SceneObject& root = parent.AddChild(std::move(name), position);
    car.root = root;
    SceneObject& body = root.AddChild("Body");
    car.body = body;
    auto& bodyRenderer =
        body.Add<MeshRenderer>(MeshCache::Get(Key(shape, "body"), [&] { return BodyMesh(shape); }), materials::Plain());
    // Its outline alone, in any paint: one shadow for every livery.
    bodyRenderer.shadowMesh = MeshCache::Get(fmt::format("car body shadow {} {}", shape.name, int(shape.roof)),
                                             [&] { return BodyShadowMesh(shape); });

    SharedMesh wheel = MeshCache::Get(fmt::format("car wheel {:.3f} {:.3f}", shape.wheelRadius, shape.wheelWidth),
                                      [&] { return WheelMesh(shape.wheelRadius, shape.wheelWidth); });
    SharedMesh wheelShadow =
        MeshCache::Get(fmt::format("car wheel shadow {:.3f} {:.3f}", shape.wheelRadius, shape.wheelWidth),
                       [&] { return WheelShadowMesh(shape.wheelRadius, shape.wheelWidth); });
    const char* names[] = {"Wheel front left", "Wheel front right", "Wheel back left", "Wheel back right"};
    int index = 0;
    for (float axle : {shape.frontAxle, shape.rearAxle})
        for (float side : {-1.f, 1.f}) {
            SceneObject& spinner = body.AddChild(names[index++], {side * shape.track, shape.wheelRadius, axle});
            // The left wheels are the right ones mirrored, hubs outwards.
            spinner.SetLocalScale({side, 1, 1});
            spinner.Add<MeshRenderer>(wheel, materials::Plain()).shadowMesh = wheelShadow;
            car.wheels.emplace_back(spinner);
        }

    float nose = shape.length / 2 + 0.025f, tail = -shape.length / 2 - 0.025f;
    float lampY = shape.noseHeight - 0.16f, tailY = shape.tailHeight - 0.2f;
    AddLight(body, car.frontLeftLight, "Front left light", {-(shape.width / 2 - 0.3f), lampY, nose},
             {0.36f, 0.15f, 0.1f}, palette::HeadLight.Lighter(0.5f));
    AddLight(body, car.frontRightLight, "Front right light", {shape.width / 2 - 0.3f, lampY, nose},
             {0.36f, 0.15f, 0.1f}, palette::HeadLight.Lighter(0.5f));
    AddLight(body, car.leftLight, "Left light", {-(shape.width / 2 - 0.28f), tailY, tail}, {0.3f, 0.13f, 0.1f},
             palette::BrakeGlow);
    AddLight(body, car.rightLight, "Right light", {shape.width / 2 - 0.28f, tailY, tail}, {0.3f, 0.13f, 0.1f},
             palette::BrakeGlow);

    car.outLeft = body.AddChild("Out left", {-(shape.width / 2 + 0.6f), 0, 0});
    car.outRight = body.AddChild("Out right", {shape.width / 2 + 0.6f, 0, 0});
    return car;
}

}  // namespace kit
