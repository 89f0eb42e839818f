/*
 * Turns a car's `Dress` into one mesh of liveries and bolted-on parts and hangs it on the body as
 * a child object. `Wear` asks the mesh cache for the mesh; the builder it passes makes a
 * `Dresser`, which reads the car's shape and appends the geometry of the chosen options to a
 * shared mesh. The parts work in the body's own frame, with z forward, y up and x across from the
 * middle line, and take most of their positions from the shape. They don't read one another's
 * output, so the order of the calls places nothing. `CargoBox` gives out the box body by itself,
 * from the same code that the dressing uses.
 */
#include "content/cars/car_dress.h"

#include <algorithm>
#include <cmath>

#include "content/kit/materials.h"
#include "content/kit/mesh_cache.h"
#include "content/kit/palette.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

using MeshKit::Pose;

namespace content::cars {
namespace {

// Degrees in a radian: `atan2` answers in radians, while the angles given to `Pose` are in
// degrees.
constexpr float Degrees = 57.2957795f;

/// A surface line of the body's top, from back to front, in (z, y), and how much of it each end gives up to the
/// rounding of its corner: a whole bevel where the top turns down the nose or the tail, little where it only bends.
struct Run {
    Vec2 back, front;
    float trimBack = 0.02f, trimFront = 0.02f;
};

// Collects parts into `mesh` for one car. Boxes and spheres are placed by their middle, cylinders
// by the end they start from, which is why cylinder positions below look shifted by a length.
class Dresser {
public:
    Dresser(const kit::CarShape& shape) : s(shape) {}

    // The optional colour lets one mesh be added twice in different colours, as `Surfboard` does
    // for its white line.
    void Add(const Mesh& part, Mat4 at, std::optional<Color> color = {}) { MeshKit::Append(mesh, {part, at, color}); }
    void Box(Vec3 size, Vec3 at, Color color, float bevel = 0, Vec3 euler = {}) {
        Add(MeshKit::Box(size, color, bevel), Pose(at, euler));
    }

    // The body is centred on z = 0, so nose and tail lie half a length either way.
    float Nose() const { return s.length / 2; }
    float Tail() const { return -s.length / 2; }
    float CabinWidth() const { return s.width - 2 * s.cabinInset; }
    float RoofMiddle() const { return (s.roofRear + s.roofFront) / 2; }
    // A little more than the wheel, so that what is measured from the arch, such as `Doors`, stays
    // clear of the tyre.
    float ArchRadius() const { return s.wheelRadius + 0.07f; }
    /// Halfway up the flat of the doors.
    float DoorHeight() const { return (s.sillHeight + s.beltHeight) / 2 + 0.04f; }
    // Must agree with `top` in `CargoBoxMesh`: the ladder's feet and the awning are placed from
    // this height, and would float or sink if one changed alone.
    float BoxTop() const { return s.roofHeight + 0.3f; }

    /// The height of the body's top at z, behind the cabin.
    float BootTopAt(float z) const {
        // Climbs evenly from the tail's height to the belt's over `bootRun`, then stays level.
        // With a tail at z = -2, a run of 0.8 and heights 0.7 and 0.9, z = -1.6 gives 0.7 + 0.2 *
        // 0.4 / 0.8 = 0.8. The test for no run also keeps the division below from dividing by
        // zero.
        float bootEnd = Tail() + s.bootRun;
        if (z >= bootEnd || s.bootRun <= 0) return s.beltHeight;
        return s.tailHeight + (s.beltHeight - s.tailHeight) * (z - Tail()) / s.bootRun;
    }

    /// A thin strip laid on a sloping or flat run of the top, its ends kept clear of the rounded corners.
    void Strip(Run run, float x, float width, Color color) {
        Vec2 along = run.front - run.back;
        float full = glm::length(along);
        float length = full - run.trimBack - run.trimFront;
        // Drops runs too short to show. A run of no length ends here as well, before the division
        // by `full`.
        if (length < 0.1f) return;
        Vec2 direction = along / full;
        // The middle of what is left after trimming, not of the whole run: from z = 1 to 2 with
        // trims of 0.02 and 0.1, the strip covers 1.02 to 1.9 and is centred on 1.46.
        Vec2 middle = (run.back + direction * run.trimBack + run.front - direction * run.trimFront) / 2.f;
        // A positive turn about x tips the front end down, hence the minus: a bonnet falling 0.2
        // over a length of 1 gives about 11.3 degrees.
        float pitch = std::atan2(-along.y, along.x) * Degrees;
        Box({width, 0.03f, length}, {x, middle.y + 0.006f, middle.x}, color, 0, {pitch, 0, 0});
    }

    void Roof(Color color) {
        // Keeps the panel off the rounded edges of the roof; it is sunk slightly into the surface
        // so that no gap shows beneath it.
        float cut = s.bevel * 0.6f;
        Box({CabinWidth() - 2 * cut, 0.036f, s.roofFront - s.roofRear - 2 * cut},
            {0, s.roofHeight + 0.012f, RoofMiddle()}, color);
    }

    void Stripes(Color color) {
        float bonnet = Nose() - s.bonnetRun, boot = Tail() + s.bootRun;
        float b = s.bevel;
        // In order: the sloping bonnet, the flat from windscreen to bonnet, the flat behind the
        // cabin and the sloping boot. The two fixes below reach into this list by index, so they
        // depend on the order.
        std::vector<Run> runs = {{{bonnet, s.beltHeight}, {Nose(), s.noseHeight}, 0.02f, b},
                                 {{s.cabinFront, s.beltHeight}, {bonnet, s.beltHeight}},
                                 {{boot, s.beltHeight}, {s.cabinRear, s.beltHeight}},
                                 {{Tail(), s.tailHeight}, {boot, s.beltHeight}, b, 0.02f}};
        // A run with no slope is the flat it joins.
        if (s.bonnetRun <= 0) runs[1].trimFront = b;
        // With no boot run, `boot` is the tail itself, so the flat behind the cabin now ends at
        // the rounded corner and needs the whole bevel trimmed.
        if (s.bootRun <= 0) runs[2].trimBack = b;
        // Strips 0.16 wide centred 0.16 from the middle cover 0.08 to 0.24 on either side, leaving
        // a gap as wide as a stripe.
        for (float x : {-0.16f, 0.16f}) {
            for (Run run : runs) Strip(run, x, 0.16f, color);
            float cut = s.bevel * 0.6f;
            Box({0.16f, 0.03f, s.roofFront - s.roofRear - 2 * cut}, {x, s.roofHeight + 0.006f, RoofMiddle()}, color);
        }
    }

    /// From behind the back arch to before the front one.
    std::pair<float, float> Doors() const {
        // Given back to front, so `to - from` is the usable length. Axles at -1.3 and 1.3 with
        // wheels of radius 0.32 give -0.83 to 0.83.
        return {s.rearAxle + ArchRadius() + 0.08f, s.frontAxle - ArchRadius() - 0.08f};
    }

    void Band(Color color) {
        auto [from, to] = Doors();
        for (float side : {-1.f, 1.f})
            Box({0.03f, 0.12f, to - from}, {side * (s.width / 2 + 0.008f), DoorHeight(), (from + to) / 2}, color);
    }

    void Roundel(Color color) {
        auto [from, to] = Doors();
        // Limited by the flat of the door between the bevels: a sill at 0.3, a belt at 0.9 and a
        // bevel of 0.1 leave 0.22, below the cap of 0.24.
        float radius = std::min(0.24f, (s.beltHeight - s.sillHeight) / 2 - s.bevel + 0.02f);
        Mesh disc = MeshKit::Cylinder(radius, 0.03f, kit::palette::SignWhite, 16);
        Mesh inner = MeshKit::Cylinder(radius * 0.66f, 0.035f, color, 16);
        for (float side : {-1.f, 1.f}) {
            // A cylinder stands along +y; a quarter turn about z lays it across, towards the body's middle.
            Vec3 turn{0, 0, side * 90};
            // As the cylinders run inwards, these offsets are where their outer faces lie. The
            // coloured disc stands 0.01 prouder than the white one, so the two faces don't
            // coincide.
            Add(disc, Pose({side * (s.width / 2 + 0.02f), DoorHeight(), (from + to) / 2}, turn));
            Add(inner, Pose({side * (s.width / 2 + 0.03f), DoorHeight(), (from + to) / 2}, turn));
        }
    }

    // A single box reaches across the cabin and out through the glass on both sides, so two boxes
    // in the body's paint make four pillars, a quarter of the roof's length from either end.
    void LongWindows() {
        float glassBottom = s.beltHeight + 0.05f, glassTop = s.roofHeight - 0.09f;
        float length = s.roofFront - s.roofRear;
        for (float at : {0.25f, 0.75f})
            Box({CabinWidth() + 0.1f, glassTop - glassBottom + 0.03f, 0.12f},
                {0, (glassTop + glassBottom) / 2, s.roofRear + length * at}, s.paint);
    }

    // The mesh is already laid out in the body's frame, so it goes in unmoved.
    void Cargo(Color color) { Add(CargoBoxMesh(s, color), Mat4(1)); }

    // Static, so that `CargoBox` can build the same box without a `Dresser`.
    static Mesh CargoBoxMesh(const kit::CarShape& s, Color color) {
        // The box stops just short of the tail and of the cabin's back, and its bottom dips 0.02
        // below the belt to close the seam with the body.
        float tail = -s.length / 2 + 0.03f, front = s.cabinRear - 0.04f;
        float bottom = s.beltHeight - 0.02f, top = s.roofHeight + 0.3f;
        Mesh box = MeshKit::Box({s.width + 0.04f, top - bottom, front - tail}, color, 0.08f);
        // A roller door on the back, darker, and a rail under the roof's edge.
        Mesh door = MeshKit::Box({s.width * 0.7f, (top - bottom) * 0.8f, 0.04f}, color.Darker(0.18f), 0.02f);
        // Wider than the box by 0.04 in all, so it stands out 0.02 on either side.
        Mesh rail = MeshKit::Box({s.width + 0.08f, 0.08f, front - tail + 0.04f}, color.Darker(0.1f), 0.03f);
        return MeshKit::Merge({{box, Pose({0, (top + bottom) / 2, (front + tail) / 2})},
                               {door, Pose({0, (top + bottom) / 2 - 0.04f, tail - 0.01f})},
                               {rail, Pose({0, top - 0.1f, (front + tail) / 2})}});
    }

    // The body has no hollow: a dark floor laid on its top and raised rims at the sides and back
    // suggest one. The cabin closes the front, so there is no rim there.
    void Bed() {
        float inner = s.width / 2 - s.bevel - 0.05f;
        float back = Tail() + s.bevel + 0.05f, front = s.cabinRear - 0.06f;
        Color rim = s.paint.Darker(0.12f);
        Box({2 * inner - 0.02f, 0.03f, front - back}, {0, s.beltHeight + 0.005f, (back + front) / 2},
            kit::palette::Trim.Darker(0.2f));
        for (float side : {-1.f, 1.f})
            Box({0.1f, 0.16f, front - back + 0.1f}, {side * inner, s.beltHeight + 0.075f, (back + front) / 2}, rim,
                0.02f);
        Box({2 * inner + 0.1f, 0.16f, 0.1f}, {0, s.beltHeight + 0.075f, back}, rim, 0.02f);
    }

    void Spoiler(Color color) {
        float z = Tail() + 0.24f;
        // The feet start below the surface at this z, so that a sloping boot leaves no gap under
        // them.
        float foot = BootTopAt(z) - 0.06f, top = foot + 0.32f;
        for (float side : {-1.f, 1.f}) Box({0.07f, top - foot, 0.1f}, {side * 0.55f, (foot + top) / 2, z}, color);
        // The blade's ends fall at `width / 2 - 0.05`, the same x at which the end plates are
        // centred, so change both together.
        Box({s.width - 0.1f, 0.06f, 0.4f}, {0, top, z - 0.02f}, color, 0.02f, {-8, 0, 0});
        for (float side : {-1.f, 1.f})
            Box({0.04f, 0.2f, 0.44f}, {side * (s.width / 2 - 0.05f), top - 0.04f, z - 0.02f}, color.Darker(0.2f));
    }

    void Wings(Color color) {
        Color plate = color.Darker(0.25f);
        // The front wing rides low ahead of the nose, as wide as the wheels.
        float span = 2 * (s.track + s.wheelWidth / 2);
        float front = Nose() - 0.15f;
        Box({span, 0.05f, 0.5f}, {0, 0.16f, front}, color, 0.015f);
        for (float side : {-1.f, 1.f}) Box({0.04f, 0.2f, 0.56f}, {side * span / 2, 0.22f, front}, plate);
        // The rear wing stands on two posts over the tail.
        float back = Tail() + 0.28f, height = 1.12f;
        for (float side : {-1.f, 1.f})
            Box({0.06f, height - s.beltHeight + 0.08f, 0.12f},
                {side * 0.22f, (height + s.beltHeight) / 2 - 0.04f, back}, plate);
        Box({1.4f, 0.07f, 0.5f}, {0, height, back}, color, 0.02f, {-10, 0, 0});
        for (float side : {-1.f, 1.f}) Box({0.04f, 0.4f, 0.58f}, {side * 0.72f, height - 0.1f, back}, plate);
        // The engine cover behind the driver, with its air box.
        Box({0.42f, 0.3f, 1.3f}, {0, s.beltHeight + 0.1f, s.cabinRear - 0.55f}, s.paint, 0.12f);
        Box({0.3f, 0.34f, 0.3f}, {0, s.beltHeight + 0.2f, s.cabinRear - 0.05f}, s.paint.Darker(0.1f), 0.1f);
        // Arms out to each wheel's hub.
        for (float axle : {s.frontAxle, s.rearAxle})
            for (float side : {-1.f, 1.f}) {
                // From just inside the body's side to just inside the wheel's inner face; `track`
                // counts from the middle line to the wheel's centre. A width of 0.7, a track of
                // 0.8 and wheels 0.3 wide give 0.3 to 0.67. The body must be narrow enough for
                // `to` to exceed `from`.
                float from = s.width / 2 - 0.05f, to = s.track - s.wheelWidth / 2 + 0.02f;
                for (float dy : {-0.07f, 0.07f})
                    Box({to - from, 0.045f, 0.07f}, {side * (from + to) / 2, s.wheelRadius + dy, axle},
                        kit::palette::Trim);
            }
    }

    // Carries both the roof box and the surfboard. The bars' tops lie 0.038 above the roof, and
    // the roof box starts at 0.04.
    void RoofBars(float width) {
        float length = s.roofFront - s.roofRear;
        for (float z : {s.roofRear + length * 0.25f, s.roofFront - length * 0.25f})
            Box({width, 0.05f, 0.07f}, {0, s.roofHeight + 0.013f, z}, kit::palette::Trim);
    }

    void RoofBox(Color color) {
        RoofBars(CabinWidth() * 0.8f);
        float length = (s.roofFront - s.roofRear) * 0.72f;
        Box({CabinWidth() * 0.6f, 0.3f, length}, {0, s.roofHeight + 0.19f, RoofMiddle()}, color, 0.1f);
    }

    void Surfboard(Color color) {
        RoofBars(CabinWidth() * 0.8f);
        // At least 2.4 long, and otherwise 0.3 past the roof at both ends.
        float length = std::max(2.4f, (s.roofFront - s.roofRear) + 0.6f);
        Mesh board = MeshKit::Sphere(1, color, 8, false);
        // A sphere of radius 1 squashed into a board, so the scale holds half sizes, hence `length
        // / 2`. The second copy is narrower but its top is 0.01 higher, which leaves a line
        // showing along the middle.
        Add(board, Pose({0.12f, s.roofHeight + 0.08f, RoofMiddle()}, {}, {0.28f, 0.035f, length / 2}));
        Add(board, Pose({0.12f, s.roofHeight + 0.1f, RoofMiddle()}, {}, {0.05f, 0.025f, length / 2 - 0.05f}),
            kit::palette::SignWhite);
    }

    void Beacon(Color color) {
        Add(MeshKit::Cylinder(0.16f, 0.05f, kit::palette::Trim, 12), Pose({0, s.roofHeight - 0.01f, RoofMiddle()}));
        Add(MeshKit::Cylinder(0.12f, 0.18f, color, 12), Pose({0, s.roofHeight + 0.03f, RoofMiddle()}));
    }

    void RoofLights() {
        float z = s.roofFront - 0.12f;
        Box({CabinWidth() * 0.86f, 0.06f, 0.1f}, {0, s.roofHeight + 0.03f, z}, kit::palette::Trim);
        for (int i = 0; i < 4; i++) {
            // Spreads the four lamps evenly about the middle: a cabin 1.4 wide puts them at -0.42,
            // -0.14, 0.14 and 0.42. Below a width of 1 the lamps, 0.2 wide, would overlap.
            float x = (float(i) - 1.5f) * CabinWidth() * 0.2f;
            Box({0.2f, 0.17f, 0.12f}, {x, s.roofHeight + 0.14f, z}, kit::palette::Chrome, 0.03f);
            Box({0.16f, 0.13f, 0.04f}, {x, s.roofHeight + 0.14f, z + 0.06f}, kit::palette::HeadLight, 0.015f);
        }
    }

    void Luggage() {
        float length = s.roofFront - s.roofRear;
        for (float side : {-1.f, 1.f})
            Box({0.06f, 0.1f, length * 0.9f}, {side * (CabinWidth() / 2 - 0.13f), s.roofHeight + 0.038f, RoofMiddle()},
                kit::palette::Chrome, 0.02f);
        Box({0.62f, 0.3f, 0.5f}, {-0.18f, s.roofHeight + 0.15f, RoofMiddle() - length * 0.18f}, Color::Hex(0x8a5a3b),
            0.05f);
        Box({0.5f, 0.24f, 0.42f}, {0.25f, s.roofHeight + 0.12f, RoofMiddle() + length * 0.15f}, Color::Hex(0x2a9d8f),
            0.05f);
        // Rests on the first case, whose top is at 0.3 above the roof, where this one's bottom
        // lies (0.4 less half of 0.2). Moving or resizing that case means moving this one.
        Box({0.36f, 0.2f, 0.3f}, {-0.15f, s.roofHeight + 0.4f, RoofMiddle() - length * 0.15f}, Color::Hex(0xe84a5f),
            0.04f);
    }

    void IceCream() {
        float top = s.roofHeight;
        Mesh cone = MeshKit::Cone(0.34f, 0.8f, Color::Hex(0xd9a25b), 12);
        // The cone stands on its point.
        Add(cone, Pose({0, top + 0.85f, RoofMiddle()}, {180, 0, 0}));
        Add(MeshKit::Cylinder(0.2f, 0.08f, kit::palette::Trim, 10), Pose({0, top - 0.01f, RoofMiddle()}));
        // The scoops and the cherry are placed by their centres and sink into what lies below: the
        // first spans 0.55 to 1.35 above the roof, the second 0.98 to 1.58.
        Add(MeshKit::Sphere(0.4f, Color::Hex(0xf7a8c4), 8), Pose({0, top + 0.95f, RoofMiddle()}));
        Add(MeshKit::Sphere(0.3f, Color::Hex(0xfdf1d8), 8), Pose({0, top + 1.28f, RoofMiddle()}));
        Add(MeshKit::Sphere(0.09f, Color::Hex(0xd8352a), 6), Pose({0.04f, top + 1.6f, RoofMiddle()}));
    }

    void Ladder() {
        float tail = Tail() + 0.25f, front = s.roofFront - 0.1f;
        // Level with the box's top for its whole length, so it passes over the lower cab in front.
        float y = BoxTop() + 0.12f;
        for (float side : {-1.f, 1.f})
            Box({0.07f, 0.08f, front - tail}, {side * 0.34f, y, (tail + front) / 2}, kit::palette::Chrome, 0.02f);
        // A rung every 0.38, kept clear of both ends: a ladder from -2.5 to 1.5 gets ten, from
        // -2.3 to 1.12.
        for (float z = tail + 0.2f; z < front - 0.1f; z += 0.38f)
            Box({0.68f, 0.05f, 0.06f}, {0, y, z}, kit::palette::Chrome);
        // The feet stand where the box is, the front pair behind the cabin, and reach up exactly
        // to the underside of the rails.
        for (float z : {tail + 0.3f, s.cabinRear - 0.4f})
            for (float side : {-1.f, 1.f})
                Box({0.08f, 0.12f, 0.08f}, {side * 0.34f, BoxTop() + 0.02f, z}, kit::palette::Trim);
    }

    void BullBar() {
        // Stands ahead of the nose, so the dressed car is longer than `length` says.
        float z = Nose() + 0.15f, low = s.sillHeight, high = s.noseHeight + 0.05f;
        for (float side : {-1.f, 1.f})
            Box({0.07f, high - low, 0.07f}, {side * 0.45f, (low + high) / 2, z}, kit::palette::Chrome, 0.02f);
        for (float y : {high, (low + high) / 2 + 0.05f})
            Box({s.width * 0.62f, 0.07f, 0.07f}, {0, y, z}, kit::palette::Chrome, 0.02f);
    }

    void SpareWheel() {
        float radius = s.wheelRadius * 0.92f;
        float y = s.sillHeight + 0.21f + radius + 0.03f;
        // Laid along z by a quarter turn about x: it stands out from the back face.
        Add(MeshKit::Cylinder(radius, 0.26f, kit::palette::Rubber, 16), Pose({0, y, Tail() - 0.26f}, {90, 0, 0}));
        // Starts 0.03 behind the tyre's outer face and ends inside the tyre, so the hub shows from
        // the back.
        Add(MeshKit::Cylinder(radius * 0.55f, 0.05f, kit::palette::Hub, 8), Pose({0, y, Tail() - 0.29f}, {90, 0, 0}));
    }

    void RollBar() {
        // `BootTopAt` finds the foot whether the bar lands on the flat or on the slope of the
        // boot.
        float z = s.cabinRear - 0.16f, foot = BootTopAt(z) - 0.04f, top = s.roofHeight + 0.05f;
        float half = CabinWidth() / 2 - 0.06f;
        for (float side : {-1.f, 1.f})
            Box({0.09f, top - foot, 0.09f}, {side * half, (foot + top) / 2, z}, kit::palette::Trim, 0.02f);
        Box({2 * half + 0.09f, 0.09f, 0.09f}, {0, top, z}, kit::palette::Trim, 0.02f);
    }

    void Snorkel() {
        // On the +x side only, beside the windscreen's foot or the start of the bonnet's slope,
        // whichever is farther back.
        float x = s.width / 2 + 0.04f, z = std::min(s.cabinFront, Nose() - s.bonnetRun) - 0.05f;
        float low = s.beltHeight - 0.3f, high = s.roofHeight + 0.12f;
        Box({0.11f, high - low, 0.11f}, {x, (low + high) / 2, z}, kit::palette::Trim, 0.03f);
        Box({0.15f, 0.14f, 0.22f}, {x, high, z + 0.06f}, kit::palette::Trim, 0.03f);
    }

    void SidePipes() {
        // The turn lays the pipes forwards along +z from where they are placed, so they run from
        // 0.1 behind the doors' stretch to 0.1 ahead of it.
        auto [from, to] = Doors();
        for (float side : {-1.f, 1.f}) {
            Add(MeshKit::Cylinder(0.07f, to - from + 0.2f, kit::palette::Chrome, 10),
                Pose({side * (s.width / 2 + 0.06f), s.sillHeight + 0.06f, from - 0.1f}, {90, 0, 0}));
            // And a tail pipe each side of the back, where the flames come out.
            Add(MeshKit::Cylinder(0.075f, 0.32f, kit::palette::Chrome, 10),
                Pose({side * 0.5f, s.sillHeight + 0.02f, Tail() - 0.16f}, {90, 0, 0}));
        }
    }

    void Blower() {
        // The first value keeps the housing, which reaches 0.28 back from its middle, clear of the
        // windscreen even when the flat ahead of it is short. With the cabin's front at 0.3 and
        // the bonnet's slope starting at 0.9, the choice is between 0.65 and 0.55, and 0.65 wins.
        float z = std::max(s.cabinFront + 0.35f, Nose() - s.bonnetRun - 0.35f);
        Box({0.56f, 0.3f, 0.56f}, {0, s.beltHeight + 0.12f, z}, kit::palette::Chrome, 0.05f);
        Box({0.42f, 0.16f, 0.34f}, {0, s.beltHeight + 0.34f, z + 0.04f}, kit::palette::Trim, 0.04f);
    }

    void TowArm() {
        // Points in (z, y), as in `Run`: the arm climbs backwards from behind the cabin to a tip
        // beyond the tail.
        Vec2 foot{s.cabinRear - 0.35f, s.beltHeight + 0.2f}, tip{Tail() - 0.35f, s.roofHeight + 0.3f};
        Box({0.5f, 0.4f, 0.5f}, {0, s.beltHeight + 0.18f, foot.x}, kit::palette::Trim, 0.04f);
        Vec2 along = tip - foot;
        Vec2 middle = (tip + foot) / 2.f;
        // The arm points backwards, so the angle passes a quarter turn: 2 back and 1 up gives
        // about -153 degrees. The box is the same from both ends, so it lies just as it would at
        // 27.
        float pitch = std::atan2(-along.y, along.x) * Degrees;
        Box({0.16f, 0.16f, glm::length(along) + 0.1f}, {0, middle.y, middle.x}, Color::Hex(0xf6c343), 0.03f,
            {pitch, 0, 0});
        // The cable hangs from the arm's tip and its lower end runs into the hook, so their
        // offsets belong together.
        Box({0.04f, 0.55f, 0.04f}, {0, tip.y - 0.3f, tip.x}, kit::palette::Iron);
        Box({0.16f, 0.1f, 0.1f}, {0, tip.y - 0.6f, tip.x}, kit::palette::Iron, 0.03f);
    }

    void Awning(Color color) {
        float back = Tail() + 0.5f, front = s.cabinRear - 0.35f;
        // This x is the side of the cargo box, which is 0.04 wider than the body, so the hatch
        // lies half sunk in its wall.
        float x = s.width / 2 + 0.02f, top = BoxTop() - 0.35f, bottom = s.beltHeight + 0.45f;
        Box({0.04f, top - bottom, front - back}, {x, (top + bottom) / 2, (back + front) / 2}, kit::palette::Trim);
        Box({0.3f, 0.06f, front - back - 0.06f}, {x + 0.14f, bottom, (back + front) / 2}, kit::palette::Chrome);
        // A striped awning tipped down and out over the hatch.
        int strips = 5;
        // The awning overhangs the hatch by 0.15 at both ends: a hatch 2 long gives strips of
        // 0.46. An odd number of strips puts the colour on both outer ones.
        float strip = (front - back + 0.3f) / float(strips);
        for (int i = 0; i < strips; i++)
            Box({0.62f, 0.05f, strip}, {x + 0.28f, top + 0.02f, back - 0.15f + strip * (float(i) + 0.5f)},
                i % 2 ? kit::palette::SignWhite : color, 0, {0, 0, -16});
    }

    // Held by reference, so the shape has to outlive the `Dresser`.
    const kit::CarShape& s;
    Mesh mesh;
};

}  // namespace

Mesh CargoBox(const kit::CarShape& shape, Color color) {
    return Dresser::CargoBoxMesh(shape, color);
}

// The key has to stand for both the shape and the dress: a second car under the same key would
// wear the first one's mesh, with parts placed for another body.
void Wear(SceneObject& body, const kit::CarShape& shape, const Dress& dress, const std::string& key) {
    SharedMesh mesh = kit::MeshCache::Get("player car dress " + key, [&] {
        Dresser d(shape);
        // The colour options are tested for being set, not for their value, so black counts as a
        // choice.
        if (dress.roof) d.Roof(*dress.roof);
        if (dress.stripes) d.Stripes(*dress.stripes);
        if (dress.band) d.Band(*dress.band);
        if (dress.roundel) d.Roundel(*dress.roundel);
        if (dress.longWindows) d.LongWindows();
        if (dress.cargo) d.Cargo(*dress.cargo);
        if (dress.bed) d.Bed();
        if (dress.spoiler) d.Spoiler(*dress.spoiler);
        if (dress.wings) d.Wings(*dress.wings);
        if (dress.roofBox) d.RoofBox(*dress.roofBox);
        if (dress.surfboard) d.Surfboard(*dress.surfboard);
        if (dress.beacon) d.Beacon(*dress.beacon);
        if (dress.roofLights) d.RoofLights();
        if (dress.luggage) d.Luggage();
        if (dress.iceCream) d.IceCream();
        if (dress.ladder) d.Ladder();
        if (dress.bullBar) d.BullBar();
        if (dress.spareWheel) d.SpareWheel();
        if (dress.rollBar) d.RollBar();
        if (dress.snorkel) d.Snorkel();
        if (dress.sidePipes) d.SidePipes();
        if (dress.blower) d.Blower();
        if (dress.towArm) d.TowArm();
        if (dress.awning) d.Awning(*dress.awning);
        // A member isn't moved out by a plain `return`, so without `std::move` the whole mesh
        // would be copied.
        return std::move(d.mesh);
    });
    // A dress with nothing chosen leaves the body without a child or a renderer.
    if (mesh->indices.empty()) return;
    body.AddChild("Dress").Add<MeshRenderer>(mesh, kit::materials::Plain());
}

}  // namespace content::cars
