/*
 * Builds the low-poly models of the toy street out of boxes, cylinders, spheres, cones and flat
 * quads, each coloured as it is made. Every function makes its parts around their own origins,
 * then places them with poses and joins them into one new mesh that it returns by value, so the
 * models share no state and can be built in any order. Apart from the wheel, which is centred on
 * its own middle, the models are laid out to stand on the ground at y = 0.
 */
#include "content/showcase/toy_models.h"

#include "content/showcase/palette.h"
#include "engine/render/mesh_kit.h"

using MeshKit::Pose;

namespace ToyModels {

// The cab faces +z, with head lamps there and the same lamp mesh recoloured at the back. The
// wheels are not part of this mesh.
Mesh CabBody() {
    Mesh body = MeshKit::Box({1.9f, 0.7f, 4.0f}, palette::CabYellow, 0.2f);
    Mesh cabin = MeshKit::Box({1.62f, 0.62f, 2.0f}, palette::CabYellow, 0.16f);
    // A little wider and longer than the cabin but lower, so the glass stands out 0.02 at the
    // sides and leaves a yellow rim above and below.
    Mesh glass = MeshKit::Box({1.66f, 0.4f, 2.06f}, palette::Glass, 0.12f);
    Mesh sign = MeshKit::Box({0.7f, 0.22f, 0.32f}, palette::PanelWhite, 0.06f);
    Mesh stripe = MeshKit::Box({1.94f, 0.14f, 2.6f}, palette::Checker);
    Mesh bumper = MeshKit::Box({1.96f, 0.22f, 0.3f}, palette::Chrome, 0.08f);
    Mesh lamp = MeshKit::Box({0.36f, 0.16f, 0.08f}, palette::HeadLight, 0.03f);
    return MeshKit::Merge({
        {body, Pose({0, 0.6f, 0})},
        {cabin, Pose({0, 1.2f, -0.25f})},
        {glass, Pose({0, 1.22f, -0.25f})},
        {sign, Pose({0, 1.62f, -0.1f})},
        {stripe, Pose({0, 0.62f, -0.1f})},
        {bumper, Pose({0, 0.4f, 1.95f})},
        {bumper, Pose({0, 0.4f, -1.95f})},
        {lamp, Pose({0.6f, 0.72f, 2.0f})},
        {lamp, Pose({-0.6f, 0.72f, 2.0f})},
        {lamp, Pose({0.62f, 0.72f, -2.0f}), palette::TailLight},
        {lamp, Pose({-0.62f, 0.72f, -2.0f}), palette::TailLight},
    });
}

Mesh Wheel() {
    constexpr float Width = 0.32f;
    Mesh tyre = MeshKit::Cylinder(WheelRadius, Width, palette::Rubber, 14);
    // Wider than the tyre by 0.04, so the hub shows 0.02 proud on both faces instead of flickering
    // in the same plane.
    Mesh hub = MeshKit::Cylinder(WheelRadius * 0.5f, Width + 0.04f, palette::Hub, 7);
    // Cylinders stand along y; turned a quarter about z they lie along x. Then the whole is centred.
    Mesh wheel = MeshKit::Merge({{tyre, Pose({}, {0, 0, 90})}, {hub, Pose({}, {0, 0, 90})}});
    // With the origin at the middle of the axle, turning the wheel about x spins it in place.
    return MeshKit::Merge({{wheel, Pose(-MeshKit::BoundsOf(wheel).Centre())}});
}

// The front is the -z side. The base sits at y = 0 and the walls rise 0.4 above the last storey,
// so two floors give 5.6.
Mesh House(float width, float depth, int floors, int style) {
    constexpr float Storey = 2.6f;
    // Wrapping at the length of the list keeps the index in range for high style numbers.
    const Color wall = palette::Walls[style % std::size(palette::Walls)];
    const Color awning = palette::Awnings[style % std::size(palette::Awnings)];
    float height = Storey * float(floors) + 0.4f;
    Mesh mesh;
    MeshKit::Append(mesh, {MeshKit::Box({width, height, depth}, wall, 0.12f), Pose({0, height / 2, 0})});
    // A cornice and a flat roof with a small box on it.
    MeshKit::Append(
        mesh, {MeshKit::Box({width + 0.3f, 0.3f, depth + 0.3f}, palette::WindowFrame, 0.08f), Pose({0, height, 0})});
    MeshKit::Append(mesh, {MeshKit::Box({1.4f, 0.8f, 1.2f}, wall.Darker(0.15f), 0.1f),
                           Pose({width * 0.2f, height + 0.5f, depth * 0.1f})});

    // Windows are painted on the walls a few centimetres out: a frame, and the glass in it. The front has a door in
    // the middle of its ground floor; the sides have windows on every floor.
    Mesh frame = MeshKit::Merge({{MeshKit::Quad({1.0f, 1.3f}, palette::WindowFrame), Pose({}, {-90, 0, 0})}});
    Mesh pane = MeshKit::Merge({{MeshKit::Quad({0.78f, 1.08f}, palette::Window), Pose({}, {-90, 0, 0})}});
    // Lays out one wall in its own space, where -z points outwards, and lets the face pose carry
    // it into place. The pane lies further out than the frame, so the two don't fight for the same
    // depth.
    auto windows = [&](float faceWidth, const Mat4& face, bool door) {
        // A face 6 wide gives int(5.2 / 1.7) = 3 columns spaced 5.6 / 3 = 1.87 apart; a narrow
        // face still gets one.
        int columns = std::max(1, int((faceWidth - 0.8f) / 1.7f));
        float spacing = (faceWidth - 0.4f) / float(columns);
        for (int floor = 0; floor < floors; floor++)
            for (int column = 0; column < columns; column++) {
                // Leaves the gap that the door fills.
                if (door && floor == 0 && column == columns / 2) continue;
                float x = -faceWidth / 2 + 0.2f + spacing * (float(column) + 0.5f);
                float y = Storey * float(floor) + 1.5f;
                MeshKit::Append(mesh, {frame, face * Pose({x, y, -0.02f})});
                MeshKit::Append(mesh, {pane, face * Pose({x, y, -0.035f})});
            }
    };
    float front = -depth / 2;
    windows(width, Pose({0, 0, front}), true);
    windows(depth, Pose({-width / 2, 0, 0}, {0, 90, 0}), false);
    // The back wall at +z gets no windows.
    windows(depth, Pose({width / 2, 0, 0}, {0, -90, 0}), false);

    // Must match the sums in the window layout, or the door misses its gap. With an even number of
    // columns the door sits half a spacing towards +x: a width of 8 gives four columns and a door
    // at x = 0.95.
    int columns = std::max(1, int((width - 0.8f) / 1.7f));
    float spacing = (width - 0.4f) / float(columns);
    int doorColumn = columns / 2;
    float doorX = -width / 2 + 0.2f + spacing * (float(doorColumn) + 0.5f);
    MeshKit::Append(mesh,
                    {MeshKit::Box({1.1f, 2.0f, 0.14f}, palette::Door, 0.04f), Pose({doorX, 1.0f, front - 0.05f})});
    MeshKit::Append(
        mesh, {MeshKit::Box({1.8f, 0.12f, 0.9f}, awning, 0.04f), Pose({doorX, 2.45f, front - 0.4f}, {-14, 0, 0})});
    return mesh;
}

// The parts scale with height except the trunk's thickness. The upper ball reaches 0.88 + 0.22 =
// 1.1 times the height, so the tree ends up a tenth taller than asked.
Mesh Tree(float height) {
    Mesh trunk = MeshKit::Cylinder(0.16f, height * 0.55f, palette::Bark, 6);
    Mesh crown = MeshKit::Sphere(height * 0.32f, palette::Leaves, 4, false);
    Mesh top = MeshKit::Sphere(height * 0.22f, palette::LeavesLight, 3, false);
    return MeshKit::Merge({
        {trunk},
        {crown, Pose({0, height * 0.62f, 0}, {0, 20, 0})},
        {top, Pose({0.15f, height * 0.88f, -0.1f}, {0, 45, 0})},
    });
}

Mesh Bench() {
    Mesh seat = MeshKit::Box({1.6f, 0.1f, 0.45f}, Color::Hex(0xb77b4f), 0.03f);
    Mesh back = MeshKit::Box({1.6f, 0.35f, 0.08f}, Color::Hex(0xb77b4f), 0.03f);
    Mesh leg = MeshKit::Box({0.08f, 0.45f, 0.4f}, palette::LampPost);
    return MeshKit::Merge({
        {seat, Pose({0, 0.45f, 0})},
        {back, Pose({0, 0.75f, 0.2f}, {-10, 0, 0})},
        {leg, Pose({-0.65f, 0.22f, 0})},
        {leg, Pose({0.65f, 0.22f, 0})},
    });
}

Mesh TrafficCone() {
    constexpr Color Orange = Color::Hex(0xff6a1f);
    Mesh base = MeshKit::Box({0.62f, 0.06f, 0.62f}, Orange.Darker(0.2f), 0.02f);
    Mesh cone = MeshKit::Cone(0.26f, 0.7f, Orange, 10);
    Mesh band = MeshKit::Cylinder(0.185f, 0.1f, palette::PanelWhite, 10);
    Mesh lowBand = MeshKit::Cylinder(0.225f, 0.08f, palette::PanelWhite, 10);
    // Measured from the mesh, so the cone's foot lands at 0.05, just inside the base whose top is
    // at 0.06, wherever the cone's own origin lies.
    float coneBottom = MeshKit::BoundsOf(cone).min.y;
    float bandBottom = MeshKit::BoundsOf(band).min.y;
    return MeshKit::Merge({
        {base, Pose({0, 0.03f, 0})},
        {cone, Pose({0, 0.05f - coneBottom, 0})},
        {band, Pose({0, 0.4f - bandBottom, 0})},
        {lowBand, Pose({0, 0.22f - bandBottom, 0})},
    });
}

Mesh Bin() {
    constexpr Color Green = Color::Hex(0x2f8f5b);
    Mesh body = MeshKit::Box({0.6f, 0.9f, 0.7f}, Green, 0.06f);
    Mesh lid = MeshKit::Box({0.66f, 0.08f, 0.76f}, Green.Darker(0.25f), 0.03f);
    Mesh wheel = MeshKit::Box({0.08f, 0.16f, 0.16f}, palette::Rubber, 0.03f);
    return MeshKit::Merge({
        {body, Pose({0, 0.5f, 0})},
        {lid, Pose({0, 0.98f, 0})},
        {wheel, Pose({-0.25f, 0.08f, 0.3f})},
        {wheel, Pose({0.25f, 0.08f, 0.3f})},
    });
}

}  // namespace ToyModels
