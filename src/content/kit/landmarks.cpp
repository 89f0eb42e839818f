/*
 * Models the sights of the town from simple solids and puts them in the scene. `BuildLandmark`
 * looks a landmark up in a table and hangs its mesh, cached by name, on a new child; the one
 * without a mesh function goes to `BuildTorchStatue` instead. The mesh functions take no arguments
 * and work at fixed sizes from the ground at y = 0, so place and yaw belong to the object. Fronts
 * face -z, and work repeated on four sides is laid out for the front and turned in quarters. Parts
 * often sink into one another, which hides the joints.
 */
#include "content/kit/landmarks.h"

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <string_view>

#include "content/kit/materials.h"
#include "content/kit/mesh_cache.h"
#include "content/kit/monument.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

using MeshKit::Pose;

namespace kit {
namespace {

constexpr float Pi = 3.14159265f;

void Add(Mesh& mesh, const Mesh& part, const Mat4& at = Mat4(1)) {
    MeshKit::Append(mesh, {part, at});
}

/// A square beam of `thickness` from `a` to `b`.
void Beam(Mesh& mesh, Vec3 a, Vec3 b, float thickness, Color color) {
    const Vec3 along = b - a;
    const float length = glm::length(along);
    // Read from right to left: a unit cube is stretched along z to the beam's length, turned to
    // point from `a` to `b`, then moved to the middle between them. The two ends must differ, or
    // there is no direction to turn to.
    const Mat4 at = glm::translate(Mat4(1), (a + b) / 2.f) * glm::mat4_cast(LookRotation(along, Axis::Up)) *
                    glm::scale(Mat4(1), Vec3(thickness, thickness, length));
    Add(mesh, MeshKit::Box({1, 1, 1}, color), at);
}

/// A four-sided pyramid on y = `base`, `wide` across x and `deep` across z.
void Pyramid(Mesh& mesh, Vec3 base, float wide, float deep, float height, Color color) {
    // A four-sided cone of radius 0.7071 has a base with sides of 1, as 0.7071 times the root of 2
    // is 1. It is turned 45 degrees before it is scaled, so `wide` and `deep` stretch it along its
    // sides and not its diagonals.
    Add(mesh, MeshKit::Cone(0.7071f, 1, color, 4), Pose(base, {}, {wide, height, deep}) * Pose({}, {0, 45, 0}));
}

/// An onion dome whose widest ring is `radius`, standing on `base`, with its spire.
void Onion(Mesh& mesh, Vec3 base, float radius, Color color) {
    // The bulb reaches from 0.25 of the radius below `base` to 1.95 above it, so it sinks into
    // whatever carries it. The cone starts at 1.55, inside the bulb, and the spire at 2.8, inside
    // the cone's tip.
    Add(mesh, MeshKit::Sphere(radius, color, 5), Pose(base + Vec3(0, radius * 0.85f, 0), {}, {1, 1.1f, 1}));
    Add(mesh, MeshKit::Cone(radius * 0.55f, radius * 1.4f, color, 8), Pose(base + Vec3(0, radius * 1.55f, 0)));
    Add(mesh, MeshKit::Cylinder(radius * 0.06f + 0.03f, radius * 0.9f, palette::Gold, 4),
        Pose(base + Vec3(0, radius * 2.8f, 0)));
    Add(mesh, MeshKit::Box({radius * 0.5f, 0.08f, 0.08f}, palette::Gold), Pose(base + Vec3(0, radius * 3.4f, 0)));
}

/// A dark arched opening on a wall facing -z at z = 0: `wide` across, `high` to its crown, its foot on `y`.
void ArchOpening(Mesh& mesh, float x, float y, float wide, float high, float z, Color color) {
    // The straight part stops where the half circle begins: an opening 0.9 wide and 2.6 high is a
    // box of 2.15 under a radius of 0.45. `high` must be more than half of `wide`, or no box is
    // left.
    const float square = high - wide / 2;
    Add(mesh, MeshKit::Box({wide, square, 0.3f}, color), Pose({x, y + square / 2, z}));
    // A whole disc, its lower half lost in the box. The cylinder grows from its foot, so once
    // tipped towards -z it starts 0.15 behind `z` and fills the same depth as the box.
    Add(mesh, MeshKit::Cylinder(wide / 2, 0.3f, color, 10), Pose({x, y + square, z + 0.15f}, {-90, 0, 0}));
}

Mesh PyramidsMesh() {
    Mesh mesh;
    const Color sand = palette::Sandstone, shade = palette::Sandstone.Darker(0.12f);
    Pyramid(mesh, {0, 0, 0}, 20, 20, 14, sand);
    Pyramid(mesh, {-9, 0, 10}, 9, 9, 7, shade);
    Pyramid(mesh, {9, 0, 12}, 7.5f, 7.5f, 5.5f, sand.Lighter(0.05f));
    // The great one's stepped courses show as bands, and its cap shines.
    for (int course = 1; course < 6; course++) {
        // Course 1 lies at y = 2, where the pyramid is 17.14 wide; the added 0.12 lets the band
        // stand 0.06 out on each side.
        const float share = float(course) / 7;
        const float side = 20 * (1 - share) + 0.12f;
        Add(mesh, MeshKit::Box({side, 0.18f, side}, shade), Pose({0, 14 * share, 0}));
    }
    // The cap takes the top seventh, from y = 12, which is why the courses stop at the fifth. The
    // extra 0.1 keeps its faces just outside the sand-coloured ones.
    Pyramid(mesh, {0, 14 * 6.f / 7, 0}, 20.f / 7 + 0.1f, 20.f / 7 + 0.1f, 14.f / 7 + 0.1f, palette::Gold);
    // A low wall round the court.
    Add(mesh, MeshKit::Box({26, 0.8f, 0.8f}, shade), Pose({0, 0.4f, -11.5f}));
    return mesh;
}

Mesh ClockTowerMesh() {
    Mesh mesh;
    const Color stone = Color::Hex(0xdcc795), dark = Color::Hex(0xb39b66), slate = Color::Hex(0x4d5a55);
    Add(mesh, MeshKit::Box({7.6f, 1.2f, 7.6f}, dark), Pose({0, 0.6f, 0}));
    // The shaft runs from 0.6, inside the plinth, to 24.6, where the clock stage begins. The
    // belfry follows at 30.6 and the spire at 34.2, so a change of height here has to be carried
    // up through the rest.
    Add(mesh, MeshKit::Box({6, 24, 6}, stone, 0.05f), Pose({0, 12.6f, 0}));
    // Tall ribs up every face, and the windows between them.
    for (int side = 0; side < 4; side++) {
        // Moves to the front wall first and turns about the tower's axis after, so the same
        // offsets serve all four walls.
        const Mat4 face = Pose({}, {0, 90.f * float(side), 0}) * Pose({0, 0, -3});
        for (float x : {-2.4f, -0.8f, 0.8f, 2.4f})
            Add(mesh, MeshKit::Box({0.35f, 23, 0.3f}, dark), face * Pose({x, 13, -0.1f}));
        for (float y = 4; y < 22; y += 4.5f)
            for (float x : {-1.6f, 0.f, 1.6f})
                Add(mesh, MeshKit::Box({0.7f, 2.4f, 0.2f}, palette::Window.Darker(0.3f)), face * Pose({x, y, -0.05f}));
    }
    // The clock stage, a face on each side.
    Add(mesh, MeshKit::Box({7.2f, 6, 7.2f}, stone, 0.08f), Pose({0, 27.6f, 0}));
    for (int side = 0; side < 4; side++) {
        const Mat4 face = Pose({}, {0, 90.f * float(side), 0}) * Pose({0, 27.6f, -3.6f});
        // Both discs start 0.05 inside the wall. The white one is longer and stands 0.1 further
        // out than the gold, which leaves a gold rim 0.3 wide; the hands lie just in front of the
        // white at -0.25.
        Add(mesh, MeshKit::Cylinder(2.6f, 0.2f, palette::Gold, 16), face * Pose({0, 0, 0.05f}, {-90, 0, 0}));
        Add(mesh, MeshKit::Cylinder(2.3f, 0.3f, palette::SignWhite, 16), face * Pose({0, 0, 0.05f}, {-90, 0, 0}));
        Add(mesh, MeshKit::Box({0.2f, 1.8f, 0.1f}, palette::Checker), face * Pose({0, 0.8f, -0.3f}));
        Add(mesh, MeshKit::Box({1.3f, 0.2f, 0.1f}, palette::Checker), face * Pose({0.55f, 0, -0.3f}, {0, 0, 30}));
    }
    // The belfry, its openings, and the spire with pinnacles at the corners.
    Add(mesh, MeshKit::Box({6.4f, 3.6f, 6.4f}, stone), Pose({0, 32.4f, 0}));
    // `ArchOpening` takes no rotation, so the front's three openings are gathered in a mesh of
    // their own and turned together.
    for (int side = 0; side < 4; side++) {
        Mesh openings;
        for (float x : {-1.5f, 0.f, 1.5f})
            ArchOpening(openings, x, 31, 0.9f, 2.6f, -3.2f, palette::Checker.Lighter(0.1f));
        Add(mesh, openings, Pose({}, {0, 90.f * float(side), 0}));
    }
    Pyramid(mesh, {0, 34.2f, 0}, 7, 7, 9, slate);
    for (float x : {-3.1f, 3.1f})
        for (float z : {-3.1f, 3.1f}) {
            Add(mesh, MeshKit::Cylinder(0.35f, 1.4f, stone, 6), Pose({x, 34.2f, z}));
            Add(mesh, MeshKit::Cone(0.4f, 2.2f, slate, 6), Pose({x, 35.6f, z}));
        }
    Add(mesh, MeshKit::Cylinder(0.12f, 2.2f, palette::Gold, 5), Pose({0, 42.4f, 0}));
    return mesh;
}

Mesh TieredGateMesh() {
    Mesh mesh;
    const Color stone = Color::Hex(0xbdb6a8), red = Color::Hex(0xb23a2e), tiles = Color::Hex(0x4a5058),
                jade = Color::Hex(0x2a9d8f);
    Add(mesh, MeshKit::Box({16, 6, 7}, stone, 0.1f), Pose({0, 3, 0}));
    // The courses of the stone base, and its arch.
    for (float y : {1.5f, 3.f, 4.5f})
        Add(mesh, MeshKit::Box({16.1f, 0.12f, 7.1f}, stone.Darker(0.1f)), Pose({0, y, 0}));
    ArchOpening(mesh, 0, 0, 4, 4.6f, -3.45f, palette::Checker.Lighter(0.15f));
    // One roof for both storeys, with `y` at its eaves: the slope rises 2.4 from there and the
    // ridge beam sits at its top. `wide` and `deep` are the eaves' full spans, by the same turn
    // and scale as in `Pyramid`.
    auto roof = [&](float y, float wide, float deep) {
        Add(mesh, Shapes::Frustum(0.7071f, 0.25f, 1, tiles, 4),
            Pose({0, y, 0}, {}, {wide, 2.4f, deep}) * Pose({}, {0, 45, 0}));
        Add(mesh, MeshKit::Box({wide * 0.42f, 0.45f, 0.5f}, tiles.Darker(0.2f)), Pose({0, y + 2.5f, 0}));
        Add(mesh, MeshKit::Box({wide * 0.75f, 0.5f, deep * 0.75f}, jade), Pose({0, y - 0.2f, 0}));
        // The corners lift.
        for (float x : {-1.f, 1.f})
            for (float z : {-1.f, 1.f})
                Add(mesh, MeshKit::Cone(0.35f, 1.1f, tiles, 5),
                    Pose({x * wide * 0.5f, y - 0.1f, z * deep * 0.5f}, {0, 0, -x * 35}) * Pose({}, {z * 30, 0, 0}));
    };
    // The pavilion: red pillars and walls on the base.
    for (float x = -6; x <= 6.01f; x += 3)
        for (float z : {-2.4f, 2.4f}) Add(mesh, MeshKit::Cylinder(0.3f, 3.6f, red, 8), Pose({x, 6, z}));
    Add(mesh, MeshKit::Box({11.5f, 3.2f, 4}, red.Darker(0.15f)), Pose({0, 7.6f, 0}));
    // The pillars stand from 6 to 9.6, so the eaves lie right on their tops.
    roof(9.6f, 18, 9);
    // The upper storey runs from 10.6 to 13. Its foot is inside the lower roof, which ends at 12,
    // and its top just enters the roof above at 12.9.
    Add(mesh, MeshKit::Box({9, 2.4f, 3.6f}, red), Pose({0, 11.8f, 0}));
    roof(12.9f, 14, 7);
    return mesh;
}

Mesh IronTowerMesh() {
    Mesh mesh;
    const Color iron = Color::Hex(0x7a6a55), light = Color::Hex(0x9a8870);
    // Four legs splay out from the first platform; braces cross between them.
    const float foot = 6.5f, waist = 3.2f, neck = 1.4f;
    for (float x : {-1.f, 1.f})
        for (float z : {-1.f, 1.f}) {
            // The two beams of a leg share their point at height 13. The lower one draws in from
            // 6.5 to 3.2 and the upper from 3.2 to 1.4, which gives the tower its bend.
            Beam(mesh, {x * foot, 0, z * foot}, {x * waist, 13, z * waist}, 1.1f, iron);
            Beam(mesh, {x * waist, 13, z * waist}, {x * neck, 27, z * neck}, 0.7f, iron);
            Add(mesh, MeshKit::Box({1.8f, 0.6f, 1.8f}, light), Pose({x * foot, 0.3f, z * foot}));
        }
    for (int side = 0; side < 4; side++) {
        const Mat4 face = Pose({}, {0, 90.f * float(side), 0});
        auto brace = [&](Vec3 a, Vec3 b, float t) {
            // The ends are turned to the side in hand before the beam is made, as `Beam` works
            // from two points and takes no transform.
            const Vec3 pa = Vec3(face * Vec4(a, 1)), pb = Vec3(face * Vec4(b, 1));
            Beam(mesh, pa, pb, t, light);
        };
        brace({-foot * 0.8f, 2.5f, -foot * 0.8f}, {foot * 0.8f, 2.5f, -foot * 0.8f}, 0.35f);
        // This brace and the next swap left and right on the way up, so they cross in the middle
        // of the face; the thinner pair does the same above the platform.
        brace({-foot * 0.75f, 3, -foot * 0.75f}, {waist * 1.05f, 12.5f, -waist * 1.05f}, 0.3f);
        brace({foot * 0.75f, 3, -foot * 0.75f}, {-waist * 1.05f, 12.5f, -waist * 1.05f}, 0.3f);
        brace({-waist * 0.9f, 14.5f, -waist * 0.9f}, {neck * 1.1f, 25.5f, -neck * 1.1f}, 0.22f);
        brace({waist * 0.9f, 14.5f, -waist * 0.9f}, {-neck * 1.1f, 25.5f, -neck * 1.1f}, 0.22f);
    }
    Add(mesh, MeshKit::Box({9.4f, 1, 9.4f}, light), Pose({0, 13, 0}));
    Add(mesh, MeshKit::Box({4.2f, 0.7f, 4.2f}, light), Pose({0, 27, 0}));
    // Turned 45 degrees to bring its flat sides in line with the platforms. It ends at 43.3,
    // inside the cabin that starts at 43.
    Add(mesh, Shapes::Frustum(1.9f, 0.45f, 16, iron, 4), Pose({0, 27.3f, 0}, {0, 45, 0}));
    Add(mesh, MeshKit::Box({1.5f, 1.2f, 1.5f}, light), Pose({0, 43.6f, 0}));
    Add(mesh, MeshKit::Cylinder(0.12f, 4, iron, 5), Pose({0, 44, 0}));
    return mesh;
}

Mesh SailHallMesh() {
    Mesh mesh;
    const Color podium = Color::Hex(0xe0c69a), white = Color::Hex(0xf7f6f0), cream = Color::Hex(0xe9e4d4);
    Add(mesh, MeshKit::Box({26, 3, 15}, podium, 0.08f), Pose({0, 1.5f, 0}));
    // Each step is a block standing on the ground, not a slab: 3 high against the podium, then
    // 2.25, 1.5 and 0.75 going outwards, so nothing shows beneath them.
    for (int step = 0; step < 4; step++)
        Add(mesh, MeshKit::Box({14, 0.75f * float(4 - step), 0.7f}, podium.Lighter(0.06f)),
            Pose({0, 0.375f * float(4 - step), -7.5f - 0.35f - 0.7f * float(step)}));
    // Two groups of shells, each leaning along the hall and facing the harbour.
    struct Shell {
        // `height` is measured from the podium's top before the tilt, `wide` is the full width,
        // and `lean` is in degrees towards +x.
        float x, z, height, wide, lean;
    };
    // At least one entry has to name `Shell`: from bare braces alone the loop could not deduce a
    // type.
    for (auto [x, z, height, wide, lean] : {Shell{-9, 0, 8, 6, 24},
                                            {-4.5f, 0.5f, 10, 6.5f, 20},
                                            {0.5f, 1, 11.5f, 7, 16},
                                            Shell{5.5f, -3, 6.5f, 4.5f, 22},
                                            {8.5f, -2.8f, 7.5f, 5, 16}}) {
        // Each shell: the top half of a tall, narrow ellipsoid, its foot sunk in the podium, leaning along the hall.
        Add(mesh, MeshKit::Sphere(1, white, 6, false),
            Pose({x, 3, z}, {0, 0, -lean}, {wide / 2, height, wide * 0.45f}));
        Add(mesh, MeshKit::Sphere(1, cream, 5, false),
            Pose({x + 0.5f, 3, z - 0.3f}, {0, 0, -lean}, {wide * 0.42f, height * 0.85f, wide * 0.4f}));
    }
    Add(mesh, MeshKit::Box({17, 1.4f, 4}, palette::Window.Darker(0.2f)), Pose({0, 3.6f, 0}));
    return mesh;
}

Mesh OnionDomesMesh() {
    Mesh mesh;
    const Color red = Color::Hex(0xb93a32), white = palette::SignWhite, ochre = Color::Hex(0xe0b14a);
    Add(mesh, MeshKit::Box({13, 8, 11}, red, 0.08f), Pose({0, 4, 0}));
    for (float y : {2.6f, 5.4f, 7.8f}) Add(mesh, MeshKit::Box({13.2f, 0.3f, 11.2f}, white), Pose({0, y, 0}));
    for (float x : {-4.5f, -1.5f, 1.5f, 4.5f}) ArchOpening(mesh, x, 0.5f, 1.3f, 2.2f, -5.45f, Color::Hex(0x5d3a2a));
    // The golden middle dome on its tall drum; four smaller ones round it in bright paints.
    Add(mesh, MeshKit::Cylinder(2.3f, 9, ochre, 10), Pose({0, 8, 0}));
    Add(mesh, MeshKit::Cylinder(2.6f, 0.4f, white, 10), Pose({0, 14, 0}));
    // The drum starts on the block's top at 8 and is 9 tall, hence 17.
    Onion(mesh, {0, 17, 0}, 2.6f, palette::Gold);
    constexpr Color Paints[] = {Color::Hex(0x2a9d8f), Color::Hex(0x3f6fb0), Color::Hex(0x5aa64f), Color::Hex(0xe84a5f)};
    int i = 0;
    for (float x : {-4.2f, 4.2f})
        for (float z : {-3.5f, 3.5f}) {
            // The towers alternate as z does: those at the front are white and 5 tall, those
            // behind ochre and 6.5, with their domes starting at 13 and 14.5.
            const float tall = 5 + float(i % 2) * 1.5f;
            Add(mesh, MeshKit::Cylinder(1.3f, tall, i % 2 ? ochre : white, 8), Pose({x, 8, z}));
            // The index moves on here, after its last use, so a tower's height, drum and dome
            // share one number. There is a paint for each of the four corners.
            Onion(mesh, {x, 8 + tall, z}, 1.5f, Paints[i++]);
        }
    return mesh;
}

Mesh HillsideLettersMesh() {
    Mesh mesh;
    // The hill: an ellipsoid half sunk, 14 m each way across its front, 12 m high, its middle 12 m back.
    constexpr float HalfWide = 14, High = 12, Deep = 16, Back = 12;
    // `across` below solves this same ellipsoid, so both must use the same constants for the
    // letters to stay on the slope.
    Add(mesh, MeshKit::Sphere(1, Color::Hex(0xd2b47e), 6, false), Pose({0, 0, Back}, {}, {HalfWide, High, Deep}));
    Add(mesh, MeshKit::Sphere(1, Color::Hex(0x8f9a5a), 4, false), Pose({-8, 2, Back + 5}, {0, 20, 0}, {6, 6, 6}));
    Add(mesh, MeshKit::Sphere(1, Color::Hex(0x8f9a5a), 4, false), Pose({9, 1, Back + 3}, {0, 40, 0}, {5, 5, 5}));
    // Each letter five rows of three cells, top row first.
    static const std::map<char, std::array<const char*, 5>> font = {
        {'F', {"###", "#..", "##.", "#..", "#.."}}, {'A', {".#.", "#.#", "###", "#.#", "#.#"}},
        {'R', {"##.", "#.#", "##.", "#.#", "#.#"}}, {'E', {"###", "#..", "##.", "#..", "###"}},
        {'L', {"#..", "#..", "#..", "#..", "###"}}, {'O', {"###", "#.#", "#.#", "#.#", "###"}},
        {'P', {"##.", "#.#", "##.", "#..", "#.."}},
    };
    constexpr float Cell = 0.8f, Step = 3.1f, Foot = 3;
    // Each letter used here needs its rows in `font`, since `at` throws for one that is missing.
    const std::string_view word = "FARELOOP";
    const Mesh cell = MeshKit::Box({Cell, Cell, 0.3f}, palette::SignWhite);
    const Mesh post = MeshKit::Box({0.12f, 2.4f, 0.12f}, palette::Iron.Lighter(0.3f));
    for (std::size_t l = 0; l < word.size(); l++) {
        // Centres the word on x = 0: eight letters run from -10.85 to 10.85. A step of 3.1 leaves
        // 0.7 between letters 2.4 wide.
        const float x = -Step * float(word.size() - 1) / 2 + Step * float(l);
        // Where the slope stands `Foot` high across from this letter.
        const float across = 1 - (x / HalfWide) * (x / HalfWide) - (Foot / High) * (Foot / High);
        // Takes the front of the two points where the ellipsoid has this height. The middle
        // letters come to about z = -3.1 and the outer ones to 3.0, so the word bends with the
        // hill. The `max` keeps the root from a negative number when x lies beyond the slope.
        const float z = Back - Deep * std::sqrt(std::max(across, 0.f)) + 0.3f;
        const auto& rows = font.at(word[l]);
        // Row 0 is the top, centred at y = 6.6, and row 4 the bottom at 3.4; column 1 falls on the
        // letter's own x.
        for (int row = 0; row < 5; row++)
            for (int column = 0; column < 3; column++)
                if (rows[std::size_t(row)][column] == '#')
                    Add(mesh, cell,
                        Pose({x + Cell * float(column - 1), Foot + Cell * (4.5f - float(row)), z}, {-8, 0, 0}));
        // A post under each outer column, from 1.2 to 3.6: its foot goes down towards the slope
        // and its head ends behind the lowest row.
        for (float dx : {-Cell, Cell}) Add(mesh, post, Pose({x + dx, Foot - 0.6f, z + 0.35f}));
    }
    return mesh;
}

Mesh HilltopStatueMesh() {
    Mesh mesh;
    const Color grass = Color::Hex(0x5aa64f), rock = Color::Hex(0x9a8f7a), stone = Color::Hex(0xe8e4da);
    Add(mesh, MeshKit::Sphere(1, grass, 6, false), Pose({0, 0, 6}, {}, {13, 13, 14}));
    Add(mesh, MeshKit::Sphere(1, rock, 4, false), Pose({-4, 6, -2}, {0, 30, 0}, {4, 5, 4}));
    Add(mesh, MeshKit::Sphere(1, grass.Darker(0.15f), 4, false), Pose({6, 4, 0}, {0, 10, 0}, {5, 5, 5}));
    // A little below the crest at 13. The plinth reaches down to 12.2, so its corners stay buried
    // where the hill falls away.
    const float top = 12.6f;
    Add(mesh, MeshKit::Box({3.2f, 4, 3.2f}, stone.Darker(0.08f), 0.1f), Pose({0, top + 1.6f, 5}));
    // The plinth's top; the figure's parts are measured from here, so it moves as one.
    const float feet = top + 3.6f;
    Add(mesh, Shapes::Frustum(1.3f, 0.9f, 6, stone, 10), Pose({0, feet, 5}));
    Add(mesh, MeshKit::Box({1.8f, 1.4f, 1.1f}, stone, 0.3f), Pose({0, feet + 6.3f, 5}));
    // The arms spread wide across the sky.
    Add(mesh, MeshKit::Box({10, 0.8f, 0.8f}, stone, 0.2f), Pose({0, feet + 6.5f, 5}));
    for (float x : {-5.f, 5.f}) Add(mesh, MeshKit::Box({1.2f, 1.1f, 0.9f}, stone, 0.3f), Pose({x, feet + 6.3f, 5}));
    Add(mesh, MeshKit::Sphere(0.7f, stone, 5), Pose({0, feet + 7.7f, 5}));
    return mesh;
}

Mesh DomedMausoleumMesh() {
    Mesh mesh;
    const Color marble = palette::Marble, shade = marble.Darker(0.1f), inlay = Color::Hex(0x9a8f7a);
    Add(mesh, MeshKit::Box({26, 1.6f, 22}, shade, 0.05f), Pose({0, 0.8f, 0}));
    Add(mesh, MeshKit::Box({13, 10, 13}, marble, 0.4f), Pose({0, 6.6f, 0}));
    // A great arch in each face, smaller ones either side.
    for (int side = 0; side < 4; side++) {
        // As on the clock tower's belfry, the front's arches are collected first and then turned
        // to each side.
        const Mat4 face = Pose({}, {0, 90.f * float(side), 0});
        Mesh arches;
        ArchOpening(arches, 0, 2.2f, 4, 7, -6.55f, inlay);
        for (float x : {-4.4f, 4.4f})
            for (float y : {2.2f, 6.6f}) ArchOpening(arches, x, y, 1.6f, 3, -6.55f, inlay);
        Add(mesh, arches, face);
    }
    Add(mesh, MeshKit::Cylinder(4.4f, 2, marble, 12), Pose({0, 11.6f, 0}));
    // The dome reaches down to 9.85, well inside the block. Where it passes the roof at 11.6 it is
    // about 3.6 in radius, so the drum of 4.4 hides its narrowing underside.
    Add(mesh, MeshKit::Sphere(5, marble, 6), Pose({0, 15.6f, 0}, {}, {1, 1.15f, 1}));
    Add(mesh, MeshKit::Cone(1.2f, 2.5f, marble, 8), Pose({0, 20.8f, 0}));
    Add(mesh, MeshKit::Cylinder(0.12f, 2.2f, palette::Gold, 5), Pose({0, 22.8f, 0}));
    for (float x : {-4.6f, 4.6f})
        for (float z : {-4.6f, 4.6f}) {
            Add(mesh, MeshKit::Cylinder(1.1f, 1.8f, marble, 8), Pose({x, 11.6f, z}));
            Add(mesh, MeshKit::Sphere(1.2f, marble, 4), Pose({x, 13.5f, z}));
        }
    // Minarets at the platform's corners, each with its balconies and a little dome.
    for (float x : {-11.5f, 11.5f})
        for (float z : {-9.5f, 9.5f}) {
            // The shaft ends at 16.6, within the little dome centred at 17.
            Add(mesh, Shapes::Frustum(0.8f, 0.6f, 15, marble, 10), Pose({x, 1.6f, z}));
            for (float y : {6.f, 11.f, 16.f}) Add(mesh, MeshKit::Cylinder(1.0f, 0.35f, shade, 10), Pose({x, y, z}));
            Add(mesh, MeshKit::Sphere(0.8f, marble, 4), Pose({x, 17, z}));
        }
    return mesh;
}

Mesh ArchedArenaMesh() {
    Mesh mesh;
    const Color travertine = Color::Hex(0xdcc9a3), dark = Color::Hex(0x6b5a45), sand = Color::Hex(0xe6cf9a);
    constexpr float A = 12.5f, B = 9.5f, Tier = 4.4f;
    constexpr int Segments = 24;
    Add(mesh, MeshKit::Cylinder(1, 0.4f, sand, 24), Pose({0, 0, 0}, {}, {A - 1.5f, 1, B - 1.5f}));
    for (int s = 0; s < Segments; s++) {
        // The half step puts each piece's middle between the divisions, the first at 7.5 degrees.
        // Angles start from +z and turn towards +x.
        const float angle = 2 * Pi * (float(s) + 0.5f) / Segments;
        const Vec3 at{A * std::sin(angle), 0, B * std::cos(angle)};
        // The wall's face follows the oval: its outward normal, as a yaw.
        const float yaw = glm::degrees(std::atan2(std::sin(angle) / A, std::cos(angle) / B)) + 180;
        // An even share of the oval's approximate girth: about 69.8 over 24 pieces is 2.91, and
        // the 0.35 more makes neighbours overlap, closing the gaps on the curve.
        const float wide = 2 * Pi * std::sqrt((A * A + B * B) / 2) / Segments + 0.35f;
        // The top tier has fallen away on the far left.
        const bool broken = s >= 15 && s <= 20;
        const int tiers = broken ? 2 : 3;
        // Whole pieces stand 14 high. Broken ones keep two tiers and alternate between 8.8 and
        // 10.3, which makes the edge ragged.
        const float height = Tier * float(tiers) + (broken ? float(s % 2) * 1.5f : 0.8f);
        const Mat4 face = Pose(at, {0, yaw, 0});
        Add(mesh, MeshKit::Box({wide, height, 1.6f}, travertine), face * Pose({0, height / 2, 0}));
        for (int tier = 0; tier < tiers; tier++) {
            Mesh arch;
            // The arch reaches 0.1 out of the wall's face, so the dark shape shows without a hole
            // being cut.
            ArchOpening(arch, 0, Tier * float(tier) + 0.6f, wide * 0.55f, Tier - 1.2f, -0.75f, dark);
            Add(mesh, arch, face);
            Add(mesh, MeshKit::Box({wide + 0.05f, 0.35f, 1.8f}, travertine.Darker(0.1f)),
                face * Pose({0, Tier * float(tier + 1) - 0.2f, 0}));
        }
    }
    return mesh;
}

/// Each landmark's name, size and merged model, in the order of `Landmark`; the torch statue is built in parts.
struct Entry {
    // Names the scene object and, for those with a mesh, forms part of the cache key, so no two
    // entries may share one.
    const char* name;
    LandmarkSize size;
    // Null sends `BuildLandmark` to the statue that is built in parts.
    Mesh (*mesh)();
};
constexpr Entry Entries[] = {
    {"Torch statue", {8.5f, 24}, nullptr},          {"Pyramids", {12, 15.5f}, PyramidsMesh},
    {"Clock tower", {3.8f, 44}, ClockTowerMesh},    {"Tiered gate", {5.5f, 16}, TieredGateMesh},
    {"Iron tower", {7.5f, 48}, IronTowerMesh},      {"Sail hall", {10.5f, 14}, SailHallMesh},
    {"Onion domes", {6.5f, 30}, OnionDomesMesh},    {"Hillside letters", {4.5f, 13}, HillsideLettersMesh},
    {"Hilltop statue", {8, 27}, HilltopStatueMesh}, {"Domed mausoleum", {11.5f, 23}, DomedMausoleumMesh},
    {"Arched arena", {10, 14}, ArchedArenaMesh},
};
// Catches a missing or surplus row as long as `ArchedArena` is the last enumerator. It can't see
// two rows swapped, which would give each landmark the other's size and model.
static_assert(std::size(Entries) == std::size_t(Landmark::ArchedArena) + 1);

const Entry& EntryOf(Landmark landmark) {
    return Entries[std::size_t(landmark)];
}

}  // namespace

LandmarkSize SizeOf(Landmark landmark) {
    return EntryOf(landmark).size;
}

SceneObject& BuildLandmark(SceneObject& parent, Landmark landmark, Vec3 position, float yaw) {
    const Entry& entry = EntryOf(landmark);
    if (!entry.mesh) return BuildTorchStatue(parent, entry.name, position, yaw);
    SceneObject& built = parent.AddChild(entry.name, position);
    built.SetLocalEulerAngles({0, yaw, 0});
    // A second landmark of the same kind asks for the same key, so a mesh function must give the
    // same result at each call and not depend on where the landmark stands.
    built.Add<MeshRenderer>(MeshCache::Get(std::string("landmark ") + entry.name, entry.mesh), materials::Plain(),
                            true);
    return built;
}

}  // namespace kit
