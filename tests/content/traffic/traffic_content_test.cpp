// The street's lanes against what keeps traffic believable, and the real traffic cars against the real cab.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <cmath>
#include <functional>

#include "content/car/player_car.h"
#include "content/kit/road_pieces.h"
#include "content/level/segments.h"
#include "content/traffic/traffic_cars.h"
#include "content/traffic/traffic_lanes.h"
#include "engine/path/path.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "framework/register_types.h"
#include "gameplay/car/car_on_level.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/car/register_car_types.h"
#include "gameplay/level/level_data.h"
#include "gameplay/police/register_police_types.h"
#include "gameplay/risky_moment/register_risky_moment_types.h"
#include "gameplay/skid_marks/register_skid_marks_types.h"
#include "gameplay/traffic/car_spawner.h"
#include "gameplay/traffic/enemy_car_control.h"
#include "gameplay/traffic/enemy_car_list.h"
#include "support/engine_test.h"

using Gameplay::Player::CarSpawner;

namespace {

void Collect(const SceneObject& object, std::vector<const CarSpawner*>& lanes) {
    if (Ref<CarSpawner> lane = object.Get<CarSpawner>()) lanes.push_back(lane.Get());
    for (const SceneObject* child : object.Children()) Collect(*child, lanes);
}

TEST(TrafficContent, EveryLaneKeepsItsCarsComingAndBeginsAndEndsOutOfSight) {
    const std::vector<Template> segments = level_content::MainSegments(Location::NewYorkCity);
    int withTraffic = 0;
    for (int type = 0; type < SegmentTypeCount; type++) {
        if (!segments[std::size_t(type)]) continue;
        const SceneObject& root = segments[std::size_t(type)].Inspect();
        const float length = root.Get<MainSegmentControl>()->EndStraightPos->Position().z;
        std::vector<const CarSpawner*> lanes;
        Collect(root, lanes);
        if (!lanes.empty()) withTraffic++;
        for (const CarSpawner* lane : lanes) {
            const std::string where = fmt::format("type {} {}", type, lane->Owner().Parent()->Name());
            ASSERT_TRUE(lane->path && lane->EnemyCarsList && lane->CarDestoryer) << where;
            EXPECT_EQ(lane->CarDestoryer->Tag(), "CarDestroyer") << where;
            const VertexPath& path = lane->path->Vertices();
            const float span = path.Length();
            // The lane outlasts its longest interval, or it would stop feeding cars; and has a car for every gap of
            // the shortest interval, so that none is taken off the road in view to be placed again.
            EXPECT_GT(span, lane->speed * lane->MaxSpawnTime) << where;
            const float closest = lane->speed * lane->MinSpawnTimeMin;
            EXPECT_GE(std::min(lane->EnemyCarsList->NormalCarNumber, int(lane->EnemyCarsList->Cars.size())),
                      std::ceil(span / closest))
                << where;
            // Both ends far out along a side road or an alley, or well into the next segment.
            for (Vec3 end : {path.PointAtDistance(0), path.PointAtDistance(span)})
                EXPECT_TRUE(std::abs(end.x) >= 40 || end.z >= length + 20) << where << " end at " << end.z;
            // No car of another lane brushes this one's end, where it would be parked: half the longest car and half
            // the end's box.
            const Vec3 destroyer = path.PointAtDistance(span);
            for (const CarSpawner* other : lanes) {
                if (other == lane) continue;
                const VertexPath& otherPath = other->path->Vertices();
                EXPECT_GT(glm::distance(otherPath.ClosestPoint(destroyer), destroyer), 2.5f + 0.5f) << where;
            }
        }
    }
    EXPECT_GE(withTraffic, 4) << "crossroads and side roads carry traffic";
}

TEST(TrafficContent, TheOneWayBridgeAndTheThreeLaneStretchesCarryTrafficBesideTheRouteInItsOwnDirection) {
    // Each kind: the lanes a player expects there, by their place across the road (the car's lane at −1.7) and
    // the way they go. Oncoming traffic keeps to the right half; on the one-way bridge both lanes go the car's way.
    struct Expected {
        SegmentType type;
        std::vector<std::pair<float, bool>> lanes;  // x, and whether its cars go the car's way
    };
    constexpr float Oncoming = 1.7f, Outer = -5.1f;
    const std::vector<Expected> kinds = {
        {SegmentType::MainSegement_11_No_LRS_3Lane, {{Outer, true}, {Oncoming, false}}},
        {SegmentType::MainSegement_15_LRS_3Lane, {{Outer, true}, {Oncoming, false}}},
        {SegmentType::MainSegement_23, {{Outer, true}, {Oncoming, false}}},
        {SegmentType::MainSegement_30, {{Outer, true}, {Oncoming, false}}},
        // The car moves out into the new lane, so only oncoming cars.
        {SegmentType::MainSegement_19_3Lane_Easy, {{Oncoming, false}}},
        {SegmentType::Connecting_05_Blend_LR, {{Oncoming, false}}},
        {SegmentType::MainSegment_13_No_LRS_Bridge, {{Oncoming, true}}},
    };
    const std::vector<Template> segments = level_content::MainSegments(Location::NewYorkCity);
    for (const Expected& kind : kinds) {
        const SceneObject& root = segments[std::size_t(kind.type)].Inspect();
        const auto& control = *root.Get<MainSegmentControl>();
        const VertexPath& route = control.pathIDs.back()->Owner().Get<Path>()->Vertices();
        std::vector<const CarSpawner*> lanes;
        Collect(*control.straightEnd[0], lanes);
        ASSERT_EQ(lanes.size(), kind.lanes.size()) << int(kind.type);
        for (std::size_t i = 0; i < lanes.size(); i++) {
            const std::string where = fmt::format("type {} {}", int(kind.type), lanes[i]->Owner().Parent()->Name());
            const VertexPath& path = lanes[i]->path->Vertices();
            const auto [x, withTheCar] = kind.lanes[i];
            // Halfway along, the lane runs beside the route at its place and in its direction.
            const float half = path.Length() / 2;
            EXPECT_NEAR(path.PointAtDistance(half).x, x, 0.01f) << where;
            EXPECT_EQ(path.PointAtDistance(half + 1).z > path.PointAtDistance(half).z, withTheCar) << where;
            // Never in the car's way: a lane's width clear of the route wherever the two run side by side, and its
            // turns into alleys and side roads keep to its own side of the road.
            for (float at = 0; at <= path.Length(); at += 0.5f) {
                const Vec3 point = path.PointAtDistance(at);
                const Vec3 nearest = route.ClosestPoint(point);
                if (std::abs(nearest.z - point.z) < 1)
                    EXPECT_GT(std::abs(nearest.x - point.x), 3.3f) << where << " at " << at;
                EXPECT_GE(point.x * x, 0) << where << " at " << at;
            }
            // Its cars ride up onto an alley's drive over the kerb, and never through the pavement; a junction's
            // side road is asphalt.
            const float kerb = x < -3.4f ? 6.8f : 3.4f;
            auto inASideRoad = [&](Vec3 point) {
                return std::ranges::any_of(
                    std::array{path.PointAtDistance(0), path.PointAtDistance(path.Length())},
                    [&](Vec3 end) { return std::abs(end.x) > 42 && std::abs(end.z - point.z) < 4; });
            };
            for (float at = 0; at <= path.Length(); at += 0.25f) {
                const Vec3 point = path.PointAtDistance(at);
                if (std::abs(point.x) > kerb + 0.3f && std::abs(point.x) < 20 && !inASideRoad(point))
                    EXPECT_GT(point.y, kit::RoadSizes::PavementHeight)
                        << where << " in the pavement at " << at << ", x " << point.x;
            }
        }
    }
}

TEST(TrafficContent, CarsThatCrossTheCabsLaneAtASideRoadKeepClearOfTheJunctionsMouth) {
    // A cab that waits at the mouth of the junction has its nose at the side road's near kerb; a car that crosses
    // the cab's lane there does so in the far half of the side road, with room for half a car's width and more.
    constexpr float Length = 54, Middle = Length / 2, LaneWidth = 3.4f, NearestAllowed = Middle - 1.1f;
    for (auto [lanes, name] :
         {std::pair{traffic_content::Lanes::JunctionLeft, "left"}, {traffic_content::Lanes::JunctionRight, "right"}}) {
        const Template layout("Lanes", [lanes](SceneObject& root) { traffic_content::AddLanes(root, lanes, Length); });
        std::vector<const CarSpawner*> found;
        Collect(layout.Inspect(), found);
        ASSERT_EQ(found.size(), 2u) << name;
        for (const CarSpawner* lane : found) {
            const VertexPath& path = lane->path->Vertices();
            float nearest = 1e9f;
            for (float at = 0; at < path.Length(); at += 0.1f) {
                const Vec3 point = path.PointAtDistance(at);
                if (point.x > -LaneWidth && point.x < 0 && point.z < Middle + LaneWidth)
                    nearest = std::min(nearest, point.z);
            }
            EXPECT_GE(nearest, NearestAllowed) << name << ": " << lane->Owner().Parent()->Name();
        }
    }
}

class TrafficHitTest : public EngineTest {
protected:
    TrafficHitTest() {
        Framework::RegisterTypes();
        GameplayCar::RegisterTypes();
        GameplayPolice::RegisterTypes();
        GameplayRiskyMoment::RegisterTypes();
        GameplaySkidMarks::RegisterTypes();
        surroundings = std::make_unique<CarSurroundings>();
        auto& ground = Scenes::NewObject("Ground").AddChild("Bed", {0, -0.5f, 0}).Add<Collider>();
        ground.SetSize({200, 1, 200});
    }

    /// The cab stands at its first stop; one traffic car of the street comes at its side at `speed`, looking nowhere.
    EnemyCarControl& DriveIntoTheCab(float speed) {
        surroundings->LayRoute({{LaneX, 0, 0}, {LaneX, 0, 60}}, 2);
        Step();
        cab = Instantiate(content::car::PlayerCar());
        Step();

        SceneObject& root = Scenes::NewObject("Lane");
        root.SetActive(false);
        auto& path = root.AddChild("Path").Add<Path>(BezierPath({{-30, 0, 0}, {0, 0, 0}, {30, 0, 0}}));
        SceneObject& end = root.AddChild("End");
        end.SetTag("CarDestroyer");
        lane = root.AddChild("Spawner").Add<CarSpawner>();
        auto one = std::make_shared<EnemyCarList>();
        one->Cars = {traffic_content::TrafficCars()->Cars[0]};
        one->NormalCarNumber = 1;
        lane->EnemyCarsList = one;
        lane->path = path;
        lane->CarDestoryer = end;
        lane->speed = speed;
        lane->doNotChangeSpawnRange = true;
        lane->MinSpawnTime = lane->MaxSpawnTime = 100;
        root.SetActive(true);
        EnemyCarControl& car = *lane->SpawnedCars()[0];
        car.checkPlayerDistance = 0;
        return car;
    }

    static constexpr float LaneX = -1.7f;
    std::unique_ptr<CarSurroundings> surroundings;
    Ref<SceneObject> cab;
    Ref<CarSpawner> lane;
};

TEST_F(TrafficHitTest, ATouchUnderSixIsLightAndOnlyStopsTheTrafficCar) {
    EnemyCarControl& car = DriveIntoTheCab(3);
    ASSERT_TRUE(StepUntil([&] { return car.hitWithCar; }, 20));
    EXPECT_FALSE(cab->GetInChildren<DeathAbility>()->IsDeath);
    EXPECT_TRUE(car.Running);
    EXPECT_EQ(car.SpeedModifier(), 0);
    ASSERT_EQ(surroundings->result->CarHitSpawners.size(), 1u);
    EXPECT_EQ(surroundings->result->CarHitSpawners[0].Get(), &lane->Owner());
}

TEST_F(TrafficHitTest, AFasterOneWrecksTheCabAndThrowsTheTrafficCar) {
    EnemyCarControl& car = DriveIntoTheCab(15);
    ASSERT_TRUE(StepUntil([&] { return car.hitWithCar; }, 20));
    EXPECT_TRUE(cab->GetInChildren<DeathAbility>()->IsDeath);
    EXPECT_FALSE(car.Running);
    EXPECT_TRUE(car.Body()->UseGravity());
    EXPECT_EQ(surroundings->result->CarHitSpawners.size(), 1u);
}

}  // namespace
