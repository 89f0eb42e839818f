/*
 * Assembles town houses from simple shapes, steered by TownHouseOptions. BuildTownHouse creates
 * and turns the scene object, makes a key from the options and gives AddHouseMeshes a callback
 * that runs TownHouseMesh. That function adds the body, then the ground floor, the rows of windows
 * and the roof, while a glass roof kind takes a shorter path of its own. Two meshes are filled
 * side by side: `mesh` for the solid parts and `panes` for the thin layers on the wall that throw
 * no shadow. The front wall is at z = 0, so negative z stands out towards the street and the house
 * runs back to z = depth.
 */
#include "content/kit/town_house.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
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

// WindowParts sizes the shapes by these and AddWindow places them by the same numbers, so both
// have to go on using them together. Balconies take their width from here too.
constexpr float WindowWide = 1.1f, WindowHigh = 1.5f;

// Packs a colour into 24 bits for the mesh key, leaving out alpha. Clamping comes first so that a
// channel above 1 can't spill into its neighbour's bits: 1.2 gives 255, and 0.5 rounds to 128.
std::uint32_t Hex(Color c) {
    auto channel = [](float v) { return std::uint32_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

/// The shapes that each window of a house is put together from, made once for the house. The glass comes lit and
/// unlit; a kind of window leaves empty what it does without.
struct WindowParts {
    explicit WindowParts(const TownHouseOptions& o) {
        const float w = WindowWide, h = WindowHigh;
        const bool small = o.windows == WindowKind::Small;
        for (const bool lit : {false, true}) {
            const Color colour = lit ? palette::WindowLit : palette::Window;
            // `lit` serves as the array index, false for 0 and true for 1, the order in which
            // AddWindow reads the pair. Small glass is 0.88 by 1.125 and darkened, where the other
            // kinds use the full window size.
            glass[lit] = small ? MeshKit::Box({w * 0.8f, h * 0.75f, 0.1f}, colour.Darker(0.35f))
                               : MeshKit::Box({w, h, 0.12f}, colour);
            if (o.windows == WindowKind::Arched) arch[lit] = MeshKit::Cylinder(w / 2, 0.18f, colour, 6);
        }
        sill = small ? MeshKit::Box({w * 0.95f, 0.12f, 0.22f}, o.trim) : MeshKit::Box({w + 0.4f, 0.12f, 0.3f}, o.trim);
        if (!small) frame = MeshKit::Box({w + 0.24f, h + 0.24f, 0.1f}, o.trim);
        if (o.windows == WindowKind::Arched) keystone = MeshKit::Box({0.24f, 0.3f, 0.2f}, o.trim);
        if (o.windows == WindowKind::Shuttered) shutters = MeshKit::Box({w + 1.3f, h + 0.1f, 0.06f}, o.accent);
    }

    /// Unlit, then lit.
    std::array<Mesh, 2> glass, arch;
    Mesh sill, frame, keystone, shutters;
};

/// One window, its middle at `at` on the front wall. The glass, the frame and the shutters lie within a texel of the
/// shadow map of the wall and go into `panes`, which throws no shadow; the sill and the keystone stand out of it.
void AddWindow(Mesh& mesh, Mesh& panes, Vec2 at, const TownHouseOptions& o, const WindowParts& parts, bool lit) {
    const float w = WindowWide, h = WindowHigh;
    switch (o.windows) {
        case WindowKind::Small:
            // A dark opening in a thick wall, with a pale sill.
            MeshKit::Append(panes, {parts.glass[lit], Pose({at.x, at.y, -0.03f})});
            // The glass is h * 0.75 tall, so its lower edge is 0.5625 under the middle. The sill's
            // top, at 0.57, comes just below that. This kind returns early because it has no
            // frame.
            MeshKit::Append(mesh, {parts.sill, Pose({at.x, at.y - h * 0.42f, -0.05f})});
            return;
        case WindowKind::Arched:
            // The turn by -90 degrees lays the cylinder's axis along z, so its flat end faces the
            // street. Its centre is on the top edge of the glass: the upper half makes the arch
            // and the lower half overlaps the pane.
            MeshKit::Append(panes, {parts.arch[lit], Pose({at.x, at.y + h / 2, 0.04f}, {-90, 0, 0})});
            MeshKit::Append(mesh, {parts.keystone, Pose({at.x, at.y + h / 2 + w / 2 + 0.06f, -0.02f})});
            break;
        case WindowKind::Framed:
        case WindowKind::Shuttered: break;
    }
    // The frame is a board behind the glass, so that a window costs few faces.
    MeshKit::Append(panes, {parts.frame, Pose({at.x, at.y, -0.02f})});
    // The layers need different depths or their faces would flicker. The fronts are at z = -0.10
    // for the glass, -0.07 for the frame and -0.03 for the shutters, so each stands before the
    // next.
    MeshKit::Append(panes, {parts.glass[lit], Pose({at.x, at.y, -0.04f})});
    MeshKit::Append(mesh, {parts.sill, Pose({at.x, at.y - h / 2 - 0.16f, -0.04f})});
    // Both shutters are one painted board behind the frame.
    if (o.windows == WindowKind::Shuttered) MeshKit::Append(panes, {parts.shutters, Pose({at.x, at.y, 0.0f})});
}

// `x` is the middle of the window above and `y` the middle of the slab, which reaches 0.8 out from
// the wall. The handrail's outer face is flush with the slab's edge at z = -0.8. Mansard houses
// get iron railings, the others a darker shade of the accent.
void AddBalcony(Mesh& mesh, float x, float y, const TownHouseOptions& o) {
    const float wide = WindowWide + 1.0f;
    MeshKit::Append(mesh, {MeshKit::Box({wide, 0.14f, 0.8f}, o.trim), Pose({x, y, -0.4f})});
    const Color rail = o.roofKind == RoofKind::Mansard ? palette::Iron : o.accent.Darker(0.2f);
    MeshKit::Append(mesh, {MeshKit::Box({wide, 0.08f, 0.08f}, rail), Pose({x, y + 0.85f, -0.76f})});
    MeshKit::Append(mesh, {MeshKit::Box({wide - 0.1f, 0.5f, 0.03f}, rail.WithAlpha(1).Lighter(0.15f)),
                           Pose({x, y + 0.45f, -0.76f})});
}

// Each kind of ground floor is complete in its own case and returns. Only the Door kind uses
// `windows` and `panes`; the glass of shops, stalls and arcades goes into `mesh` as plain boxes.
void AddGroundFloor(Mesh& mesh, Mesh& panes, const TownHouseOptions& o, const WindowParts& windows) {
    const float width = o.width;
    switch (o.ground) {
        case GroundKind::Door: {
            const float x = -width / 2 + 1.6f;
            MeshKit::Append(mesh, {Shapes::Frame({1.5f, 2.5f}, 0.18f, 0.22f, o.trim), Pose({x, 1.25f, 0})});
            MeshKit::Append(mesh, {MeshKit::Box({1.2f, 2.2f, 0.12f}, o.accent.Darker(0.25f)), Pose({x, 1.1f, 0})});
            MeshKit::Append(mesh, {MeshKit::Box({1.9f, 0.12f, 0.9f}, o.trim), Pose({x, 2.72f, -0.45f})});
            MeshKit::Append(mesh, {MeshKit::Box({1.9f, 0.16f, 0.7f}, palette::Stone), Pose({x, 0.08f, -0.35f})});
            // Windows fill the wall to the right of the door and stop 0.9 short of the corner. At
            // width 8 the door is at -2.4, so they come at -0.1 and 2.2; a house of 4.8 or less
            // gets none.
            for (float wx = x + 2.3f; wx < width / 2 - 0.9f; wx += 2.3f)
                AddWindow(mesh, panes, {wx, 1.55f}, o, windows, false);
            return;
        }
        case GroundKind::Shop:
        case GroundKind::Stall: {
            const Color frame = o.accent.Darker(0.45f);
            MeshKit::Append(mesh, {MeshKit::Box({width - 0.4f, 2.8f, 0.3f}, frame), Pose({0, 1.4f, -0.05f})});
            // What is left for the two panes after the door, its surround and the edges, which is
            // why a shop or stall has to be wider than 2.6. At width 8 each pane is 2.7 wide and
            // spans 0.75 to 3.45 on its side of the door.
            const float glassWide = (width - 2.6f) / 2;
            for (float side : {-1.f, 1.f})
                MeshKit::Append(mesh, {MeshKit::Box({glassWide, 1.7f, 0.34f}, palette::WindowLit),
                                       Pose({side * (0.75f + glassWide / 2), 1.25f, -0.05f})});
            // Frame, glass and door share the same middle but grow in depth (0.3, 0.34, 0.36), so
            // each front face lies a little before the last and stays visible.
            MeshKit::Append(mesh, {MeshKit::Box({1.1f, 2.1f, 0.36f}, palette::Door), Pose({0, 1.05f, -0.05f})});
            if (o.ground == GroundKind::Shop) {
                AddAwning(mesh, 0, width - 1.4f, 2.95f, o.accent);
                return;
            }
            // The stall: a table of goods before the shop under a cloth on four poles.
            const float wide = width - 2.2f;
            MeshKit::Append(mesh, {MeshKit::Box({wide, 0.9f, 0.7f}, palette::Wood), Pose({0, 0.45f, -0.6f})});
            constexpr Color Goods[] = {Color::Hex(0xf4a261), Color::Hex(0xe84a5f), Color::Hex(0x6cc06a),
                                       Color::Hex(0xf6c343)};
            int i = 0;
            // Crates stand every 0.7 along the table, their colours repeating after four. For a
            // house 8 wide the table is 5.8 and takes eight crates, from -2.4 to 2.5. Their middle
            // at 1.04 puts them exactly on the table top at 0.9.
            for (float gx = -wide / 2 + 0.5f; gx < wide / 2 - 0.3f; gx += 0.7f, i++)
                MeshKit::Append(mesh, {MeshKit::Box({0.55f, 0.28f, 0.6f}, Goods[i % 4]), Pose({gx, 1.04f, -0.6f})});
            for (float px : {-wide / 2, wide / 2})
                MeshKit::Append(mesh, {MeshKit::Box({0.08f, 2.5f, 0.08f}, palette::Wood), Pose({px, 1.25f, -1.05f})});
            MeshKit::Append(mesh,
                            {MeshKit::Box({wide + 0.4f, 0.08f, 1.2f}, o.accent), Pose({0, 2.6f, -0.55f}, {-8, 0, 0})});
            return;
        }
        case GroundKind::Arcade: {
            // Piers and arches before the ground floor, its roof a terrace for the floor above.
            constexpr float Deep = 1.0f, High = 3.0f;
            // At least two bays, so even a narrow front has a pier in the middle. A width of 8
            // gives int(3.07) = 3 bays of about 2.67 each.
            const int bays = std::max(2, int(width / 2.6f));
            const float bay = width / float(bays);
            MeshKit::Append(
                mesh, {MeshKit::Box({width, 0.4f, Deep}, o.wall.Lighter(0.08f)), Pose({0, High - 0.2f, -Deep / 2})});
            // One pier more than there are bays, hence `<=`. The span is shortened by a pier's
            // width so that the outer two end level with the house's corners instead of being
            // centred on them.
            for (int b = 0; b <= bays; b++)
                MeshKit::Append(mesh, {MeshKit::Box({0.45f, High - 0.4f, 0.45f}, o.wall.Lighter(0.08f)),
                                       Pose({-width / 2 + 0.22f + (width - 0.45f) * float(b) / float(bays),
                                             (High - 0.4f) / 2, -Deep + 0.22f})});
            for (int b = 0; b < bays; b++) {
                const float x = -width / 2 + bay * (float(b) + 0.5f);
                MeshKit::Append(mesh, {MeshKit::Box({bay - 0.45f, 0.5f, 0.3f}, o.wall.Lighter(0.08f)),
                                       Pose({x, High - 0.65f, -Deep + 0.2f})});
                MeshKit::Append(mesh, {MeshKit::Box({bay - 1.0f, 2.0f, 0.1f}, palette::WindowLit.Darker(0.1f)),
                                       Pose({x, 1.1f, -0.02f})});
            }
            return;
        }
    }
}

// `top` is the surface everything stands on. Drums are placed by their foot, so they take it as it
// is, while the box is placed by its middle and is raised by half its height. Places scale with
// the house, except for the 1.3 between the drums.
void AddFlatRoofClutter(Mesh& mesh, float width, float depth, float top, const TownHouseOptions& o) {
    for (int i = 0; i < 2; i++)
        MeshKit::Append(mesh, {MeshKit::Cylinder(0.55f, 1.1f, i ? palette::SignWhite : palette::Iron.Lighter(0.4f), 8),
                               Pose({-width * 0.25f + float(i) * 1.3f, top, depth * 0.65f})});
    MeshKit::Append(mesh, {MeshKit::Box({1.6f, 1.0f, 1.6f}, o.wall.Darker(0.12f)),
                           Pose({width * 0.22f, top + 0.5f, depth * 0.7f})});
    MeshKit::Append(mesh, {MeshKit::Cylinder(0.45f, 0.08f, palette::SignWhite, 8),
                           Pose({width * 0.3f, top + 0.5f, depth * 0.35f}, {-40, 0, 0})});
}

/// The roof above a body `height` tall.
void AddRoof(Mesh& mesh, float height, const TownHouseOptions& o) {
    const float width = o.width, depth = o.depth;
    // The deck is set in by 0.35 on each side, so the trim shows as a border around it. Its
    // surface ends up at height + 0.37, the number that the clutter and the domes below use as
    // their floor; change them together.
    auto parapet = [&] {
        MeshKit::Append(mesh, {MeshKit::Box({width + 0.3f, 0.4f, depth + 0.3f}, o.trim, 0.04f),
                               Pose({0, height + 0.1f, depth / 2})});
        MeshKit::Append(mesh, {MeshKit::Box({width - 0.4f, 0.1f, depth - 0.4f}, palette::Roof.Lighter(0.2f)),
                               Pose({0, height + 0.32f, depth / 2})});
    };
    // `top` is a height on the roof slope, not the end of the stack. The stack starts at the top
    // of the body, passes through the slope and ends 1.2 above `top`, so no gap shows under it.
    // With the default depth of 9 the gable rises 2.88 and the stacks just clear the ridge.
    auto chimneys = [&](float top) {
        for (float x : {-width * 0.32f, width * 0.32f}) {
            MeshKit::Append(mesh, {MeshKit::Box({0.8f, top - height + 1.2f, 0.6f}, palette::Brick.Darker(0.1f)),
                                   Pose({x, (top + height + 1.2f) / 2, depth * 0.5f})});
            for (float dx : {-0.2f, 0.2f})
                MeshKit::Append(mesh, {MeshKit::Cylinder(0.1f, 0.35f, palette::Terracotta, 6),
                                       Pose({x + dx, top + 1.2f, depth * 0.5f})});
        }
    };
    switch (o.roofKind) {
        case RoofKind::Flat:
            parapet();
            if (o.roofClutter) AddFlatRoofClutter(mesh, width, depth, height + 0.37f, o);
            return;
        case RoofKind::Gabled: {
            const float rise = depth * 0.32f;
            // The outline is a side view, its first number the depth and its second the height,
            // drawn out along the width. The eaves overhang by 0.5 at the front and back and by
            // 0.25 at the sides.
            const Shapes::Outline gable = {{-0.5f, height}, {depth / 2, height + rise}, {depth + 0.5f, height}};
            MeshKit::Append(mesh, {Shapes::Prism(gable, width + 0.5f, o.roof)});
            MeshKit::Append(mesh, {MeshKit::Box({width + 0.6f, 0.16f, 0.3f}, o.roof.Darker(0.2f)),
                                   Pose({0, height + rise, depth / 2})});
            if (o.roofClutter) chimneys(height + rise * 0.6f);
            return;
        }
        case RoofKind::Hipped: {
            const float rise = std::min(width, depth) * 0.3f;
            // A four-sided cone of radius 0.7071 has a square foot of side 1, so the scale gives
            // the roof's real size. The 45 degree turn must act first, as the right-hand factor,
            // to line the square up with the walls; scaling first would skew any house that isn't
            // square.
            MeshKit::Append(
                mesh, {MeshKit::Cone(0.7071f, 1, o.roof, 4),
                       Pose({0, height, depth / 2}, {}, {width + 0.6f, rise, depth + 0.6f}) * Pose({}, {0, 45, 0})});
            if (o.roofClutter) chimneys(height + rise * 0.5f);
            return;
        }
        case RoofKind::Mansard: {
            constexpr float Rise = 2.6f;
            MeshKit::Append(mesh, {MeshKit::Box({width + 0.5f, 0.35f, depth + 0.5f}, o.trim),
                                   Pose({0, height + 0.17f, depth / 2})});
            // The same unit square as the hipped roof, narrowing to 0.55 / 0.7071, about 78
            // percent, at the top. The height isn't scaled, since `Rise` already goes into the
            // shape. Dormers and stacks come with this roof whatever `roofClutter` says.
            MeshKit::Append(mesh, {Shapes::Frustum(0.7071f, 0.55f, Rise, o.roof, 4),
                                   Pose({0, height + 0.34f, depth / 2}, {}, {width, 1, depth}) * Pose({}, {0, 45, 0})});
            // Dormers on the front slope, each a little window under its own roof.
            const int dormers = std::max(1, int((width - 1) / 2.6f));
            // Dormers are centred in equal shares of the width: 8 gives int(2.69) = 2 of them, at
            // -2 and 2. Even the narrowest house has one.
            for (int d = 0; d < dormers; d++) {
                const float x = -width / 2 + width * (float(d) + 0.5f) / float(dormers);
                MeshKit::Append(mesh, {MeshKit::Box({1.1f, 1.3f, 1.0f}, o.trim), Pose({x, height + 1.2f, 0.55f})});
                MeshKit::Append(mesh,
                                {MeshKit::Box({0.7f, 0.8f, 0.1f}, palette::Window), Pose({x, height + 1.15f, 0.02f})});
                MeshKit::Append(
                    mesh, {MeshKit::Box({1.3f, 0.15f, 1.2f}, o.roof.Darker(0.2f)), Pose({x, height + 1.9f, 0.5f})});
            }
            for (float x : {-width * 0.3f, width * 0.3f})
                MeshKit::Append(mesh, {MeshKit::Box({0.9f, 1.4f, 0.5f}, o.wall.Darker(0.05f)),
                                       Pose({x, height + Rise + 0.6f, depth / 2})});
            return;
        }
        case RoofKind::Dome:
        case RoofKind::Onion: {
            parapet();
            const float radius = std::min(width, depth) * 0.28f;
            const float base = height + 0.37f;
            MeshKit::Append(mesh,
                            {MeshKit::Cylinder(radius * 1.02f, radius * 0.7f, o.trim, 10), Pose({0, base, depth / 2})});
            // The top of the drum, where the dome's sphere has its middle. The lower half is
            // hidden in the drum, which is 2 percent wider than the sphere so that it doesn't show
            // through.
            const float middle = base + radius * 0.7f;
            if (o.roofKind == RoofKind::Dome) {
                MeshKit::Append(mesh, {MeshKit::Sphere(radius, o.roof, 5), Pose({0, middle, depth / 2})});
                MeshKit::Append(mesh, {MeshKit::Cone(0.15f, radius * 0.6f, palette::Gold, 6),
                                       Pose({0, middle + radius * 0.95f, depth / 2})});
            } else {
                // The bulb is stretched and raised so that it swells out above the drum. The cone
                // starts inside the bulb and the gold rod inside the cone's tip (2.6 against 2.8
                // radii above `middle`), which leaves no seams.
                MeshKit::Append(mesh, {MeshKit::Sphere(radius, o.roof, 5),
                                       Pose({0, middle + radius * 0.4f, depth / 2}, {}, {1, 1.25f, 1})});
                MeshKit::Append(mesh, {MeshKit::Cone(radius * 0.45f, radius * 1.5f, o.roof, 8),
                                       Pose({0, middle + radius * 1.3f, depth / 2})});
                MeshKit::Append(mesh, {MeshKit::Cylinder(0.06f, 1.2f, palette::Gold, 4),
                                       Pose({0, middle + radius * 2.6f, depth / 2})});
            }
            return;
        }
        case RoofKind::Glass:
            MeshKit::Append(
                mesh, {MeshKit::Box({width + 0.2f, 0.5f, depth + 0.2f}, o.trim), Pose({0, height + 0.25f, depth / 2})});
            MeshKit::Append(mesh, {MeshKit::Box({width * 0.5f, 1.6f, depth * 0.45f}, o.trim.Darker(0.1f)),
                                   Pose({0, height + 1.3f, depth * 0.55f})});
            MeshKit::Append(mesh, {MeshKit::Cylinder(0.08f, 3.5f, palette::Iron, 4),
                                   Pose({width * 0.3f, height + 0.5f, depth * 0.3f})});
            return;
    }
}

/// A glass tower: a stone base, then bands of glass between slim floor slabs, mullions down every face.
void AddGlassBody(Mesh& mesh, float height, const TownHouseOptions& o) {
    const float width = o.width, depth = o.depth;
    MeshKit::Append(mesh, {MeshKit::Box({width, TownStorey, depth}, o.wall), Pose({0, TownStorey / 2, depth / 2})});
    MeshKit::Append(mesh, {MeshKit::Box({width - 1.2f, 2.2f, 0.1f}, palette::WindowLit), Pose({0, 1.3f, -0.03f})});
    const float glassHeight = height - TownStorey;
    // The glass is 0.3 narrower than the floor slabs, so each slab stands out 0.15 all round and
    // cuts the glass into bands. The glass takes the roof colour.
    MeshKit::Append(mesh, {MeshKit::Box({width - 0.3f, glassHeight, depth - 0.3f}, o.roof),
                           Pose({0, TownStorey + glassHeight / 2, depth / 2})});
    for (int floor = 1; floor <= o.floors; floor++)
        MeshKit::Append(mesh,
                        {MeshKit::Box({width, 0.22f, depth}, o.trim), Pose({0, TownStorey * float(floor), depth / 2})});
    // Five mullions: at width 8 they come at -3.9, -1.95, 0, 1.95 and 3.9. The last falls 0.1
    // short of the limit, so rounding in the repeated sum can't drop it.
    for (float x = -width / 2 + 0.1f; x <= width / 2; x += (width - 0.2f) / 4)
        MeshKit::Append(mesh, {MeshKit::Box({0.16f, glassHeight, 0.16f}, o.trim.Darker(0.08f)),
                               Pose({x, TownStorey + glassHeight / 2, -0.1f})});
}

/// The house, added to `mesh`, its windows' panes apart in `panes`.
void TownHouseMesh(const TownHouseOptions& o, Mesh& mesh, Mesh& panes) {
    // Zero or negative floors count as one, so the body always has a ground storey. The 0.4 on top
    // is wall between the highest storey and the roof: three floors give 9.4.
    const int floors = std::max(1, o.floors);
    const float width = o.width, depth = o.depth;
    const float height = TownStorey * float(floors) + 0.4f;
    // A glass tower has no separate windows, so the ground floor kind, window kind and balconies
    // have no effect on it and `panes` stays as it was.
    if (o.roofKind == RoofKind::Glass) {
        AddGlassBody(mesh, height, o);
        AddRoof(mesh, height, o);
        return;
    }
    MeshKit::Append(mesh, {MeshKit::Box({width, height, depth}, o.wall, 0.04f), Pose({0, height / 2, depth / 2})});
    // A plinth along the foot of the wall and a band over the ground floor.
    MeshKit::Append(
        mesh, {MeshKit::Box({width + 0.1f, 0.5f, depth + 0.1f}, o.wall.Darker(0.18f)), Pose({0, 0.25f, depth / 2})});
    MeshKit::Append(
        mesh, {MeshKit::Box({width + 0.14f, 0.22f, depth + 0.14f}, o.trim), Pose({0, TownStorey + 0.05f, depth / 2})});
    const WindowParts windows(o);
    AddGroundFloor(mesh, panes, o, windows);
    // The columns share the width inside a margin of 0.3 at each end, at least 2.3 apart unless
    // there is just one. A width of 8 gives three, 2.47 apart, with the middle one at 0.
    const int columns = std::max(1, int((width - 0.6f) / 2.3f));
    const float spacing = (width - 0.6f) / float(columns);
    for (int floor = 1; floor < floors; floor++)
        for (int column = 0; column < columns; column++) {
            const float x = -width / 2 + 0.3f + spacing * (float(column) + 0.5f);
            const float y = TownStorey * float(floor) + 1.5f;
            // Lit windows follow from floor, column and width alone, not from chance, so the same
            // key gives the same house. At width 8, floor 1 lights column 0 (7 + 0 + 8 = 15) and
            // floor 2 lights column 1 (14 + 3 + 8 = 25).
            AddWindow(mesh, panes, {x, y}, o, windows, (floor * 7 + column * 3 + int(width)) % 5 == 0);
            // Balconies alternate like a chessboard: columns 0 and 2 on floor 1, column 1 on floor
            // 2.
            if (o.balconies && (floor + column) % 2 == 1) AddBalcony(mesh, x, TownStorey * float(floor) + 0.1f, o);
        }
    AddRoof(mesh, height, o);
}

}  // namespace

SceneObject& BuildTownHouse(SceneObject& parent, std::string name, const TownHouseOptions& options, Vec3 position,
                            float yaw) {
    SceneObject& building = parent.AddChild(std::move(name), position);
    building.SetLocalEulerAngles({0, yaw, 0});
    const TownHouseOptions& o = options;
    // Holds every option that shapes or colours the mesh. A field added to TownHouseOptions that
    // TownHouseMesh reads must be added here too, or houses differing only in it would have the
    // same key. Name, position and yaw belong to the object and stay out, so equal houses along a
    // street get equal keys.
    std::string key = fmt::format("town house {} {} {} {:06x} {:06x} {:06x} {:06x} {} {} {} {} {}", o.width, o.depth,
                                  o.floors, Hex(o.wall), Hex(o.trim), Hex(o.roof), Hex(o.accent), int(o.roofKind),
                                  int(o.windows), int(o.ground), o.balconies, o.roofClutter);
    AddHouseMeshes(building, key, [&](Mesh& walls, Mesh& panes) { TownHouseMesh(options, walls, panes); });
    return building;
}

}  // namespace kit
