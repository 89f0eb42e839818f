#include "content/level/segments.h"

#include <fmt/format.h>

#include "content/cities/city_look.h"
#include "content/hazards/segment_hazards.h"
#include "content/kit/palette.h"
#include "content/kit/road_pieces.h"
#include "content/kit/street_furniture.h"
#include "content/level/street_sets.h"
#include "content/people/pick_up_point.h"
#include "content/pickups/pickup_models.h"
#include "content/traffic/traffic_lanes.h"
#include "engine/path/path.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "gameplay/level/generate_line.h"
#include "gameplay/level/level_data.h"
#include "gameplay/level/main_segment_control.h"
#include "gameplay/level/path_id.h"
#include "gameplay/level/sub_building_position.h"
#include "gameplay/people/pick_up_point_activity.h"

namespace level_content {
namespace {

using kit::RoadSizes::KerbWidth;
using kit::RoadSizes::LaneWidth;
using kit::RoadSizes::PavementHeight;
using kit::RoadSizes::PavementWidth;

constexpr int Lanes = 2;
constexpr float RoadHalf = Lanes * LaneWidth / 2;
/// The houses' fronts, at the pavement's outer edge.
constexpr float HouseLine = RoadHalf + KerbWidth + PavementWidth;
/// Guide-line colour: after the car, the most saturated thing on the road.
constexpr Color Guide = Color::Hex(0x35d0ff);
constexpr float BillSpacing = 4;

/// The people's point of the kind the segment's role asks for.
people::PointKind KindOf(PointRole role) {
    switch (role) {
        case PointRole::ArmedPickUp: return people::PointKind::ArmedPickUp;
        case PointRole::UnarmedPickUp: return people::PointKind::UnarmedPickUp;
        case PointRole::DropOff: break;
    }
    return people::PointKind::DropOff;
}

enum class Road { Straight, Crossing, JunctionLeft, JunctionRight };

struct Shape {
    Road road = Road::Straight;
    float length = 60;
    PointRole role = PointRole::DropOff;
    /// The start's first stop comes early, so the level begins with a passenger in sight.
    float stopZ = -1;
    /// The start carries the street on behind the car, so that the camera never looks past the city's edge.
    float leadIn = 0;
    float zebraAt = -1;
    traffic_content::Lanes lanes = traffic_content::Lanes::None;
    /// The bills down the car's lane, on road that every way out shares: before any side road.
    float billsFrom = 10, billsTo = 22;
    /// Walkers loop over the zebra.
    bool walkersCross = false;
    /// A railway crosses the middle, through a gap in the houses as a side road's.
    bool railway = false;
};

/// Houses on both sides, the left ones the right way round and the right ones turned about, `length` long and centred
/// at `z`; every variant but the first switched off.
void BothRows(SceneObject& root, Location city, float length, float z) {
    for (float side : {-1.f, 1.f}) {
        SceneObject& row = Instantiate(RoadsideHouses(city, length), root);
        row.SetLocalPosition({side * HouseLine, 0, z});
        if (side > 0) row.SetLocalEulerAngles({0, 180, 0});
        for (int variant = 1; variant < row.ChildCount(); variant++) row.Child(variant).SetActive(false);
    }
}

/// The street behind the start: road and houses that no path runs on.
void LeadIn(SceneObject& root, Location city, float length) {
    kit::RoadPiece road = kit::RoadPieces::Straight(
        root, "Lead-in road", {.length = length, .lanes = Lanes, .colours = city_content::LookOf(city).road});
    road.root->SetLocalPosition({0, 0, -length});
    BothRows(root, city, length, -length / 2);
}

/// The follow path down the car's lane, with its guide line under it.
Ref<PathID> FollowPath(SceneObject& segment, float length) {
    SceneObject& object = segment.AddChild("Follow path");
    auto& path = object.Add<Path>(BezierPath({{LaneX, 0, 0}, {LaneX, 0, length / 2}, {LaneX, 0, length}}));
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

Template MakeSegment(std::string name, Location city, Shape shape) {
    return Template(std::move(name), [city, shape](SceneObject& root) {
        auto& control = root.Add<MainSegmentControl>();
        const float length = shape.length, middle = length / 2;
        kit::RoadOptions options{
            .length = length, .lanes = Lanes, .zebraAt = shape.zebraAt, .colours = city_content::LookOf(city).road};
        kit::RoadPiece piece;
        switch (shape.road) {
            case Road::Straight: piece = kit::RoadPieces::Straight(root, "Road", options); break;
            case Road::Crossing: piece = kit::RoadPieces::Crossing(root, "Road", options); break;
            case Road::JunctionLeft: piece = kit::RoadPieces::TJunction(root, "Road", options, true); break;
            case Road::JunctionRight: piece = kit::RoadPieces::TJunction(root, "Road", options, false); break;
        }
        control.StartStraightPos = piece.start;
        control.EndStraightPos = piece.endStraight;
        // The side roads lead out of the picture: the route always goes on straight in the first city.
        control.straightEnd = {piece.root};

        const float stopZ = shape.stopZ >= 0 ? shape.stopZ : length * StopAt;
        control.firstSegment = shape.role == PointRole::ArmedPickUp;
        Ref<PickUpPointActivity> point(&people::PickUpPoint(root, "Point", KindOf(shape.role), {LaneX, 0, stopZ}));
        control.pickUpPointActivities = {point};
        if (shape.role == PointRole::DropOff) control.DropOffPointStright = point;
        control.pathIDs = {FollowPath(root, length)};
        control.CoinsControllers = {
            Ref<SceneObject>(&pickups_content::BillRow(root, LaneX, shape.billsFrom, shape.billsTo, BillSpacing))};

        const bool leftRoad = shape.road == Road::Crossing || shape.road == Road::JunctionLeft || shape.railway;
        const bool rightRoad = shape.road == Road::Crossing || shape.road == Road::JunctionRight || shape.railway;
        PlaceFurniture(root, control, city,
                       {.length = length,
                        .roadHalf = RoadHalf,
                        .leftOpening = leftRoad,
                        .rightOpening = rightRoad,
                        .stopZ = stopZ});
        traffic_content::AddLanes(root, shape.lanes, length);
        if (shape.leadIn > 0) LeadIn(root, city, shape.leadIn);
        hazards_content::AddHazards(root, {.length = length,
                                           .crossingWalkersAt = shape.walkersCross ? shape.zebraAt : -1,
                                           .railway = shape.railway,
                                           .sideRoads = shape.road != Road::Straight,
                                           .spinners = shape.road == Road::Straight && !shape.railway});

        // Both rows leave the same room in their middle, where a side road may leave, so one set serves both anchors;
        // the right one is turned about.
        const bool sideRoad = shape.road != Road::Straight || shape.railway;
        constexpr float SideRoadHalf = RoadHalf + KerbWidth + PavementWidth + 0.5f;
        const Gap gap = sideRoad ? Gap{-SideRoadHalf, SideRoadHalf} : Gap{};
        control.Buildings = RoadsideHouses(city, length, gap);
        control.leftBuildingPosition = root.AddChild("Left houses", {-HouseLine, 0, middle});
        control.straightBuildingPosition = control.leftBuildingPosition;
        SceneObject& rightHouses = root.AddChild("Right houses", {HouseLine, 0, middle});
        rightHouses.SetLocalEulerAngles({0, 180, 0});
        control.RightBuildingPosition = rightHouses;
        control.EndDropOffBuilding = LastStopHouses(city, length, stopZ - middle + 2, gap);
        control.LastMonumentBuildings = MonumentPlaza(city, length, stopZ - middle + 2, gap);
    });
}

}  // namespace

std::vector<Template> MainSegments(Location city) {
    std::vector<Template> segments(static_cast<std::size_t>(SegmentTypeCount));
    auto set = [&](SegmentType type, Shape shape) {
        segments[std::size_t(type)] = MakeSegment(fmt::format("Segment {}", int(type)), city, shape);
    };
    set(SegmentType::Start_01_NoLRS, {.role = PointRole::ArmedPickUp,
                                      .stopZ = StartStopZ,
                                      .leadIn = 60,
                                      .zebraAt = 52,
                                      .billsFrom = StartStopZ + 8,
                                      .billsTo = StartStopZ + 16});
    set(SegmentType::MainSegement_01_LRS, {.role = PointRole::DropOff, .zebraAt = 20});
    set(SegmentType::MainSegement_04_LRS_4Crossing,
        {.road = Road::Crossing, .role = PointRole::DropOff, .lanes = traffic_content::Lanes::Crossing});
    set(SegmentType::MainSegement_05_LRS_4Crossing_Train, {.length = 70, .role = PointRole::DropOff, .railway = true});
    set(SegmentType::MainSegement_06_LRS_Zebra,
        {.length = 50, .role = PointRole::DropOff, .zebraAt = 14, .walkersCross = true});
    set(SegmentType::Connecting_01_Straight_NO_LRS, {.role = PointRole::UnarmedPickUp});
    set(SegmentType::Connecting_02_LR,
        {.road = Road::Crossing, .role = PointRole::UnarmedPickUp, .lanes = traffic_content::Lanes::Crossing});
    set(SegmentType::Connecting_03_LR_1Cross,
        {.road = Road::JunctionLeft, .role = PointRole::UnarmedPickUp, .lanes = traffic_content::Lanes::JunctionLeft});
    set(SegmentType::MainSegement_07_LRS,
        {.road = Road::JunctionRight, .role = PointRole::DropOff, .lanes = traffic_content::Lanes::JunctionRight});
    return segments;
}

Template ClosingSegment(Location city) {
    return Template("Closing segment", [city](SceneObject& root) {
        auto& control = root.Add<MainSegmentControl>();
        control.DecoSegment = true;
        constexpr float Length = 90;
        kit::RoadPiece piece = kit::RoadPieces::Straight(
            root, "Road", {.length = Length, .lanes = Lanes, .colours = city_content::LookOf(city).road});
        control.StartStraightPos = piece.start;
        control.EndStraightPos = piece.endStraight;
        control.pathIDs = {FollowPath(root, Length)};
        PlaceFurniture(root, control, city, {.length = Length, .roadHalf = RoadHalf});
        // No roadside sets are placed on a closing segment: its houses are its own, and a row across the end closes
        // the street.
        BothRows(root, city, Length, Length / 2);
        SceneObject& across = Instantiate(RoadsideHouses(city, 3 * HouseLine), root);
        across.SetLocalPosition({0, 0, Length + 1});
        across.SetLocalEulerAngles({0, 90, 0});
        for (int variant = 0; variant < across.ChildCount(); variant++) across.Child(variant).SetActive(variant == 1);
    });
}

}  // namespace level_content
