#include "content/kit/road_pieces.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "content/kit/materials.h"
#include "content/kit/mesh_cache.h"
#include "content/kit/palette.h"
#include "engine/core/exceptions.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace kit {
namespace {

using namespace RoadSizes;

constexpr float AsphaltDepth = 0.3f;
constexpr float LineWidth = 0.16f;
constexpr float DashLength = 3, DashGap = 3;
/// From the edge of the junction to its zebras, and from a zebra to its stop line.
constexpr float ZebraGap = 1.0f, StopGap = 1.2f, StopDepth = 0.45f;
constexpr float JointSpacing = 2.25f;

struct Interval {
    float from, to;
};

/// A box between two corners, in any order.
void AddSlab(Mesh& mesh, Vec3 a, Vec3 b, Color color, float bevel = 0) {
    Vec3 low = glm::min(a, b), high = glm::max(a, b);
    MeshKit::Append(mesh, {MeshKit::Box(high - low, color, bevel), MeshKit::Pose((low + high) / 2.f)});
}

/// A marking lying on the asphalt from (x0, z0) to (x1, z1). It sits on the asphalt rather than in it, so that where
/// it runs to a piece's end its end face is not on the asphalt's.
void AddPaint(Mesh& mesh, float x0, float z0, float x1, float z1, Color color = palette::LaneWhite) {
    AddSlab(mesh, {x0, 0, z0}, {x1, PaintHeight, z1}, color);
}

/// What is left of `whole` outside the gaps.
std::vector<Interval> Runs(Interval whole, std::vector<Interval> gaps) {
    std::sort(gaps.begin(), gaps.end(), [](Interval a, Interval b) { return a.from < b.from; });
    std::vector<Interval> runs;
    float at = whole.from;
    for (Interval gap : gaps) {
        if (gap.from > at) runs.push_back({at, std::min(gap.from, whole.to)});
        at = std::max(at, gap.to);
    }
    if (at < whole.to) runs.push_back({at, whole.to});
    std::erase_if(runs, [](Interval run) { return run.to - run.from < 0.05f; });
    return runs;
}

void Dashes(std::vector<Interval> runs, const std::function<void(float, float)>& dash) {
    for (Interval run : runs)
        for (float z = run.from + DashGap / 2; z < run.to; z += DashLength + DashGap)
            dash(z, std::min(z + DashLength, run.to));
}

/// Stripes along the traffic across a road of half width `half`, from `from` to `from + ZebraDepth`; `alongX` for a
/// side road.
void Zebra(Mesh& mesh, float half, float from, bool alongX, float centre = 0) {
    for (float across = -half + 0.55f; across + 0.5f <= half - 0.3f; across += 1.0f) {
        if (alongX)
            AddPaint(mesh, from, centre + across, from + ZebraDepth, centre + across + 0.5f);
        else
            AddPaint(mesh, centre + across, from, centre + across + 0.5f, from + ZebraDepth);
    }
}

/// The piece's slabs; its markings and the joints of its pavements, which lie within a texel of the shadow map of
/// the surface, go into `markings`, which throws no shadow.
Mesh RoadMesh(const RoadOptions& options, bool left, bool right, Mesh& markings) {
    const float half = float(options.lanes) * LaneWidth / 2, length = options.length;
    // Across a straight the two ways may have different numbers of lanes; `edge(side)` is where that side's kerb is.
    const int lanesLeft = options.lanesLeft < 0 ? options.lanes / 2 : options.lanesLeft;
    const float leftWidth = options.lanesLeft < 0 ? half : float(lanesLeft) * LaneWidth;
    const float rightWidth = 2 * half - leftWidth;
    auto edge = [&](float side) { return side < 0 ? leftWidth : rightWidth; };
    const float across = (rightWidth - leftWidth) / 2;
    const float middle = length / 2, arm = options.armLength;
    const bool junction = left || right;
    Mesh mesh;

    // The asphalt, the main road's and its arms'.
    AddSlab(mesh, {-leftWidth, -AsphaltDepth, 0}, {rightWidth, 0, length}, options.colours.asphalt);
    for (float side : {-1.f, 1.f})
        if ((side < 0 && left) || (side > 0 && right))
            AddSlab(mesh, {side * half, -AsphaltDepth, middle - half}, {side * (half + arm), 0, middle + half},
                    options.colours.asphalt);

    // Kerbs and pavements. Where a side road leaves, each corner is an L: the main road's strip and the side road's.
    auto kerb = [&](Vec3 a, Vec3 b) { AddSlab(mesh, a, b, options.colours.kerb, 0.04f); };
    // Pavements are laid in slabs: joints stand a centimetre proud across them every couple of metres, stopping
    // short of their edges.
    auto pavement = [&](Vec3 a, Vec3 b) {
        AddSlab(mesh, a, b, options.colours.pavement);
        Vec3 low = glm::min(a, b), high = glm::max(a, b);
        bool alongZ = high.z - low.z >= high.x - low.x;
        float from = alongZ ? low.z : low.x, to = alongZ ? high.z : high.x;
        for (float at = from + JointSpacing; at < to - 0.5f; at += JointSpacing) {
            if (alongZ)
                AddSlab(markings, {low.x + 0.06f, PavementHeight - 0.03f, at - 0.03f},
                        {high.x - 0.06f, PavementHeight + 0.01f, at + 0.03f}, options.colours.joint);
            else
                AddSlab(markings, {at - 0.03f, PavementHeight - 0.03f, low.z + 0.06f},
                        {at + 0.03f, PavementHeight + 0.01f, high.z - 0.06f}, options.colours.joint);
        }
    };
    for (float side : {-1.f, 1.f}) {
        const bool exit = (side < 0 && left) || (side > 0 && right);
        float x0 = side * edge(side), x1 = side * (edge(side) + KerbWidth),
              x2 = side * (edge(side) + KerbWidth + PavementWidth);
        float xEnd = side * (half + arm);
        if (!exit) {
            kerb({x0, -AsphaltDepth, 0}, {x1, KerbHeight, length});
            pavement({x1, -AsphaltDepth, 0}, {x2, PavementHeight, length});
            continue;
        }
        for (float end : {-1.f, 1.f}) {
            // `end` -1 is the corner before the side road, 1 the one after it.
            float edge = middle + end * half;
            float far = end < 0 ? 0 : length;
            kerb({x0, -AsphaltDepth, edge}, {x1, KerbHeight, far});
            pavement({x1, -AsphaltDepth, edge + end * KerbWidth}, {x2, PavementHeight, far});
            kerb({x1, -AsphaltDepth, edge}, {xEnd, KerbHeight, edge + end * KerbWidth});
            pavement({x2, -AsphaltDepth, edge + end * KerbWidth},
                     {xEnd, PavementHeight, edge + end * (KerbWidth + PavementWidth)});
        }
    }

    Mesh slabs = std::exchange(mesh, {});

    // Markings on the main road: zebras with stop lines before them on the side of the oncoming lanes (traffic keeps
    // left), dashes between the lanes and solid lines along the edges, all clear of the junction and the zebras.
    std::vector<Interval> zebras;
    auto crossing = [&](float from, bool towardsPlusZ) {
        Zebra(mesh, half, from, false, across);
        zebras.push_back({from, from + ZebraDepth});
        if (towardsPlusZ)
            AddPaint(mesh, -leftWidth + 0.5f, from - StopGap - StopDepth, -0.2f, from - StopGap);
        else
            AddPaint(mesh, 0.2f, from + ZebraDepth + StopGap, rightWidth - 0.5f,
                     from + ZebraDepth + StopGap + StopDepth);
    };
    if (junction) {
        crossing(middle - half - ZebraGap - ZebraDepth, true);
        crossing(middle + half + ZebraGap, false);
    } else if (options.zebraAt >= 0) {
        crossing(options.zebraAt - ZebraDepth / 2, true);
        // One zebra: its second stop line is on the other side of the same stripes.
        AddPaint(mesh, 0.2f, options.zebraAt + ZebraDepth / 2 + StopGap, rightWidth - 0.5f,
                 options.zebraAt + ZebraDepth / 2 + StopGap + StopDepth);
    }
    std::vector<Interval> clear = zebras;
    for (Interval& zone : clear) zone = {zone.from - StopGap - StopDepth - 0.5f, zone.to + StopGap + StopDepth + 0.5f};
    if (junction) clear.push_back({middle - half, middle + half});
    std::vector<Interval> lanes = Runs({0, length}, clear);
    for (int lane = 1; lane < options.lanes; lane++) {
        float x = -leftWidth + float(lane) * LaneWidth;
        Dashes(lanes, [&](float z0, float z1) { AddPaint(mesh, x - LineWidth / 2, z0, x + LineWidth / 2, z1); });
    }
    for (float side : {-1.f, 1.f}) {
        const bool exit = (side < 0 && left) || (side > 0 && right);
        std::vector<Interval> gaps = zebras;
        if (exit) gaps.push_back({middle - half, middle + half});
        float x = side * (edge(side) - 0.4f);
        for (Interval run : Runs({0, length}, gaps))
            AddPaint(mesh, x - LineWidth / 2, run.from, x + LineWidth / 2, run.to);
    }

    // The side roads': a zebra just off the junction, its stop line, the centre dashes and the edges.
    for (float side : {-1.f, 1.f}) {
        if (!((side < 0 && left) || (side > 0 && right))) continue;
        float zebraFrom = side > 0 ? half + ZebraGap : -(half + ZebraGap + ZebraDepth);
        Zebra(mesh, half, zebraFrom, true, middle);
        // Traffic coming in along -x keeps to the side of smaller z, and the other way round.
        float stop = side * (half + ZebraGap + ZebraDepth + StopGap);
        float zNear = side > 0 ? middle - half + 0.5f : middle + 0.2f,
              zFar = side > 0 ? middle - 0.2f : middle + half - 0.5f;
        AddPaint(mesh, stop, zNear, stop + side * StopDepth, zFar);
        float from = half + ZebraGap + ZebraDepth + StopGap + StopDepth + 0.5f;
        Dashes({{from, half + arm}}, [&](float a, float b) {
            AddPaint(mesh, side * a, middle - LineWidth / 2, side * b, middle + LineWidth / 2);
        });
        for (float edge : {-1.f, 1.f}) {
            float z = middle + edge * (half - 0.4f);
            AddPaint(mesh, side * (half + ZebraGap + ZebraDepth + 0.5f), z - LineWidth / 2, side * (half + arm),
                     z + LineWidth / 2);
        }
    }
    MeshKit::Append(markings, {mesh});
    return slabs;
}

RoadPiece Lay(SceneObject& parent, std::string name, const RoadOptions& options, bool left, bool right) {
    if (options.lanes < 2)
        throw ArgumentException(fmt::format("A road needs two lanes or more, not {}", options.lanes));
    if (options.lanesLeft > options.lanes || (options.lanesLeft >= 0 && (left || right)))
        throw ArgumentException("Only a straight may have its lanes split unevenly, and not more than it has");
    const float half = float(options.lanes) * LaneWidth / 2;
    float shortest = left || right ? 2 * (half + ZebraGap + ZebraDepth + StopGap + StopDepth) + 1
                                   : (options.zebraAt >= 0 ? ZebraDepth + 2 * (StopGap + StopDepth) : 1);
    if (options.length < shortest)
        throw ArgumentException(
            fmt::format("A road piece of this kind needs {} m or more, not {}", shortest, options.length));
    if (options.zebraAt >= 0 && (options.zebraAt - ZebraDepth / 2 - StopGap - StopDepth < 0 ||
                                 options.zebraAt + ZebraDepth / 2 + StopGap + StopDepth > options.length))
        throw ArgumentException(
            fmt::format("A zebra at {} does not fit a road {} m long", options.zebraAt, options.length));
    if ((left || right) && options.armLength < ZebraGap + ZebraDepth + StopGap + StopDepth + KerbWidth + PavementWidth)
        throw ArgumentException(fmt::format("Side roads of {} m leave no room for their crossings", options.armLength));

    RoadPiece piece;
    piece.width = 2 * half;
    SceneObject& root = parent.AddChild(std::move(name));
    piece.root = root;
    const RoadColours& c = options.colours;
    std::string key =
        fmt::format("road {} {} {} {} {} {} {} {}", options.length, options.lanes, options.lanesLeft, options.zebraAt,
                    options.armLength, left, right,
                    fmt::join({c.asphalt.r, c.asphalt.g, c.asphalt.b, c.kerb.r, c.kerb.g, c.kerb.b, c.pavement.r,
                               c.pavement.g, c.pavement.b, c.joint.r, c.joint.g, c.joint.b, c.paint.r, c.paint.g,
                               c.paint.b, c.centreLine.r, c.centreLine.g, c.centreLine.b},
                              ","));
    // Both meshes come from one build; either may be asked for again alone once the cache has let it go.
    Mesh markings;
    std::optional<Mesh> slabs;
    auto build = [&] {
        if (!slabs) slabs = RoadMesh(options, left, right, markings);
    };
    SharedMesh surface = MeshCache::Get(key, [&] { return build(), std::move(*slabs); });
    SharedMesh painted = MeshCache::Get(key + " markings", [&] { return build(), std::move(markings); });
    root.Add<MeshRenderer>(surface, materials::Plain(), true);
    if (!painted->indices.empty())
        root.AddChild("Markings").Add<MeshRenderer>(painted, materials::Plain(), true).castShadows = false;
    piece.start = root.AddChild("Start");
    piece.endStraight = root.AddChild("End straight", {0, 0, options.length});
    float middle = options.length / 2;
    if (left) {
        piece.endLeft = root.AddChild("End left", {-(half + options.armLength), 0, middle});
        piece.endLeft->SetLocalEulerAngles({0, -90, 0});
    }
    if (right) {
        piece.endRight = root.AddChild("End right", {half + options.armLength, 0, middle});
        piece.endRight->SetLocalEulerAngles({0, 90, 0});
    }
    return piece;
}

Mesh CornerMesh(const RoadOptions& options, float sx, float sz) {
    const float half = float(options.lanes) * LaneWidth / 2;
    const float kerb = half + KerbWidth, outer = kerb + PavementWidth;
    Mesh mesh;
    AddSlab(mesh, {-half, -AsphaltDepth, -half}, {half, 0, half}, options.colours.asphalt);
    // The outer sides: kerb and pavement along x = sx·half, and along z = sz·half, meeting in the outer corner.
    AddSlab(mesh, {sx * half, -AsphaltDepth, -sz * half}, {sx * kerb, KerbHeight, sz * kerb}, options.colours.kerb,
            0.04f);
    AddSlab(mesh, {sx * kerb, -AsphaltDepth, -sz * half}, {sx * outer, PavementHeight, sz * outer},
            options.colours.pavement);
    AddSlab(mesh, {-sx * half, -AsphaltDepth, sz * half}, {sx * half, KerbHeight, sz * kerb}, options.colours.kerb,
            0.04f);
    AddSlab(mesh, {-sx * half, -AsphaltDepth, sz * kerb}, {sx * kerb, PavementHeight, sz * outer},
            options.colours.pavement);
    // The edge lines turn with the road.
    AddPaint(mesh, sx * (half - 0.4f) - LineWidth / 2, -half, sx * (half - 0.4f) + LineWidth / 2, sz * (half - 0.4f),
             options.colours.paint);
    AddPaint(mesh, -sx * half, sz * (half - 0.4f) - LineWidth / 2, sx * (half - 0.4f),
             sz * (half - 0.4f) + LineWidth / 2, options.colours.paint);
    return mesh;
}

}  // namespace

namespace RoadPieces {

RoadPiece Corner(SceneObject& parent, std::string name, const RoadOptions& options, float outerX, float outerZ) {
    RoadPiece piece;
    SceneObject& root = parent.AddChild(std::move(name));
    piece.root = root;
    piece.width = float(options.lanes) * LaneWidth;
    const RoadColours& c = options.colours;
    const float sx = outerX < 0 ? -1.f : 1.f, sz = outerZ < 0 ? -1.f : 1.f;
    std::string key = fmt::format("corner {} {} {} {}", options.lanes, sx, sz,
                                  fmt::join({c.asphalt.r, c.asphalt.g, c.asphalt.b, c.kerb.r, c.kerb.g, c.kerb.b,
                                             c.pavement.r, c.pavement.g, c.pavement.b},
                                            ","));
    root.Add<MeshRenderer>(MeshCache::Get(key, [&] { return CornerMesh(options, sx, sz); }), materials::Plain(), true);
    piece.start = root.AddChild("Start");
    return piece;
}

RoadPiece Straight(SceneObject& parent, std::string name, const RoadOptions& options) {
    return Lay(parent, std::move(name), options, false, false);
}

RoadPiece Crossing(SceneObject& parent, std::string name, const RoadOptions& options) {
    return Lay(parent, std::move(name), options, true, true);
}

RoadPiece TJunction(SceneObject& parent, std::string name, const RoadOptions& options, bool toLeft) {
    return Lay(parent, std::move(name), options, toLeft, !toLeft);
}

}  // namespace RoadPieces
}  // namespace kit
