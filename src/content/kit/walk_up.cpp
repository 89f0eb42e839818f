#include "content/kit/walk_up.h"

#include <fmt/format.h>

#include <cmath>

#include "content/kit/awning.h"
#include "content/kit/house_meshes.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/scene_object.h"

using MeshKit::Pose;

namespace kit {
namespace {

constexpr float Pi = 3.14159265f;

struct Look {
    Color wall, trim, cornice;
    bool shop, fireEscape, waterTower;
    Color awning;
};

Look LookOf(int style) {
    constexpr Color Walls[] = {palette::Brick,     palette::Brownstone, palette::Slate,
                               palette::BrickDark, palette::Limestone,  palette::Brick};
    Look look;
    look.wall = Walls[style % 6];
    bool pale = look.wall == palette::Limestone;
    look.trim = pale ? palette::Brick : palette::Limestone;
    look.cornice = style % 3 == 1 ? palette::Iron.Lighter(0.15f) : (pale ? palette::Slate : palette::Stone);
    look.shop = style % 2 == 0;
    look.fireEscape = style % 4 != 1;
    look.waterTower = style % 3 != 2;
    look.awning = palette::Awnings[(style * 3) % 5];
    return look;
}

constexpr float WindowWide = 1.1f, WindowHigh = 1.6f;

/// The boxes that each window of a house is put together from, made once for the house: the frame and the glass, lit
/// or not, and the sill and the lintel in the house's trim.
struct WindowParts {
    explicit WindowParts(const Look& look)
        : frame(MeshKit::Box({WindowWide + 0.24f, WindowHigh + 0.24f, 0.1f}, palette::WindowFrame)),
          glass(MeshKit::Box({WindowWide, WindowHigh, 0.12f}, palette::Window)),
          litGlass(MeshKit::Box({WindowWide, WindowHigh, 0.12f}, palette::WindowLit)),
          sill(MeshKit::Box({WindowWide + 0.5f, 0.12f, 0.32f}, look.trim)),
          lintel(MeshKit::Box({WindowWide + 0.4f, 0.2f, 0.22f}, look.trim)) {}

    Mesh frame, glass, litGlass, sill, lintel;
};

/// One window on a wall whose outside faces -z at z = 0: a frame proud of the wall, the glass set back in it, a
/// sill and a lintel. The frame and the glass lie within a texel of the shadow map of the wall and go into `panes`,
/// which throws no shadow.
void AddWindow(Mesh& mesh, Mesh& panes, const Mat4& face, Vec2 at, const WindowParts& parts, bool lit) {
    constexpr float H = WindowHigh;
    // The frame is a board behind the glass, so that a window costs few faces.
    MeshKit::Append(panes, {parts.frame, face * Pose({at.x, at.y, -0.02f})});
    MeshKit::Append(panes, {lit ? parts.litGlass : parts.glass, face * Pose({at.x, at.y, -0.04f})});
    MeshKit::Append(mesh, {parts.sill, face * Pose({at.x, at.y - H / 2 - 0.16f, -0.04f})});
    MeshKit::Append(mesh, {parts.lintel, face * Pose({at.x, at.y + H / 2 + 0.2f, 0})});
}

/// Rows of windows on a wall `wide` across, from floor `first` up.
void AddWindows(Mesh& mesh, Mesh& panes, const Mat4& face, float wide, int floors, int first, const WindowParts& parts,
                int seed) {
    int columns = std::max(1, int((wide - 0.6f) / 2.3f));
    float spacing = (wide - 0.6f) / float(columns);
    for (int floor = first; floor < floors; floor++)
        for (int column = 0; column < columns; column++) {
            float x = -wide / 2 + 0.3f + spacing * (float(column) + 0.5f);
            bool lit = ((floor * 7 + column * 3 + seed) % 5) == 0;
            AddWindow(mesh, panes, face, {x, StoreyHeight * float(floor) + 1.55f}, parts, lit);
        }
}

void AddShopFront(Mesh& mesh, float width, const Look& look, int style) {
    Color frame = look.awning.Darker(0.45f);
    MeshKit::Append(mesh, {MeshKit::Box({width - 0.4f, 2.97f, 0.3f}, frame, 0.03f), Pose({0, 1.465f, -0.05f})});
    float glassWide = (width - 2.6f) / 2;
    for (float side : {-1.f, 1.f})
        MeshKit::Append(mesh, {MeshKit::Box({glassWide, 1.8f, 0.34f}, palette::WindowLit),
                               Pose({side * (0.75f + glassWide / 2), 1.3f, -0.05f})});
    MeshKit::Append(mesh, {MeshKit::Box({1.1f, 2.19f, 0.36f}, palette::Door), Pose({0, 1.105f, -0.05f})});
    MeshKit::Append(mesh, {MeshKit::Box({0.7f, 1.0f, 0.38f}, palette::WindowLit), Pose({0, 1.5f, -0.05f})});
    // The sign board over the shop: cab yellow on some streets, the awning's colour on others.
    Color sign = style % 4 == 0 ? palette::CabYellow : look.awning;
    MeshKit::Append(mesh, {MeshKit::Box({width - 1.2f, 0.55f, 0.4f}, sign, 0.05f), Pose({0, 2.45f, -0.05f})});
    AddAwning(mesh, 0, width - 1.6f, 3.05f, look.awning);
}

void AddStoop(Mesh& mesh, float x, const Look& look) {
    // The front door a few steps up, with its frame and a light over it.
    for (int step = 0; step < 4; step++) {
        float h = 0.22f * float(step + 1);
        float out = 1.6f - 0.38f * float(step);
        MeshKit::Append(mesh, {MeshKit::Box({1.9f, h + 0.02f, out}, palette::Stone, 0.02f),
                               Pose({x, h / 2 - 0.01f, -out / 2 + 0.02f})});
    }
    MeshKit::Append(mesh, {Shapes::Frame({1.6f, 2.7f}, 0.2f, 0.24f, look.trim), Pose({x, 0.88f + 1.25f, 0})});
    MeshKit::Append(mesh, {MeshKit::Box({1.26f, 2.3f, 0.12f}, palette::Door), Pose({x, 0.88f + 1.15f, 0})});
    // Iron handrails up either side of the steps, each on two posts.
    for (float side : {-1.f, 1.f}) {
        MeshKit::Append(mesh, {MeshKit::Box({0.07f, 0.07f, 1.75f}, palette::FireEscape),
                               Pose({x + side * 0.98f, 1.45f, -0.8f}, {-22, 0, 0})});
        for (auto [z, foot] : {std::pair{-1.45f, 0.22f}, {-0.35f, 0.88f}}) {
            float top = 1.45f + (z + 0.8f) * 0.404f;
            MeshKit::Append(mesh, {MeshKit::Box({0.06f, top - foot, 0.06f}, palette::FireEscape),
                                   Pose({x + side * 0.98f, (top + foot) / 2, z})});
        }
    }
}

/// The iron fire escape: a balcony on every floor above the first, railings, and a stair down to the one below.
void AddFireEscape(Mesh& mesh, float x, int floors) {
    constexpr float Wide = 3.2f, Deep = 1.1f;
    const Color iron = palette::FireEscape;
    Mesh post = MeshKit::Box({0.05f, 0.9f, 0.05f}, iron);
    Mesh rail = MeshKit::Box({Wide, 0.06f, 0.06f}, iron);
    Mesh sideRail = MeshKit::Box({0.06f, 0.06f, Deep}, iron);
    for (int floor = 1; floor < floors; floor++) {
        float y = StoreyHeight * float(floor) + 0.05f;
        MeshKit::Append(mesh, {MeshKit::Box({Wide, 0.08f, Deep}, iron), Pose({x, y, -Deep / 2 - 0.02f})});
        MeshKit::Append(mesh, {rail, Pose({x, y + 0.95f, -Deep})});
        MeshKit::Append(mesh, {rail, Pose({x, y + 0.5f, -Deep})});
        for (float side : {-1.f, 1.f})
            MeshKit::Append(mesh, {sideRail, Pose({x + side * Wide / 2, y + 0.95f, -Deep / 2})});
        for (int i = 0; i <= 2; i++)
            MeshKit::Append(mesh, {post, Pose({x - Wide / 2 + Wide * float(i) / 2, y + 0.5f, -Deep})});
        // The stair runs down across the balcony to the floor below; the lowest hangs as a ladder.
        float drop = floor > 1 ? StoreyHeight : 1.8f;
        float run = Wide * 0.7f;
        float length = std::sqrt(run * run + drop * drop);
        float angle = std::atan2(drop, run) * 180 / Pi;
        for (float z : {-0.3f, -0.75f})
            MeshKit::Append(
                mesh, {MeshKit::Box({length, 0.08f, 0.05f}, iron), Pose({x + 0.1f, y - drop / 2, z}, {0, 0, -angle})});
    }
}

void AddWaterTower(Mesh& mesh, Vec3 at) {
    const Color wood = palette::TowerWood, iron = palette::FireEscape;
    for (float x : {-0.85f, 0.85f})
        for (float z : {-0.85f, 0.85f})
            MeshKit::Append(mesh, {MeshKit::Box({0.16f, 2.0f, 0.16f}, iron), Pose(at + Vec3(x, 1.0f, z))});
    MeshKit::Append(mesh, {MeshKit::Box({2.5f, 0.14f, 2.5f}, iron, 0.02f), Pose(at + Vec3(0, 2.07f, 0))});
    MeshKit::Append(mesh, {MeshKit::Cylinder(1.15f, 2.4f, wood, 10), Pose(at + Vec3(0, 2.14f, 0))});
    for (float y : {2.6f, 3.5f, 4.2f})
        MeshKit::Append(mesh, {MeshKit::Cylinder(1.19f, 0.1f, iron, 10), Pose(at + Vec3(0, y, 0))});
    MeshKit::Append(mesh, {MeshKit::Cone(1.35f, 1.1f, wood.Darker(0.25f), 10), Pose(at + Vec3(0, 4.5f, 0))});
    MeshKit::Append(mesh, {MeshKit::Sphere(0.14f, iron, 3, false), Pose(at + Vec3(0, 5.62f, 0))});
}

/// The house, added to `mesh`, its windows' panes apart in `panes`.
void WalkUpMesh(const WalkUpOptions& options, Mesh& mesh, Mesh& panes) {
    const Look look = LookOf(options.style);
    const float width = options.width, depth = options.depth;
    const int floors = std::max(1, options.floors);
    const float height = StoreyHeight * float(floors) + 0.6f;
    const WindowParts windows(look);
    MeshKit::Append(mesh, {MeshKit::Box({width, height, depth}, look.wall, 0.05f), Pose({0, height / 2, depth / 2})});
    // A band of stone between the ground floor and the ones above.
    MeshKit::Append(mesh, {MeshKit::Box({width + 0.16f, 0.25f, depth + 0.16f}, look.trim, 0.03f),
                           Pose({0, StoreyHeight + 0.02f, depth / 2})});
    // The cornice, its brackets, and the roof within the parapet.
    MeshKit::Append(mesh, {MeshKit::Box({width + 0.6f, 0.45f, depth + 0.6f}, look.cornice, 0.06f),
                           Pose({0, height - 0.32f, depth / 2})});
    for (float x = -width / 2 + 0.4f; x < width / 2 - 0.2f; x += 1.4f)
        MeshKit::Append(
            mesh, {MeshKit::Box({0.2f, 0.3f, 0.3f}, look.cornice.Darker(0.15f)), Pose({x, height - 0.68f, -0.12f})});
    MeshKit::Append(
        mesh, {MeshKit::Box({width - 0.5f, 0.1f, depth - 0.5f}, palette::Roof), Pose({0, height + 0.03f, depth / 2})});

    const Mat4 front(1);
    int first = 1;
    if (look.shop) {
        AddShopFront(mesh, width, look, options.style);
    } else {
        float door = -width / 2 + 1.6f;
        AddStoop(mesh, door, look);
        // Ground floor windows beside the stoop.
        AddWindows(mesh, panes, Pose({door / 2 + width / 4 + 0.8f, 0, 0}), width - 3.2f, 1, 0, windows, options.style);
    }
    AddWindows(mesh, panes, front, width, floors, first, windows, options.style);
    // The side walls are party walls, blank where the neighbours stand close.
    if (look.fireEscape && floors > 1) AddFireEscape(mesh, width * 0.18f, floors);

    // On the roof: a water tower or a chimney and a stair hut, and a box of machinery.
    if (look.waterTower)
        AddWaterTower(mesh, {-width * 0.2f, height + 0.08f, depth * 0.6f});
    else
        MeshKit::Append(mesh, {MeshKit::Box({2.2f, 2.2f, 2.4f}, look.wall.Darker(0.1f), 0.05f),
                               Pose({-width * 0.2f, height + 1.1f, depth * 0.6f})});
    MeshKit::Append(mesh, {MeshKit::Box({1.4f, 0.8f, 1.0f}, palette::SlateLight, 0.05f),
                           Pose({width * 0.25f, height + 0.45f, depth * 0.35f})});
    MeshKit::Append(mesh, {MeshKit::Box({0.7f, 1.6f, 0.7f}, palette::BrickDark, 0.03f),
                           Pose({width * 0.3f, height + 0.8f, depth * 0.8f})});
}

}  // namespace

SceneObject& BuildWalkUp(SceneObject& parent, std::string name, const WalkUpOptions& options, Vec3 position,
                         float yaw) {
    SceneObject& building = parent.AddChild(std::move(name), position);
    building.SetLocalEulerAngles({0, yaw, 0});
    std::string key = fmt::format("walk-up {} {} {} {}", options.width, options.depth, options.floors, options.style);
    AddHouseMeshes(building, key, [&](Mesh& walls, Mesh& panes) { WalkUpMesh(options, walls, panes); });
    return building;
}

}  // namespace kit
