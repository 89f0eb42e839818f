#include "content/turn_left/crossing.h"

#include <cmath>

#include <fmt/format.h>

#include "content/cities/city_look.h"
#include "content/kit/road_pieces.h"
#include "content/kit/street_furniture.h"
#include "content/level/street_sets.h"
#include "content/traffic/traffic_cars.h"
#include "content/turn_left/turn_left_car.h"
#include "engine/path/path.h"
#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "framework/units/game_unit.h"
#include "gameplay/traffic/car_spawner.h"
#include "gameplay/turn_left/car_path_pair.h"
#include "gameplay/turn_left/trajectory_drawer.h"
#include "gameplay/turn_left/turn_left_car_ability.h"
#include "gameplay/turn_left/turn_left_segment.h"

namespace content::turn_left {
namespace {

using kit::RoadSizes::KerbWidth;
using kit::RoadSizes::LaneWidth;
using kit::RoadSizes::PavementHeight;
using kit::RoadSizes::PavementWidth;

constexpr int Lanes = 4;
constexpr float RoadHalf = Lanes * LaneWidth / 2;
constexpr float HouseLine = RoadHalf + KerbWidth + PavementWidth;
/// From the middle of the crossroads to where a waiting car's centre stands at the stop line.
constexpr float WaitingPlace = 15;
/// Where the side roads and the main road go on out of the picture.
constexpr float Reach = 95;
constexpr float MainLength = 90, ArmLength = 20, Extension = 120;
/// How far the routes and lanes run past the crossroads before their cars leave.
constexpr float RouteEnd = 40, LaneEnd = 100;

Vec3 Turned(Vec3 point, float yaw) {
    const float radians = glm::radians(yaw), c = std::cos(radians), s = std::sin(radians);
    const Vec3 from{point.x, point.y, point.z - Middle};
    return {from.x * c + from.z * s, point.y, -from.x * s + from.z * c + Middle};
}

/// A left turn from the south arm into the west one, turned about the middle by `yaw` for the other arms: straight
/// up to the corner, a quarter circle into the lane that keeps left, and straight on out of the picture.
BezierPath LeftTurn(float lane, float back, float yaw) {
    // Bézier handles of this length over a quarter circle stay within a fraction of a percent of it.
    constexpr float Circle = 0.5523f;
    const float radius = lane > InnerLane ? 4.5f : 7.f;
    const float start = Middle - WaitingPlace - back, turnEnd = Middle - lane, straightEnd = turnEnd - radius;
    const float approach = (straightEnd - start) / 3, leave = (RouteEnd - lane - radius) / 3;
    const Vec3 a0{-lane, 0, start}, a1{-lane, 0, straightEnd}, a2{-lane - radius, 0, turnEnd},
        a3{-RouteEnd, 0, turnEnd};
    BezierPath route({Turned(a0, yaw), Turned(a1, yaw), Turned(a2, yaw), Turned(a3, yaw)});
    auto set = [&](int index, Vec3 in, Vec3 out) { route.SetControls(index, Turned(in, yaw), Turned(out, yaw)); };
    set(0, a0, a0 + Vec3(0, 0, approach));
    set(1, a1 - Vec3(0, 0, approach), a1 + Vec3(0, 0, Circle * radius));
    set(2, a2 + Vec3(Circle * radius, 0, 0), a2 - Vec3(leave, 0, 0));
    set(3, a3 + Vec3(leave, 0, 0), a3);
    return route;
}

LanePlan Across(float lane, float speed, float yaw) {
    // Westbound keeps to the side of the smaller z, and the others are it turned about. A lane fills itself from its
    // middle out when it starts: each lane's middle lies elsewhere out of sight, so that the crossroads does not open
    // on a column of cars standing across it.
    const float shift = lane > InnerLane ? 34.f : -28.f;
    return {{Turned({LaneEnd + shift, 0, Middle - lane}, yaw), Turned({shift, 0, Middle - lane}, yaw),
             Turned({-LaneEnd + shift, 0, Middle - lane}, yaw)},
            speed};
}

/// A white chevron on a clear ground, drawn once.
SharedTexture ArrowTexture() {
    static const SharedTexture texture = [] {
        constexpr int Size = 128;
        Image image(Size, Size);
        for (int y = 0; y < Size; y++)
            for (int x = 0; x < Size; x++) {
                const float u = (float(x) + 0.5f) / Size - 0.5f, v = (float(y) + 0.5f) / Size;
                // Two strokes meeting at the tip, thick and with soft edges.
                const float arm = std::abs(std::abs(u) - (1 - v) * 0.5f);
                const float cover = std::clamp((0.11f - arm) * Size * 0.5f, 0.f, 1.f) * (v > 0.08f && v < 0.95f);
                image.SetPixel(x, y, Colors::White.WithAlpha(cover));
            }
        return std::make_shared<Texture>(std::move(image), TextureFilter::Linear, true);
    }();
    return texture;
}

void Roads(SceneObject& root, Location city) {
    const kit::RoadColours& colours = city_content::LookOf(city).road;
    kit::RoadPieces::Crossing(root, "Crossroads",
                              {.length = MainLength, .lanes = Lanes, .armLength = ArmLength, .colours = colours});
    auto extend = [&](const char* name, Vec3 at, float yaw) {
        kit::RoadPiece road =
            kit::RoadPieces::Straight(root, name, {.length = Extension, .lanes = Lanes, .colours = colours});
        road.root->SetLocalPosition(at);
        road.root->SetLocalEulerAngles({0, yaw, 0});
    };
    extend("Road south", {0, 0, -Extension}, 0);
    extend("Road north", {0, 0, MainLength}, 0);
    extend("Road west", {-(RoadHalf + ArmLength), 0, Middle}, -90);
    extend("Road east", {RoadHalf + ArmLength, 0, Middle}, 90);
}

/// Houses along all four arms, clear of the corners' pavements, with trees and lamps before them.
void Scenery(SceneObject& root, Location city) {
    constexpr float Long = MainLength + 2 * Extension;
    const level_content::Gap corner{-(HouseLine + 8), HouseLine + 8};
    for (float side : {-1.f, 1.f}) {
        SceneObject& row = Instantiate(level_content::RoadsideHouses(city, Long, corner), root);
        row.SetLocalPosition({side * HouseLine, 0, MainLength / 2});
        if (side > 0) row.SetLocalEulerAngles({0, 180, 0});
        for (int variant = 1; variant < row.ChildCount(); variant++) row.Child(variant).SetActive(false);
    }
    constexpr float ArmRow = Reach;
    for (float side : {-1.f, 1.f})
        for (float across : {-1.f, 1.f}) {
            SceneObject& row = Instantiate(level_content::RoadsideHouses(city, ArmRow), root);
            row.SetLocalPosition({side * (HouseLine + ArmRow / 2), 0, Middle + across * HouseLine});
            // Fronts face the side road: towards -z on its north side, +z on its south side.
            row.SetLocalEulerAngles({0, across > 0 ? 90.f : -90.f, 0});
            for (int variant = 0; variant < row.ChildCount(); variant++) row.Child(variant).SetActive(variant == 1);
        }
    SceneObject& furniture = root.AddChild("Street furniture");
    using namespace kit::StreetFurniture;
    const float kerb = RoadHalf + KerbWidth;
    for (float side : {-1.f, 1.f})
        for (float z = -Extension + 6; z < MainLength + Extension; z += 12) {
            if (std::abs(z - Middle) < HouseLine + 2) continue;
            Tree(furniture, {side * (kerb + 1.3f), PavementHeight, z}, int(z));
            if (int(z) % 24 == 0) Lamp(furniture, {side * (kerb + 0.5f), PavementHeight, z + 6}, side > 0 ? 180 : 0);
        }
    for (float side : {-1.f, 1.f})
        for (float across : {-1.f, 1.f})
            for (float x = HouseLine + 4; x < Reach; x += 12) {
                Tree(furniture, {side * x, PavementHeight, Middle + across * (kerb + 1.3f)}, int(x) + 3);
                if (int(x) % 24 == 0)
                    Bench(furniture, {side * (x + 5), PavementHeight, Middle + across * (kerb + 3.2f)},
                          across > 0 ? 180 : 0);
            }
}

void Pair(SceneObject& root, TurnLeftSegment& segment, const CarPlan& plan, int index) {
    SceneObject& object = root.AddChild(fmt::format("Car {}", index + 1));
    auto& pair = object.Add<CarPathPair>();
    auto& route = object.AddChild("Route").Add<Path>(plan.route);
    route.SetSpacing(0.25f);
    pair.route = route;

    SceneObject& car = Instantiate(TurnLeftCar(plan.shape), object);
    pair._car = car.Get<Velmora::UnitsExtensions::GameUnit>();
    pair.carAbility = car.GetInChildren<TurnLeftCarAbility>(Inactive::Include);

    const VertexPath through(plan.route, 0.25f);
    SceneObject& finish = object.AddChild("Finish area", through.PointAtDistance(plan.finishAt));
    finish.SetTag("SelfCruiseArea");
    finish.SetRotation(through.RotationAtDistance(plan.finishAt));
    auto& area = finish.Add<Collider>();
    area.SetTrigger(true);
    area.SetSize({6, 3, 2});
    area.SetCenter({0, 1.5f, 0});
    pair._selfCruiseArea = finish;

    SceneObject& trajectory = object.AddChild("Trajectory");
    auto& line = trajectory.Add<LineRenderer>();
    line.alignment = LineAlignment::Flat;
    line.width = 0.7f;
    line.gradient = Gradient(Colors::White.WithAlpha(0.95f));
    auto& drawer = trajectory.Add<TrajectoryDrawer>();
    drawer.route = route;
    drawer.line = line;
    drawer._length = plan.finishAt;
    // Long enough to be read before the first tap.
    drawer._fadeOutDelay = 4;
    SceneObject& arrow = trajectory.AddChild("Arrow");
    SceneObject& picture = arrow.AddChild("Picture");
    picture.SetLocalEulerAngles({90, 0, 0});
    auto& sprite = picture.Add<SpriteRenderer>(ArrowTexture(), Vec2(2.2f, 2.2f));
    sprite.faceCamera = false;
    drawer.arrow = arrow;
    drawer.arrowPicture = sprite;
    pair._trajectoryDrawer = drawer;

    segment._carPathPairs.emplace_back(pair);
}

/// The lane's path, the object at its end where its cars leave, and the spawner that feeds the street's traffic cars
/// onto it.
void Lane(SceneObject& root, const LanePlan& plan, int index) {
    SceneObject& lane = root.AddChild(fmt::format("Traffic lane {}", index + 1));
    auto& path = lane.AddChild("Path").Add<Path>(BezierPath(plan.anchors));
    SceneObject& end = lane.AddChild("Lane end", plan.anchors.back());
    end.SetTag("CarDestroyer");
    auto& trigger = end.Add<Collider>();
    trigger.SetTrigger(true);
    trigger.SetSize({1, 1, 1});
    trigger.SetCenter({0, 0.8f, 0});
    auto& spawner = lane.AddChild("Spawner").Add<Gameplay::Player::CarSpawner>();
    spawner.EnemyCarsList = traffic_content::TrafficCars();
    spawner.path = path;
    spawner.CarDestoryer = end;
    spawner.speed = plan.speed;
    spawner.MinSpawnTime = plan.minInterval;
    spawner.MaxSpawnTime = plan.maxInterval;
}

}  // namespace

BezierPath FromSouth(float lane, float back) {
    return LeftTurn(lane, back, 0);
}
BezierPath FromNorth(float lane, float back) {
    return LeftTurn(lane, back, 180);
}
BezierPath FromEast(float lane, float back) {
    return LeftTurn(lane, back, -90);
}
BezierPath FromWest(float lane, float back) {
    return LeftTurn(lane, back, 90);
}

LanePlan Westbound(float lane, float speed) {
    return Across(lane, speed, 0);
}
LanePlan Eastbound(float lane, float speed) {
    return Across(lane, speed, 180);
}
LanePlan Southbound(float lane, float speed) {
    return Across(lane, speed, -90);
}
LanePlan Northbound(float lane, float speed) {
    return Across(lane, speed, 90);
}

Template Crossing(CrossingPlan plan) {
    return Template(plan.name, [plan](SceneObject& root) {
        auto& segment = root.Add<TurnLeftSegment>();
        // The level names the city when it starts the crossing.
        segment.dressStreets = [](SceneObject& crossing, Location city) {
            Instantiate(Template(fmt::format("Streets of {}", NameOf(city)),
                                 [city](SceneObject& streets) {
                                     Roads(streets, city);
                                     Scenery(streets, city);
                                 }),
                        crossing);
        };
        for (std::size_t i = 0; i < plan.cars.size(); i++) Pair(root, segment, plan.cars[i], int(i));
        for (std::size_t i = 0; i < plan.lanes.size(); i++) Lane(root, plan.lanes[i], int(i));
    });
}

}  // namespace content::turn_left
