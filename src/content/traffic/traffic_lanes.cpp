#include "content/traffic/traffic_lanes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/kit/road_pieces.h"
#include "content/traffic/traffic_cars.h"
#include "engine/path/path.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "gameplay/level/position_spawner_and_destroyer.h"
#include "gameplay/traffic/car_spawner.h"
#include "gameplay/traffic/enemy_car_list.h"

namespace traffic_content {
namespace {

using kit::RoadSizes::LaneWidth;

/// A lane's middle, from the road's middle line.
constexpr float Keep = LaneWidth / 2;
/// How far out along a side road lanes begin and end: well past the edge of the picture.
constexpr float Across = 45;
constexpr float TurnRadius = LaneWidth;
/// Into an alley, from a lane a little way out from the kerb.
constexpr float AlleyTurn = 4;
/// Wider, so that a car joining the route keeps clear of one turning off it.
constexpr float JoinRadius = 5;
/// Where a car that turns across the car's lane crosses it, from the side road's middle line.
constexpr float Clear = 0.5f;

// Quiet on the first levels; the bounds shrink towards their floors as the levels go by. A lane is always longer
// than the lane speed times the longest interval, so a car is always on its way.
constexpr float FirstMinInterval = 2.6f, FirstMaxInterval = 4.5f;

using Points = std::vector<Vec3>;

/// Adds a quarter turn about `center` (in x, z) from `from` to `to` degrees, measured from +x towards +z, leaving out
/// its first point.
void Arc(Points& points, float cx, float cz, float radius, float from, float to) {
    constexpr int Steps = 4;
    constexpr float Radians = 3.14159265f / 180;
    for (int step = 1; step <= Steps; step++) {
        const float angle = (from + (to - from) * float(step) / Steps) * Radians;
        points.push_back({cx + radius * std::cos(angle), 0, cz + radius * std::sin(angle)});
    }
}

}  // namespace

Gameplay::Player::CarSpawner& AddLane(SceneObject& parent, std::string name, const std::vector<Vec3>& points) {
    SceneObject& root = parent.AddChild(std::move(name));
    auto& path = root.AddChild("Path").Add<Path>(BezierPath(points));

    SceneObject& end = root.AddChild("End");
    end.SetTag("CarDestroyer");
    auto& trigger = end.Add<Collider>();
    trigger.SetTrigger(true);
    trigger.SetSize({1, 1, 1});
    trigger.SetCenter({0, 0.8f, 0});

    auto& spawner = root.AddChild("Spawner").Add<Gameplay::Player::CarSpawner>();
    spawner.EnemyCarsList = TrafficCars();
    spawner.path = path;
    spawner.CarDestoryer = end;
    spawner.MinSpawnTime = FirstMinInterval;
    spawner.MaxSpawnTime = FirstMaxInterval;

    auto& lane = root.Add<PositionSpawnerAndDestroyer>();
    lane.path = path;
    lane.spawner = spawner.Owner();
    lane.destroyer = end;
    return spawner;
}

Gameplay::Player::CarSpawner& AddLaneAlong(SceneObject& parent, std::string name, float x, float kerb, LaneEnd from,
                                           LaneEnd to, const std::vector<Vec3>& over) {
    // Alleys and side roads lie on the lane's own side, so that turning into them crosses no other lane; cars keep
    // left in them too.
    const float side = x < 0 ? -1.f : 1.f, ahead = to.z > from.z ? 1.f : -1.f;
    auto radius = [](const LaneEnd& end) { return end.kind == LaneEnd::Kind::Alley ? AlleyTurn : TurnRadius; };
    auto reach = [](const LaneEnd& end) { return end.kind == LaneEnd::Kind::Alley ? AlleyReach : Across; };
    // Over the kerb and the pavement an alley's cars ride on its drive.
    auto onTheDrive = [&](Points& points, std::size_t first, const LaneEnd& end) {
        if (end.kind != LaneEnd::Kind::Alley) return;
        for (std::size_t i = first; i < points.size(); i++) {
            const float rise = std::clamp((side * points[i].x - (kerb - 1.5f)) / 1.f, 0.f, 1.f);
            points[i].y = std::max(points[i].y, rise * DriveHeight);
        }
    };
    Points points;
    if (from.kind == LaneEnd::Kind::Road) {
        points.push_back({x, 0, from.z});
    } else {
        // Out of it towards the road, then a quarter turn onto the lane.
        const float r = radius(from), z = from.z - side * Keep, cx = x + side * r, joins = z + ahead * r;
        points.insert(points.end(),
                      {{side * reach(from), 0, z}, {cx + side * 6, 0, z}, {cx + side * 1, 0, z}, {cx, 0, z}});
        Arc(points, cx, joins, r, ahead > 0 ? -90 : 90, side > 0 ? (ahead > 0 ? -180 : 180) : 0);
        points.push_back({x, 0, joins + ahead});
        onTheDrive(points, 0, from);
    }
    for (const Vec3& point : over) points.push_back({x, point.y, point.z});
    if (to.kind == LaneEnd::Kind::Road) {
        points.push_back({x, 0, to.z});
    } else {
        // A quarter turn off the lane, then out along it.
        const float r = radius(to), z = to.z + side * Keep, cx = x + side * r, leaves = z - ahead * r;
        const std::size_t first = points.size();
        points.insert(points.end(), {{x, 0, leaves - ahead}, {x, 0, leaves}});
        Arc(points, cx, leaves, r, side > 0 ? 180 : 0, ahead > 0 ? 90 : (side > 0 ? 270 : -90));
        points.insert(points.end(), {{cx + side * 1, 0, z}, {cx + side * 6, 0, z}, {side * reach(to), 0, z}});
        onTheDrive(points, first, to);
    }
    auto& lane = AddLane(parent, std::move(name), points);
    // A long lane keeps its shortest interval, so that its ring of cars spans it and none is taken off the road in
    // view to be placed again.
    float span = 0;
    for (std::size_t i = 1; i < points.size(); i++) span += glm::distance(points[i - 1], points[i]);
    const float spacing = span / float(TrafficCars()->NormalCarNumber) * 1.05f;
    lane.MinSpawnTimeMin = std::max(lane.MinSpawnTimeMin, spacing / lane.speed);
    return lane;
}

namespace {

void Crossing(SceneObject& segment, float middle) {
    AddLane(segment, "Lane to the right",
            {{-Across, 0, middle + Keep}, {0, 0, middle + Keep}, {Across, 0, middle + Keep}});
    AddLane(segment, "Lane to the left",
            {{Across, 0, middle - Keep}, {0, 0, middle - Keep}, {-Across, 0, middle - Keep}});
}

void JunctionLeft(SceneObject& segment, float middle, float length) {
    // Oncoming, turning right into the side road across the route. It crosses the car's lane in the far half of
    // the side road and keeps to its own lane only past the corner, so that neither its nose nor a long car's tail
    // reaches a cab that waits at the junction's mouth.
    const float tx = Keep - JoinRadius, tz = middle - Clear + JoinRadius;
    Points turning{{Keep, 0, length + Beyond}, {Keep, 0, middle + 12}, {Keep, 0, tz + 1}, {Keep, 0, tz}};
    Arc(turning, tx, tz, JoinRadius, 0, -90);
    turning.insert(turning.end(), {{tx - 1, 0, middle - Clear}, {-12, 0, middle - Keep}, {-Across, 0, middle - Keep}});
    AddLane(segment, "Lane into the side road", turning);

    // Out of the side road, turning left onto the route ahead of the player.
    const float cx = -Keep - JoinRadius, cz = middle + Keep + JoinRadius;
    Points joining{
        {-Across, 0, middle + Keep}, {cx - 6, 0, middle + Keep}, {cx - 1, 0, middle + Keep}, {cx, 0, middle + Keep}};
    Arc(joining, cx, cz, JoinRadius, -90, 0);
    joining.insert(joining.end(), {{-Keep, 0, cz + 1}, {-Keep, 0, cz + 8}, {-Keep, 0, length + Beyond}});
    AddLane(segment, "Lane out of the side road", joining);
}

void JunctionRight(SceneObject& segment, float middle, float length) {
    // Oncoming, turning left into the side road.
    const float cx = Keep + TurnRadius, cz = middle + Keep + TurnRadius;
    Points turning{{Keep, 0, length + Beyond}, {Keep, 0, cz + 8}, {Keep, 0, cz + 1}, {Keep, 0, cz}};
    Arc(turning, cx, cz, TurnRadius, 180, 270);
    turning.insert(turning.end(), {{cx + 1, 0, middle + Keep}, {cx + 8, 0, middle + Keep}, {Across, 0, middle + Keep}});
    AddLane(segment, "Lane into the side road", turning);

    // Out of the side road, across the oncoming lane and onto the route ahead of the player. It leaves its lane for
    // the far half of the side road before it turns, and so stays clear of a cab that waits at the junction's mouth.
    const float jx = -Keep + JoinRadius, jz = middle - Clear + JoinRadius;
    Points joining{
        {Across, 0, middle - Keep}, {12, 0, middle - Keep}, {jx + 1, 0, middle - Clear}, {jx, 0, middle - Clear}};
    Arc(joining, jx, jz, JoinRadius, -90, -180);
    joining.insert(joining.end(), {{-Keep, 0, jz + 1}, {-Keep, 0, middle + 12}, {-Keep, 0, length + Beyond}});
    AddLane(segment, "Lane out of the side road", joining);
}

}  // namespace

void AddLanes(SceneObject& segment, Lanes lanes, float length) {
    const float middle = length / 2;
    switch (lanes) {
        case Lanes::None: break;
        case Lanes::Crossing: Crossing(segment, middle); break;
        case Lanes::JunctionLeft: JunctionLeft(segment, middle, length); break;
        case Lanes::JunctionRight: JunctionRight(segment, middle, length); break;
    }
}

}  // namespace traffic_content
