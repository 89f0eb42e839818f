#include "content/level/segments.h"

#include <fmt/format.h>

#include <cmath>

#include "content/cities/city_look.h"
#include "content/hazards/segment_hazards.h"
#include "content/hazards/trains.h"
#include "content/hazards/walkers.h"
#include "content/kit/materials.h"
#include "content/kit/mesh_cache.h"
#include "content/kit/palette.h"
#include "content/kit/road_deck.h"
#include "content/kit/road_pieces.h"
#include "content/kit/roundabout.h"
#include "content/kit/street_furniture.h"
#include "content/level/see_through_deck.h"
#include "content/level/segment_shape.h"
#include "content/level/street_sets.h"
#include "content/people/pick_up_point.h"
#include "content/pickups/pickup_models.h"
#include "content/traffic/traffic_lanes.h"
#include "engine/path/path.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "gameplay/level/generate_line.h"
#include "gameplay/level/main_segment_control.h"
#include "gameplay/level/path_id.h"
#include "gameplay/people/pick_up_point_activity.h"

namespace level_content {
namespace {

using kit::RoadSizes::KerbWidth;
using kit::RoadSizes::LaneWidth;
using kit::RoadSizes::PavementWidth;
using Points = std::vector<Vec3>;

constexpr float RoadHalf = LaneWidth;
/// The houses' fronts, at the pavement's outer edge.
constexpr float HouseLine = RoadHalf + KerbWidth + PavementWidth;
/// Guide-line colour: after the car, the most saturated thing on the road.
constexpr Color Guide = Color::Hex(0x35d0ff);
constexpr float BillSpacing = 4;
/// How far a side way runs out before it turns back along +z: far enough that its houses and the main road's
/// stand clear of each other.
constexpr float Jog = 40;
/// A junction's side roads reach this far from the middle of the road.
constexpr float ArmEnd = RoadHalf + 14;
/// A row's city block reaches this far behind its houses' fronts.
constexpr float BlockDeep = 50;
/// The park by a side way reaches back from the side road's pavement to here before the junction.
constexpr float ParkTo = 28;
/// On a way to the right the anchored set's block reaches back over the main road's end; it stays clear this far
/// from the set's start, where the rows across the main road stand.
constexpr float AnchoredBlockClear = 12;
/// A side road the route does not take runs on to here, between the blocks either side of it.
constexpr float SideRoadOnTo = HouseLine + BlockDeep;
/// Half the length of a junction piece, its side roads in the middle.
constexpr float JunctionHalf = 10;
/// A point needs this much straight road before its stop: its indicator stands 15 m before it.
constexpr float RunUp = 17;
/// The stretch a junction's lanes are laid on, its middle at the junction: short enough that each lane's ring of
/// cars fills it.
constexpr float LaneSpan = 54;
/// The deck's highest point over a river, and over a road under a flyover.
constexpr float BridgeRise = 1.6f, FlyoverRise = 6.2f;
/// High enough for trucks and trains under it; the deck turns see-through while it stands between the camera and
/// the car.
constexpr float OverpassHeight = 18;

people::PointKind KindOf(PointRole role) {
    switch (role) {
        case PointRole::ArmedPickUp: return people::PointKind::ArmedPickUp;
        case PointRole::UnarmedPickUp: return people::PointKind::UnarmedPickUp;
        case PointRole::DropOff: break;
    }
    return people::PointKind::DropOff;
}

/// Everything a segment being built needs at hand.
struct Build {
    SceneObject& root;
    MainSegmentControl& control;
    Location city;
    kit::RoadColours colours;
    const Shape& shape;
    /// The anchored houses: each way's last stretch.
    float finalFrom = 0;
    /// How far along z the junction's road and pavements reach either side of its middle.
    float reach = JunctionHalf;
    /// The main road's houses end here, short of a roundabout's ring.
    float housesTo = 1e9f;
    /// Along z, where the blocks behind the main road's left and right rows leave room for a park.
    Gap parkLeft{}, parkRight{};

    kit::RoadOptions Road(float length, int lanes = 2) const {
        return {.length = length, .lanes = lanes, .colours = colours};
    }
};

/// One of the city's rows under `parent`, its fronts at `x` facing the road (+x when `facingPlusX`), `length` long
/// and centred at `z`; only its variant `variant` shows. A row that stands between two roads loses its yard.
SceneObject& Houses(Build& b, SceneObject& parent, float x, float z, float length, bool facingPlusX, int variant,
                    bool yard = true, Gap gap = {}, Gap back = {}) {
    SceneObject& row = Instantiate(RoadsideHouses(b.city, length, gap, back), parent);
    row.SetLocalPosition({x, 0, z});
    if (!facingPlusX) row.SetLocalEulerAngles({0, 180, 0});
    for (int child = 0; child < row.ChildCount(); child++) {
        SceneObject& set = row.Child(child);
        set.SetActive(child == variant % row.ChildCount());
        if (!yard)
            for (SceneObject* part : set.Children())
                if (part->Name() == "Backyard") part->SetActive(false);
    }
    return row;
}

/// A row turned to face along z: its fronts at `z`, facing +z when `facingPlusZ`, `length` long along x centred at
/// `x`.
void HousesAcross(Build& b, SceneObject& parent, float x, float z, float length, bool facingPlusZ, int variant,
                  bool yard) {
    SceneObject& row = Houses(b, parent, x, z, length, true, variant, yard);
    row.SetLocalEulerAngles({0, facingPlusZ ? -90.f : 90.f, 0});
}

/// Houses both sides of the main road between `from` and `to`, clear of `gap`.
void BothSides(Build& b, SceneObject& parent, float from, float to, int variant, Gap gap = {},
               float leftEdge = RoadHalf) {
    if (to - from < 6) return;
    const float middle = (from + to) / 2;
    const Gap local{gap.from - middle, gap.to - middle};
    const Gap parkLeft{b.parkLeft.from - middle, b.parkLeft.to - middle};
    const Gap parkRight{b.parkRight.from - middle, b.parkRight.to - middle};
    Houses(b, parent, -(leftEdge + KerbWidth + PavementWidth), middle, to - from, true, variant, true, local, parkLeft);
    // The right row is turned about, so its gaps run the other way.
    Houses(b, parent, HouseLine, middle, to - from, false, variant + 1, true, {-local.to, -local.from},
           {-parkRight.to, -parkRight.from});
}

/// A junction's side road on side `side` (−1 left, 1 right) that the route does not take, running on from the
/// junction's arm at `z` out of sight.
void SideRoadOn(Build& b, SceneObject& parent, float side, float z) {
    kit::RoadPiece on = kit::RoadPieces::Straight(parent, "Side road on", b.Road(SideRoadOnTo - ArmEnd));
    on.root->SetLocalPosition({side * ArmEnd, 0, z});
    on.root->SetLocalEulerAngles({0, side * 90, 0});
}

/// The city's furniture along a stretch of road under `parent` from its origin, `length` long.
void Furniture(Build& b, SceneObject& parent, float length, float stopZ = -1, float roadHalf = RoadHalf,
               bool openings = false) {
    if (length < 8) return;
    PlaceFurniture(
        parent, b.control, b.city,
        {.length = length, .roadHalf = roadHalf, .leftOpening = openings, .rightOpening = openings, .stopZ = stopZ});
}

/// A follow path under `parent` through `points`, with its guide line.
/// The path's anchors with two more on each long straight span, a little in from either end, so that the smooth
/// curve through them stays on the straight instead of swinging wide of it after a turn or a ramp.
Points Settled(const Points& points) {
    constexpr float Long = 8, In = 2.5f;
    Points settled;
    for (std::size_t i = 0; i < points.size(); i++) {
        if (i > 0) {
            const Vec3 a = points[i - 1], b = points[i];
            const float span = glm::distance(a, b);
            if (span > Long) {
                const Vec3 along = (b - a) / span;
                settled.push_back(a + along * In);
                settled.push_back(b - along * In);
            }
        }
        settled.push_back(points[i]);
    }
    return settled;
}

Ref<PathID> FollowPath(SceneObject& parent, const std::string& name, Points points) {
    SceneObject& object = parent.AddChild(name);
    auto& path = object.Add<Path>(BezierPath(Settled(points)));
    auto& id = object.Add<PathID>();
    SceneObject& lineObject = object.AddChild("Guide line");
    auto& renderer = lineObject.Add<LineRenderer>();
    renderer.alignment = LineAlignment::Flat;
    renderer.width = 0.9f;
    renderer.gradient = Gradient(Guide.WithAlpha(0.95f), Guide.WithAlpha(0.8f));
    auto& line = lineObject.Add<GenerateLine>();
    line.LR = renderer;
    line.pathCreated = path;
    id.Line = line;
    return id;
}

/// Appends a turn about (cx, cz) from `from` to `to` degrees (from +x towards +z), leaving out its first point.
void Arc(Points& points, float cx, float cz, float radius, float from, float to, float y = 0) {
    const int steps = std::max(2, int(std::abs(to - from) / 22.5f));
    for (int step = 1; step <= steps; step++) {
        const float angle = glm::radians(from + (to - from) * float(step) / float(steps));
        points.push_back({cx + radius * std::cos(angle), y, cz + radius * std::sin(angle)});
    }
}

/// The segment's point of its role on the driven path at `at`, in the way `way` when the segment has more than one.
Ref<PickUpPointActivity> Point(Build& b, SceneObject& way, Vec3 at) {
    return Ref<PickUpPointActivity>(&people::PickUpPoint(way, "Point", KindOf(b.shape.role), at));
}

/// The way on along +z from a junction (or the whole street): its road, houses, furniture, path and point.
struct Way {
    Ref<SceneObject> group;
    Ref<PathID> path;
    Ref<PickUpPointActivity> point;
};

/// Lays the road between `from` and `to` along the main line with whatever the shape carries there.
void MainRoad(Build& b, SceneObject& parent, float from, float to, Points& path, int variant);
void FeatureRoad(Build& b, SceneObject& parent, float from, float to, Points& path, int variant);

/// The route across a roundabout centred at `zc`, from the car's lane before it, leaving at `exitAngle` (degrees
/// from +x towards +z: 90 straight on, 180 to the left, 0 to the right), keeping left: round clockwise.
void RoundTheRing(Points& path, float zc, float exitAngle) {
    using namespace kit::RoundaboutSizes;
    path.push_back({LaneX, 0, zc - ArmStart - 4});
    const float enter = -90 - 24;
    // Clockwise is towards smaller angles.
    float leave = exitAngle;
    while (leave > enter - 20) leave -= 360;
    Arc(path, 0, zc, Lane, enter + 1, leave + 26);
}

Way StraightWay(Build& b, Points path, float junctionEnd) {
    const Shape& s = b.shape;
    SceneObject& group = b.root.AddChild("Straight way");
    Way way{group, {}, {}};
    const float length = s.length;
    MainRoad(b, group, junctionEnd, length, path, 0);
    path.push_back({LaneX, 0, length});
    const float stopZ = s.stopZ >= 0 ? s.stopZ : length * StopAt;
    way.point = Point(b, group, {LaneX, 0, stopZ});
    way.path = FollowPath(group, "Follow path", path);
    b.control.EndStraightPos = group.AddChild("End straight", {0, 0, length});
    return way;
}

/// A patch of grass under `parent`, `width` across x and `depth` along z, centred at `at`.
SceneObject& Lawn(SceneObject& parent, const std::string& name, Vec3 at, float width, float depth) {
    SceneObject& lawn = parent.AddChild(name, at);
    lawn.Add<MeshRenderer>(kit::MeshCache::Get(fmt::format("lawn {} {}", width, depth),
                                               [&] {
                                                   return MeshKit::Box({width, 0.06f, depth}, kit::palette::Grass);
                                               }),
                           kit::materials::Plain(), true);
    return lawn;
}

/// An alley's drive under `parent` on side `side` (−1 left, 1 right) of the road, its middle at `z`: from the kerb
/// `kerb` out from the road's middle, over the pavement and back between the houses. The drive is a little wider than
/// the lane's gap between the rows, so that it reaches under the houses on either side, and it reaches `back` metres
/// further back, over the corner to a side road just before it, so that no ground shows by it.
void Alley(Build& b, SceneObject& parent, float side, float kerb, float z, float back = 0) {
    using traffic_content::AlleyReach, traffic_content::DriveHeight;
    const float length = AlleyReach + 2 - kerb, width = traffic_content::AlleyWidth + 2 + back;
    SceneObject& drive = parent.AddChild("Alley", {side * (kerb + length / 2), DriveHeight / 2, z - back / 2});
    drive.Add<MeshRenderer>(
        kit::MeshCache::Get(fmt::format("alley {} {} {} {} {}", length, width, b.colours.asphalt.r, b.colours.asphalt.g,
                                        b.colours.asphalt.b),
                            [&] {
                                return MeshKit::Box({length, DriveHeight, width}, b.colours.asphalt);
                            }),
        kit::materials::Plain(), true);
}

/// The way out by the side road on side `side` (−1 left, 1 right) of the junction at `zj`, from the junction's arm
/// end: out along the side road, round the corner and along +z one street over to the segment's end.
Way SideWay(Build& b, float side, float zj, Points path) {
    const Shape& s = b.shape;
    const float length = s.length;
    SceneObject& group = b.root.AddChild(side < 0 ? "Left way" : "Right way");
    Way way{group, {}, {}};
    const float x = side * Jog;
    // Out along the side road.
    kit::RoadPiece out = kit::RoadPieces::Straight(group, "Side road", b.Road(Jog - RoadHalf - ArmEnd));
    out.root->SetLocalPosition({side * ArmEnd, 0, zj});
    out.root->SetLocalEulerAngles({0, side * 90, 0});
    kit::RoadPieces::Corner(group, "Corner", b.Road(0), side, -1).root->SetLocalPosition({x, 0, zj});
    const float along = zj + RoadHalf;
    kit::RoadPieces::Straight(group, "Road", b.Road(length - along)).root->SetLocalPosition({x, 0, along});

    // The car's lane: heading −x it keeps to smaller z, heading +x to larger z.
    const float laneZ = zj + side * (LaneWidth / 2);
    path.push_back({side * (ArmEnd + 2), 0, laneZ});
    const float radius = side < 0 ? LaneWidth : LaneWidth / 2;
    const float cx = x + LaneX - side * radius;
    path.push_back({cx, 0, laneZ});
    Arc(path, cx, laneZ + radius, radius, -90, side < 0 ? -180 : 0);
    const float stopZ = std::max(length * StopAt, along + RunUp);
    path.push_back({x + LaneX, 0, length});
    way.point = Point(b, group, {x + LaneX, 0, stopZ});
    way.path = FollowPath(group, "Follow path", path);
    (side < 0 ? b.control.EndLeftPos : b.control.EndRightPos) = group.AddChild("End", {x, 0, length});

    // Houses: the row on the way's left is the anchored one; the other, and those along the side road, are fixed.
    const float finalMiddle = (b.finalFrom + length) / 2;
    SceneObject& anchor = group.AddChild("Houses anchor", {x - HouseLine, 0, finalMiddle});
    (side < 0 ? b.control.leftBuildingPosition : b.control.RightBuildingPosition) = anchor;
    const float rowFrom = zj + HouseLine;
    // The row between the side street and the main road keeps its block clear where the rows across the main road's
    // end have theirs.
    const float acrossBlocksTo = zj + b.reach + BlockDeep + 1;
    const float outerLength = length - rowFrom, innerLength = b.finalFrom - rowFrom;
    if (side < 0)
        Houses(b, group, x + HouseLine, (rowFrom + length) / 2, outerLength, false, 1, true, {},
               {outerLength / 2 - (acrossBlocksTo - rowFrom), outerLength / 2 + 1});
    else
        Houses(b, group, x + HouseLine, (rowFrom + length) / 2, outerLength, false, 1);
    if (innerLength > 6) {
        if (side > 0)
            Houses(b, group, x - HouseLine, (rowFrom + b.finalFrom) / 2, innerLength, true, 2, true, {},
                   {-innerLength / 2 - 1, -innerLength / 2 + (acrossBlocksTo - rowFrom)});
        else
            Houses(b, group, x - HouseLine, (rowFrom + b.finalFrom) / 2, innerLength, true, 2);
    }
    // Along the side road on the near side, and across the end of the main road beyond the junction.
    // On the near side of the side road a park, whichever way the car takes: houses there would stand between the
    // camera and the car. It reaches back over the main road's block, which leaves it room, and in to the junction's
    // corner, under a roundabout's pavement.
    const bool ring = b.reach > JunctionHalf;
    const float nearFrom = HouseLine, nearTo = Jog + HouseLine;
    SceneObject& park =
        Lawn(b.root, side < 0 ? "Park on the left" : "Park on the right",
             {side * (nearFrom + nearTo) / 2, 0, zj - (HouseLine + ParkTo) / 2}, nearTo - nearFrom, ParkTo - HouseLine);
    // The trees and benches keep beyond the main road's houses.
    const float treesFrom = ArmEnd + 2, middle = (nearFrom + nearTo) / 2;
    for (int tree = 0; tree < 5; tree++) {
        const float along = side * (treesFrom + (float(tree) + 0.5f) * (nearTo - treesFrom) / 5 - middle);
        kit::StreetFurniture::Tree(park, {along, 0.03f, tree % 2 == 0 ? -3.f : 4.f}, tree + 3);
        if (tree % 2 == 1) kit::StreetFurniture::Bench(park, {along + 2, 0.03f, 7.5f}, 0);
    }
    // Beyond the park the corner of the way has a row of its own, facing the park and the corner's pavement.
    // It meets the row that runs on along the side street.
    const float cornerTo = side > 0 || innerLength > 6 ? rowFrom : b.finalFrom;
    Houses(b, group, side * (Jog + HouseLine), (zj - ParkTo + cornerTo) / 2, cornerTo - zj + ParkTo, side < 0, 3);
    // Across the main road's end they stand beyond the junction; beside the side road their fronts keep to its
    // pavement's edge, so that no strip of bare ground lies between. Beyond the main road the row runs on past the
    // other side road's end.
    const float acrossFrom = -(HouseLine + 11), acrossTo = Jog - HouseLine - 11;
    const float beyondFrom = -(HouseLine + BlockDeep);
    // A roundabout's ring reaches past the side road's start, and its row stays beyond it all along; the corner
    // between the ring's pavement, the side road's and the row gets a planted plot.
    const float besideFrom = ring ? acrossTo : HouseLine;
    if (ring) {
        // The plot keeps clear of the ring's carriageway and reaches under its and the side road's raised
        // pavements, which cover the rest.
        using kit::RoundaboutSizes::Outer;
        const float plotNear = HouseLine, plotFar = b.reach - 0.5f, plotTo = Jog - HouseLine - 10.6f;
        const float plotFrom = std::sqrt((Outer + 0.5f) * (Outer + 0.5f) - plotNear * plotNear);
        SceneObject& plot =
            Lawn(group, "Corner plot", {side * (plotFrom + plotTo) / 2, 0, zj + (plotNear + plotFar) / 2},
                 plotTo - plotFrom, plotFar - plotNear);
        const float across = (plotTo - plotFrom) / 2, along = (plotFar - plotNear) / 2;
        kit::StreetFurniture::Tree(plot, {side * (across - 2), 0.03f, -along + 4}, 4);
        kit::StreetFurniture::Tree(plot, {side * (2 - across / 2), 0.03f, along - 2.5f}, 5);
    }
    // On the right the way's own block reaches back over the main road's end from its last stretch: the rows across
    // keep their blocks only where there is room before it.
    const bool yard = side < 0 || b.finalFrom + AnchoredBlockClear > zj + b.reach + BlockDeep - 5;
    HousesAcross(b, group, side * (beyondFrom + acrossFrom) / 2, zj + b.reach, acrossFrom - beyondFrom, false, 2, true);
    HousesAcross(b, group, side * (acrossFrom + besideFrom) / 2, zj + b.reach, besideFrom - acrossFrom, false, 0, yard);
    if (acrossTo - besideFrom > 6)
        HousesAcross(b, group, side * (besideFrom + acrossTo) / 2, zj + HouseLine, acrossTo - besideFrom, false, 1,
                     yard);

    SceneObject& street = group.AddChild("Street", {x, 0, along});
    Furniture(b, street, length - along, stopZ - along);
    return way;
}

/// The way's last stretch: a plain street with the anchored houses on its left.
void FinalStretch(Build& b, SceneObject& parent, float from, float to, int variant) {
    const Shape& s = b.shape;
    SceneObject& stretch = parent.AddChild("Last stretch", {0, 0, from});
    kit::RoadOptions plain = b.Road(to - from);
    if (s.zebraAt > from + 5 && s.zebraAt < to - 5) plain.zebraAt = s.zebraAt - from;
    kit::RoadPieces::Straight(stretch, "Road", plain);
    const float middle = (from + to) / 2;
    b.control.straightBuildingPosition = parent.AddChild("Houses anchor", {-HouseLine, 0, middle});
    if (!s.quay) Houses(b, parent, HouseLine, middle, to - from, false, variant + 2);
    const float stopZ = s.stopZ >= 0 ? s.stopZ : s.length * StopAt;
    Furniture(b, stretch, to - from, stopZ - from);
    if (plain.zebraAt >= 0 && s.walkersCross) hazards_content::ZebraWalkers(stretch, plain.zebraAt - 1.6f);
    if (s.quay) {
        // The harbour opens beyond the right pavement, its quay wall along the kerb's line.
        SceneObject& harbour = stretch.AddChild("Harbour", {HouseLine + 15.6f + 0.6f, 0, (to - from) / 2});
        harbour.SetLocalEulerAngles({0, 90, 0});
        kit::River(harbour, "Water", 0, 30, to - from + 2);
    }
}

void MainRoad(Build& b, SceneObject& parent, float from, float to, Points& path, int variant) {
    if (to - from <= 0.01f) return;
    if (b.finalFrom >= 0 && b.finalFrom < to - 1) {
        if (b.finalFrom > from + 1) FeatureRoad(b, parent, from, b.finalFrom, path, variant);
        FinalStretch(b, parent, std::max(from, b.finalFrom), to, variant);
        return;
    }
    FeatureRoad(b, parent, from, to, path, variant);
}

void FeatureRoad(Build& b, SceneObject& parent, float from, float to, Points& path, int variant) {
    const Shape& s = b.shape;
    const float length = to - from;
    SceneObject& stretch = parent.AddChild("Stretch", {0, 0, from});
    auto local = [&](float z) { return z - from; };
    const bool hasFeature = s.feature != Feature::None && s.featureAt > from && s.featureAt < to;
    const bool zebraHere = s.zebraAt > from + 5 && s.zebraAt < to - 5;
    const bool railHere = s.railAt > from + 5 && s.railAt < to - 5;
    Gap gap{};
    if (railHere) gap = {s.railAt - HouseLine - 1, s.railAt + HouseLine + 1};

    auto straight = [&](SceneObject& under, float z0, float z1, kit::RoadOptions options) {
        if (z1 - z0 < 0.5f) return;
        options.length = z1 - z0;
        if (options.zebraAt >= 0) options.zebraAt -= z0 - from;
        if (options.zebraAt >= 0 && (options.zebraAt < 3 || options.zebraAt > options.length - 3)) options.zebraAt = -1;
        kit::RoadPieces::Straight(under, "Road", options).root->SetLocalPosition({0, 0, local(z0)});
    };
    kit::RoadOptions plain = b.Road(0);
    if (zebraHere) plain.zebraAt = s.zebraAt - from;
    // A road overhead or underneath leaves a gap in the houses.
    auto crossingGap = [&](float zc) { return Gap{zc - HouseLine - 1, zc + HouseLine + 1}; };

    switch (hasFeature ? s.feature : Feature::None) {
        case Feature::None: {
            straight(stretch, from, to, plain);
            BothSides(b, parent, from, std::min(to, b.housesTo), variant, gap);
            Furniture(b, stretch, length, s.role == PointRole::ArmedPickUp ? local(s.stopZ) : -1, RoadHalf, railHere);
            break;
        }
        case Feature::ThreeLanes:
        case Feature::Blend: {
            kit::RoadOptions wide = b.Road(0, 3);
            wide.lanesLeft = 2;
            straight(stretch, from, to, wide);
            // The lanes beside the route come and go by alleys between the houses at the stretch's ends.
            constexpr float Gap = traffic_content::AlleyWidth + 1;
            BothSides(b, parent, from + Gap, to - Gap, variant, gap, 2 * LaneWidth);
            const float nearAlley = Gap / 2, farAlley = length - Gap / 2;
            // The near alley opens onto the corner of the junction before the stretch.
            constexpr float Corner = 2;
            for (float z : {nearAlley, farAlley}) {
                const float back = z == nearAlley ? Corner : 0;
                Alley(b, stretch, -1, 2 * LaneWidth, z, back);
                Alley(b, stretch, 1, RoadHalf, z, back);
            }
            using End = traffic_content::LaneEnd;
            const float outer = LaneX - LaneWidth;
            if (s.feature == Feature::Blend) {
                // Out to the new lane and back in before the end.
                path.push_back({LaneX, 0, from + 4});
                path.push_back({outer, 0, from + 16});
                path.push_back({outer, 0, to - 20});
                path.push_back({LaneX, 0, to - 6});
            } else {
                // The outer lane's traffic goes the car's way, slower than the car.
                traffic_content::AddLaneAlong(stretch, "Outer lane", outer, 2 * LaneWidth,
                                              {nearAlley, End::Kind::Alley}, {farAlley, End::Kind::Alley});
            }
            // Oncoming traffic from beyond the segment's end, off into the junction's side road before the stretch
            // or else the alley at its start.
            const bool sideRoad = s.junction == Junction::Crossing || s.junction == Junction::TeeRight;
            traffic_content::AddLaneAlong(
                stretch, "Oncoming lane", -LaneX, RoadHalf, {local(s.length + traffic_content::Beyond)},
                sideRoad ? End{local(s.junctionAt), End::Kind::SideRoad} : End{nearAlley, End::Kind::Alley});
            break;
        }
        case Feature::Bridge:
        case Feature::OneWayBridge: {
            // The street climbs a little over the river and comes down again; houses stand back from the water.
            const float river = 22, ramp = 14;
            const float zc = s.featureAt, deckFrom = zc - river / 2 - ramp, deckTo = zc + river / 2 + ramp;
            const bool oneWay = s.feature == Feature::OneWayBridge;
            // Both lanes of the one-way stretch go the car's way: white between them, not the yellow of a two-way road.
            kit::RoadOptions road = plain;
            if (oneWay) road.colours.centreLine = road.colours.paint;
            straight(stretch, from, deckFrom, road);
            straight(stretch, deckTo, to, road);
            kit::River(stretch, "River", local(zc), river, 160);
            Points deck;
            for (int i = 0; i <= 12; i++) {
                const float t = float(i) / 12, z = deckFrom + t * (deckTo - deckFrom);
                const float rise = BridgeRise * (0.5f - 0.5f * std::cos(2 * 3.14159265f * t));
                deck.push_back({0, rise, local(z)});
            }
            kit::Deck(stretch, "Bridge", deck, road);
            for (const Vec3& p : deck) path.push_back({LaneX, p.y, p.z + from});
            // One way, its second lane's traffic comes out of an alley before the bridge and turns off into one
            // after it; the streets either side leave their middles clear for them.
            const float nearAlley = (from + deckFrom) / 2, farAlley = (deckTo + to) / 2;
            auto alleyGap = [&](float z) {
                return oneWay
                           ? Gap{z - traffic_content::AlleyWidth / 2 - 0.5f, z + traffic_content::AlleyWidth / 2 + 0.5f}
                           : Gap{};
            };
            BothSides(b, parent, from, zc - river / 2 - 2, variant, alleyGap(nearAlley));
            BothSides(b, parent, zc + river / 2 + 2, to, variant, alleyGap(farAlley));
            SceneObject& near = stretch.AddChild("Near street");
            Furniture(b, near, deckFrom - from, -1, RoadHalf, oneWay);
            SceneObject& far = stretch.AddChild("Far street", {0, 0, local(deckTo)});
            Furniture(b, far, to - deckTo, -1, RoadHalf, oneWay);
            if (oneWay) {
                for (float z : {nearAlley, farAlley})
                    for (float side : {-1.f, 1.f}) Alley(b, stretch, side, RoadHalf, local(z));
                using End = traffic_content::LaneEnd;
                traffic_content::AddLaneAlong(stretch, "Beside the car", -LaneX, RoadHalf,
                                              {local(nearAlley), End::Kind::Alley}, {local(farAlley), End::Kind::Alley},
                                              deck);
            }
            break;
        }
        case Feature::Flyover: {
            // The route rises over a crossing street whose traffic runs below.
            const float ramp = 26, zc = s.featureAt, deckFrom = zc - ramp - 6, deckTo = zc + ramp + 6;
            straight(stretch, from, deckFrom, plain);
            straight(stretch, deckTo, to, plain);
            kit::RoadPiece below = kit::RoadPieces::Straight(stretch, "Street below", b.Road(2 * 60));
            below.root->SetLocalPosition({-60, 0, local(zc)});
            below.root->SetLocalEulerAngles({0, 90, 0});
            Points deck;
            for (int i = 0; i <= 16; i++) {
                const float t = float(i) / 16, z = deckFrom + t * (deckTo - deckFrom);
                const float u = std::min(1.f, std::min(t, 1 - t) * (deckTo - deckFrom) / ramp);
                deck.push_back({0, FlyoverRise * (0.5f - 0.5f * std::cos(3.14159265f * u)), local(z)});
            }
            const float under = local(zc);
            kit::Deck(stretch, "Flyover", deck, plain,
                      [under](Vec3 foot) { return std::abs(foot.z - under) > HouseLine + 1; });
            for (const Vec3& p : deck) path.push_back({LaneX, p.y, p.z + from});
            traffic_content::AddLane(
                stretch, "Below, to the right",
                {{-42, 0, under + LaneWidth / 2}, {0, 0, under + LaneWidth / 2}, {42, 0, under + LaneWidth / 2}});
            BothSides(b, parent, from, to, variant, crossingGap(zc));
            SceneObject& far = stretch.AddChild("Far street", {0, 0, local(deckTo)});
            Furniture(b, far, to - deckTo);
            break;
        }
        case Feature::Overpass: {
            // A road crosses overhead on its piers; the route stays on the ground.
            straight(stretch, from, to, plain);
            const float zc = s.featureAt;
            SceneObject& deck =
                kit::Deck(stretch, "Overpass", {{-70, OverpassHeight, local(zc)}, {70, OverpassHeight, local(zc)}},
                          plain, [](Vec3 foot) { return std::abs(foot.x) > HouseLine + 1; });
            auto& seeThrough = deck.Add<SeeThroughDeck>();
            seeThrough.centre = {0, OverpassHeight, local(zc)};
            seeThrough.halfWidth = kit::DeckHalfWidth(plain);
            BothSides(b, parent, from, to, variant, crossingGap(zc));
            Furniture(b, stretch, length, -1, RoadHalf, false);
            break;
        }
        case Feature::TwoCrossings: {
            const float first = s.featureAt, second = s.featureAt + 26;
            straight(stretch, from, first - JunctionHalf, plain);
            for (float at : {first, second})
                kit::RoadPieces::Crossing(stretch, "Crossroads", b.Road(2 * JunctionHalf))
                    .root->SetLocalPosition({0, 0, local(at - JunctionHalf)});
            straight(stretch, first + JunctionHalf, second - JunctionHalf, b.Road(0));
            straight(stretch, second + JunctionHalf, to, b.Road(0));
            SceneObject& lanes = stretch.AddChild("Crossing lanes", {0, 0, local(second - 30)});
            traffic_content::AddLanes(lanes, traffic_content::Lanes::Crossing, 60);
            // The crossing streets run on out of sight, with a house on each corner between them.
            for (float at : {first, second})
                for (float side : {-1.f, 1.f}) SideRoadOn(b, stretch, side, local(at));
            BothSides(b, parent, first + HouseLine, second - HouseLine, variant + 1);
            BothSides(b, parent, from, first - HouseLine - 1, variant);
            BothSides(b, parent, second + HouseLine + 1, to, variant);
            SceneObject& far = stretch.AddChild("Far street", {0, 0, local(second + JunctionHalf)});
            Furniture(b, far, to - second - JunctionHalf);
            break;
        }
    }
    if (zebraHere && s.walkersCross) hazards_content::ZebraWalkers(stretch, local(s.zebraAt - 1.6f));
    if (railHere) hazards_content::RailwayCrossing(stretch, local(s.railAt));
}

}  // namespace

Template MakeSegment(std::string name, Location city, Shape shape) {
    return Template(std::move(name), [city, shape](SceneObject& root) {
        auto& control = root.Add<MainSegmentControl>();
        control.firstSegment = shape.role == PointRole::ArmedPickUp;
        Build b{root, control, city, city_content::LookOf(city).road, shape};
        const float length = shape.length;
        const bool junction = shape.junction != Junction::None;
        const float zj = shape.junctionAt;
        const bool ring = shape.junction == Junction::Roundabout;
        if (ring) b.reach = 19;
        b.finalFrom = shape.feature != Feature::None || shape.railAt >= 0 ? length - 24
                      : junction                                          ? zj + b.reach + 0.5f
                                                                          : 0;
        control.StartStraightPos = root.AddChild("Start");

        Points path{{LaneX, 0, 0}};
        float mainTo = length;
        if (junction) {
            // The street up to the junction, and the junction, which every way shares.
            mainTo = ring ? zj - kit::RoundaboutSizes::ArmStart : zj - JunctionHalf;
            const bool left = shape.junction != Junction::TeeRight, right = shape.junction != Junction::TeeLeft;
            const float saved = b.finalFrom;
            b.finalFrom = -1;
            if (ring) b.housesTo = zj - b.reach;
            if (shape.sideWays) {
                // The parks by the side roads take the back of the main road's blocks before the junction.
                const Gap park{zj - ParkTo - 0.5f, zj + 1};
                if (left) b.parkLeft = park;
                if (right) b.parkRight = park;
            }
            MainRoad(b, root, 0, mainTo, path, 1);
            b.finalFrom = saved;
            b.housesTo = 1e9f;
            b.parkLeft = b.parkRight = {};
            if (shape.junction == Junction::Roundabout) {
                using kit::RoundaboutSizes::ArmStart;
                kit::Roundabout(root, "Roundabout", {0, 0, zj}, b.Road(0), true, true);
                for (float side : {-1.f, 1.f}) {
                    kit::RoadPiece arm = kit::RoadPieces::Straight(root, "Arm", b.Road(ArmEnd - ArmStart));
                    arm.root->SetLocalPosition({side * ArmStart, 0, zj});
                    arm.root->SetLocalEulerAngles({0, side * 90, 0});
                    // The main road's houses stop short of the ring; without a park there, a lawn takes the corner.
                    if (!shape.sideWays)
                        Lawn(root, "Corner lawn",
                             {side * (2 * HouseLine + BlockDeep) / 2, 0, zj - (b.reach + HouseLine) / 2}, BlockDeep,
                             b.reach - HouseLine);
                }
            } else {
                kit::RoadOptions options = b.Road(2 * JunctionHalf);
                kit::RoadPiece piece =
                    shape.junction == Junction::Crossing
                        ? kit::RoadPieces::Crossing(root, "Junction", options)
                        : kit::RoadPieces::TJunction(root, "Junction", options, shape.junction == Junction::TeeLeft);
                piece.root->SetLocalPosition({0, 0, zj - JunctionHalf});
            }
            if (!ring) {
                SceneObject& corner = root.AddChild("Junction street", {0, 0, zj - JunctionHalf});
                Furniture(b, corner, 2 * JunctionHalf, -1, RoadHalf, true);
            }
            if (shape.junction == Junction::TeeLeft || shape.junction == Junction::TeeRight) {
                // Across from the side road the row runs on past the junction.
                const bool onLeft = shape.junction == Junction::TeeRight;
                Houses(b, root, onLeft ? -HouseLine : HouseLine, zj, 2 * JunctionHalf, onLeft, 3);
            }

            std::vector<Way> ways;
            // Straight on.
            Points straight = path;
            float junctionEnd = zj + JunctionHalf;
            if (shape.junction == Junction::Roundabout) {
                RoundTheRing(straight, zj, 90);
                straight.push_back({LaneX, 0, zj + kit::RoundaboutSizes::ArmStart + 3});
                junctionEnd = zj + kit::RoundaboutSizes::ArmStart;
            }
            Way ahead = StraightWay(b, straight, junctionEnd);
            if (shape.lanes != traffic_content::Lanes::None) {
                // Laid as on a stretch of `LaneSpan` with the junction in its middle: the lanes along the route run
                // 25 m past its end, beyond this segment's end and out of sight.
                SceneObject& lanes = ahead.group->AddChild("Junction lanes", {0, 0, zj - LaneSpan / 2});
                traffic_content::AddLanes(lanes, shape.lanes, LaneSpan);
            }
            if (shape.junction == Junction::Roundabout) {
                // Round the ring from the right arm to the left, across the car's way in.
                const float r = kit::RoundaboutSizes::Lane;
                Points ring{{45, 0, zj - LaneWidth / 2}, {ArmEnd, 0, zj - LaneWidth / 2}};
                Arc(ring, 0, zj, r, -10, -170);
                ring.push_back({-ArmEnd, 0, zj - LaneWidth / 2});
                ring.push_back({-45, 0, zj - LaneWidth / 2});
                traffic_content::AddLane(*ahead.group, "Round the ring", ring);
            }
            control.straightEnd = {ahead.group};
            Way leftWay, rightWay;
            if (shape.sideWays) {
                for (float side : {-1.f, 1.f}) {
                    if ((side < 0 && !left) || (side > 0 && !right)) continue;
                    Points turn = path;
                    if (shape.junction == Junction::Roundabout) {
                        RoundTheRing(turn, zj, side < 0 ? 180 : 0);
                    } else if (side < 0) {
                        // A left turn into the near lane of the side road.
                        turn.push_back({LaneX, 0, zj - 9});
                        Arc(turn, LaneX - LaneWidth, zj - LaneWidth / 2 - LaneWidth, LaneWidth, 0, 90);
                    } else {
                        // A right turn across the oncoming lane into the far lane of the side road.
                        const float radius = 1.5f * LaneWidth;
                        turn.push_back({LaneX, 0, zj - 9});
                        Arc(turn, LaneX + radius, zj + LaneWidth / 2 - radius, radius, 180, 90);
                    }
                    Way way = SideWay(b, side, zj, turn);
                    (side < 0 ? leftWay : rightWay) = way;
                    (side < 0 ? control.leftEnd : control.RightEnd) = {way.group};
                }
            }
            // A side road the route does not take runs on out of sight, under its lanes' cars, wherever the route goes.
            for (float side : {-1.f, 1.f}) {
                if ((side < 0 && !left) || (side > 0 && !right)) continue;
                const Way& taken = side < 0 ? leftWay : rightWay;
                for (const Way* way : {&leftWay, &rightWay, &ahead}) {
                    if (!way->group || way == &taken) continue;
                    SideRoadOn(b, *way->group, side, zj);
                    // Beyond a roundabout's ring the houses stand back from it; a lawn fills the corner.
                    if (ring)
                        Lawn(*way->group, "Far corner lawn",
                             {side * (2 * HouseLine + BlockDeep) / 2, 0, zj + (b.reach + HouseLine) / 2}, BlockDeep,
                             b.reach - HouseLine);
                }
            }
            // Points and paths in the order left, right, straight; the drop-offs by way.
            for (Way* way : {&leftWay, &rightWay, &ahead}) {
                if (!way->path) continue;
                control.pathIDs.push_back(way->path);
                control.pickUpPointActivities.push_back(way->point);
            }
            if (shape.role == PointRole::DropOff) {
                control.DropOffPointLeft = leftWay.point;
                control.DropOffPointRight = rightWay.point;
                control.DropOffPointStright = ahead.point;
            }
        } else {
            Way ahead = StraightWay(b, path, 0);
            control.straightEnd = {ahead.group};
            control.pathIDs = {ahead.path};
            control.pickUpPointActivities = {ahead.point};
            if (shape.role == PointRole::DropOff) control.DropOffPointStright = ahead.point;
            if (shape.lanes != traffic_content::Lanes::None)
                traffic_content::AddLanes(*ahead.group, shape.lanes, length);
        }
        // The bills down the car's lane, on road that every way out shares.
        const float billsFrom = shape.role == PointRole::ArmedPickUp ? shape.stopZ + 8 : 8;
        const float billsTo = std::min(billsFrom + 12, (junction ? zj - 10 : length * 0.6f));
        if (billsTo > billsFrom && shape.feature != Feature::Blend)
            control.CoinsControllers = {
                Ref<SceneObject>(&pickups_content::BillRow(root, LaneX, billsFrom, billsTo, BillSpacing))};

        hazards_content::AddHazards(root, {.length = junction ? zj - JunctionHalf : length,
                                           .railway = false,
                                           .sideRoads = false,
                                           .spinners = shape.spinners});

        if (shape.leadIn > 0) {
            kit::RoadOptions options = b.Road(shape.leadIn);
            kit::RoadPiece road = shape.leadInCrossing ? kit::RoadPieces::Crossing(root, "Lead-in road", options)
                                                       : kit::RoadPieces::Straight(root, "Lead-in road", options);
            road.root->SetLocalPosition({0, 0, -shape.leadIn});
            const float half = shape.leadIn / 2;
            if (shape.quay) {
                // The harbour runs on behind the start, as far as the street does.
                Houses(b, root, -HouseLine, -half, shape.leadIn, true, 2);
                SceneObject& harbour = root.AddChild("Harbour behind", {HouseLine + 15.6f + 0.6f, 0, -half});
                harbour.SetLocalEulerAngles({0, 90, 0});
                kit::River(harbour, "Water", 0, 30, shape.leadIn + 2);
            } else {
                BothSides(b, root, -shape.leadIn, 0, 2,
                          shape.leadInCrossing ? Gap{-half - HouseLine - 1, -half + HouseLine + 1} : Gap{});
            }
        }

        // The anchored sets: every way's last stretch is as long, so one set serves each anchor.
        const float finalLength = length - b.finalFrom;
        // A set at the right way's anchor has its block over the main road's end: it starts clear of the rows across.
        const Gap back = control.EndRightPos ? Gap{-finalLength / 2 - 1, -finalLength / 2 + AnchoredBlockClear} : Gap{};
        control.Buildings = RoadsideHouses(city, finalLength, {}, back);
        const float stopZ = shape.stopZ >= 0 ? shape.stopZ : length * StopAt;
        const float ahead = stopZ - (b.finalFrom + length) / 2 + 2;
        control.EndDropOffBuilding = LastStopHouses(city, finalLength, ahead, {}, back);
        control.LastMonumentBuildings = MonumentPlaza(city, finalLength, ahead, {}, back);
        if (!control.RightBuildingPosition && !shape.quay) {
            // Without a way to the right the straight way's right row would take the set; it has its own.
            control.RightBuildingPosition = control.straightEnd[0]->AddChild("Spare anchor", {0, -50, 0});
            control.RightBuildingPosition->SetActive(false);
        }
        if (!control.leftBuildingPosition) control.leftBuildingPosition = control.straightBuildingPosition;
    });
}

Shape Fitted(Shape shape) {
    if (shape.junction != Junction::None) shape.length = std::max(shape.length, shape.junctionAt + 55);
    if (shape.lanes != traffic_content::Lanes::None && shape.feature == Feature::None)
        shape.length = shape.junctionAt + LaneSpan / 2 + 5;
    return shape;
}

Template ClosingSegment(Location city) {
    return Template("Closing segment", [city](SceneObject& root) {
        auto& control = root.Add<MainSegmentControl>();
        control.DecoSegment = true;
        constexpr float Length = 90;
        const kit::RoadColours colours = city_content::LookOf(city).road;
        kit::RoadPiece piece =
            kit::RoadPieces::Straight(root, "Road", {.length = Length, .lanes = 2, .colours = colours});
        control.StartStraightPos = piece.start;
        control.EndStraightPos = piece.endStraight;
        control.pathIDs = {
            FollowPath(root, "Follow path", {{LaneX, 0, 0}, {LaneX, 0, Length / 2}, {LaneX, 0, Length}})};
        PlaceFurniture(root, control, city, {.length = Length, .roadHalf = RoadHalf});
        // No roadside sets are placed on a closing segment: its houses are its own, and a row across the end closes
        // the street.
        const Shape shape;
        Build b{root, control, city, colours, shape};
        BothSides(b, root, 0, Length, 0);
        SceneObject& across = Instantiate(RoadsideHouses(city, 3 * HouseLine), root);
        across.SetLocalPosition({0, 0, Length + 1});
        across.SetLocalEulerAngles({0, 90, 0});
        for (int variant = 0; variant < across.ChildCount(); variant++) across.Child(variant).SetActive(variant == 1);
    });
}

}  // namespace level_content
