// The first city's level content against what the level builder, the car and the points rely on, and a picture of a
// built level from the game camera's place.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "content/kit/car_builder.h"
#include "content/kit/cars.h"
#include "content/kit/mesh_cache.h"
#include "content/kit/palette.h"
#include "content/level/level_scene.h"
#include "content/level/level_table.h"
#include "content/level/segments.h"
#include "content/render_test_window.h"
#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "engine/path/path.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "framework/register_types.h"
#include "framework/units/game_unit.h"
#include "gameplay/car/register_car_types.h"
#include "gameplay/car/rigidbody_path_move_ability.h"
#include "gameplay/level/last_monument_buildings_control.h"
#include "gameplay/level/level_data.h"
#include "gameplay/level/level_fixture.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/main_segment_control.h"
#include "gameplay/level/path_id.h"
#include "gameplay/level/register_level_types.h"
#include "gameplay/people/pick_up_point_activity.h"
#include "support/engine_test.h"
#include "support/memory_preferences.h"

using namespace level_content;

namespace {

/// A point's indicator stands this far before its stop line, and its slow-down zone this far.
constexpr float IndicatorBefore = 15, SlowDownBefore = 7.5f;
/// Where the haze has taken everything.
constexpr float FogEnd = 110;

// Sets up what a built level needs before any test body runs: the component types of the
// framework, the car and the level, and preferences held in memory, so that a test does not touch
// stored ones. The types are registered in the constructor because derived fixtures build their
// members right after it.
class LevelSceneTest : public EngineTest {
protected:
    LevelSceneTest() {
        Framework::RegisterTypes();
        GameplayCar::RegisterTypes();
        GameplayLevel::RegisterTypes();
        Device::Install(std::make_unique<MemoryPreferences>());
    }
    // Puts an empty pointer in place of the preferences installed by the constructor, so the next
    // test does not inherit what this one saved.
    ~LevelSceneTest() override { Device::Install(std::unique_ptr<IPreferences>()); }
};

/// Within the segment: itself and its parents up to it are on, whether or not the window has it on.
bool ActiveWithin(const SceneObject& object, const SceneObject& segment) {
    // The walk stops before the segment's own switch is read, so a segment the window has turned
    // off can still be checked. Passing the segment itself gives true.
    for (const SceneObject* at = &object; at && at != &segment; at = at->Parent().Get())
        if (!at->ActiveSelf()) return false;
    return true;
}

/// A segment as the builder has configured it for its way out: the one active path, the point on it and the anchor
/// it leaves by, each checked against the rules every segment keeps. Returns false when something is missing.
struct Configured {
    // Both pointers are borrowed from the segment that was checked, so they are good only as long
    // as that segment lives. Null means the part was not found.
    const VertexPath* path = nullptr;
    const PickUpPointActivity* point = nullptr;
    Ref<SceneObject> exit;
};

// Records failures through the test macros and also hands back what it found. Without a follow
// path the result is empty; without an anchor the path is set but the point stays null. Callers
// that go on to use the result must therefore test both pointers first.
Configured CheckConfigured(const MainSegmentControl& control, const std::string& name) {
    Configured c;
    const SceneObject& root = control.Owner();
    int active = 0;
    for (const Ref<PathID>& id : control.pathIDs)
        if (id && ActiveWithin(id->Owner(), root)) {
            active++;
            EXPECT_TRUE(id->Line) << name << ": the path has its guide line";
        }
    // Two active paths would leave it open which one the car follows, and none would leave it
    // without a route, so both cases fail here before the path is looked at.
    EXPECT_EQ(active, 1) << name << ": exactly one follow path is active";
    std::optional<PathInfo> path = control.GetFollowPath();
    if (!path) {
        ADD_FAILURE() << name << " has no follow path";
        return c;
    }
    c.path = &path->beizerPath->Vertices();
    // Any direction other than left or right is read as straight on.
    c.exit = control.direction == Direction::Left    ? control.EndLeftPos
             : control.direction == Direction::Right ? control.EndRightPos
                                                     : control.EndStraightPos;
    if (!c.exit || !control.StartStraightPos) {
        ADD_FAILURE() << name << " has no anchor for its way in or out";
        return c;
    }
    // It runs on the asphalt from the entry to the way out, in the car's lane at both ends.
    const Vec3 start = c.path->Vertex(0), end = c.path->Vertex(c.path->VertexCount() - 1);
    // The lane offset is added along x at both ends, even when the way out is to the left or
    // right. Since the next segment begins at this exit with the same offset, the two routes meet
    // without a sideways jump.
    EXPECT_LT(glm::distance(start, control.StartStraightPos->Position() + Vec3(LaneX, 0, 0)), 1e-3f) << name;
    EXPECT_LT(glm::distance(end, c.exit->Position() + Vec3(LaneX, 0, 0)), 1e-3f)
        << name << ": lanes match at the joins";
    // Starting from 0 means a path that stays above the ground gives 0 and passes. Only a dip of
    // more than 0.02 below the road fails.
    float lowest = 0;
    for (const Vec3& vertex : c.path->Vertices()) lowest = std::min(lowest, vertex.y);
    EXPECT_GE(lowest, -0.02f) << name << ": the road is at y 0, or on a deck above it";

    int points = 0;
    for (const Ref<PickUpPointActivity>& point : control.pickUpPointActivities)
        if (point && ActiveWithin(point->Owner(), root)) {
            points++;
            c.point = point.Get();
        }
    // One point, since every indicator moves the segment window on.
    EXPECT_EQ(points, 1) << name << ": one point on the way taken";
    // The point may be up to 0.05 off the line. Its distance along the path must be at least 15,
    // as the indicator stands that far before it: a point at 12 would put the indicator at -3,
    // before the path begins.
    if (c.point) {
        const Vec3 at = c.point->Owner().Position();
        EXPECT_LT(glm::distance(c.path->ClosestPoint(at), at), 0.05f) << name << ": the point is on the driven path";
        EXPECT_GE(c.path->ClosestDistance(at) - IndicatorBefore, 0) << name << ": its indicator is on the path";
    }
    return c;
}

// Adds a level that can be rebuilt within one test. The fake progress decides which row of the
// table the next build uses, and at most one level is kept at a time.
class LevelRulesTest : public LevelSceneTest {
protected:
    /// Builds level `number` of the table in `city` and hands back its segments in order, the closing one last.
    std::vector<MainSegmentControl*> Build(int number, Location city) {
        // The number is set before the build, since the level takes its row from the bound
        // progress. The old level is destroyed and a step run first, so that it is gone when the
        // new one is made; the second step lets the new level lay its segments. The pointers
        // returned last until the next call.
        progress->level = number;
        if (_level) _level->Owner().Destroy();
        Step();
        _level = BuildLevel(Scenes::Active(), city);
        Step();
        std::vector<MainSegmentControl*> segments;
        for (SceneObject* child : _level->Owner().Children())
            if (Ref<MainSegmentControl> control = child->Get<MainSegmentControl>()) segments.push_back(control.Get());
        return segments;
    }

    // The lambda runs while the fixture is constructed, after the base has set up the engine, so
    // the fake is already bound as a service when a test body builds its first level.
    std::shared_ptr<level_test::FakeLevelProgress> progress = [this] {
        auto fake = std::make_shared<level_test::FakeLevelProgress>();
        engine.Services().BindInstance(fake);
        return fake;
    }();
    Ref<LevelManager> _level;
};

// Builds each row of the table as a real level and compares the result with the row: first the
// number of segments, then each segment's path, point and role, then the joins between them and
// the ground beneath.
TEST_F(LevelRulesTest, EveryLevelKeepsTheRulesTheRideReliesOn) {
    std::shared_ptr<const LevelData> table = LevelTable();
    ASSERT_GE(table->levelInfos.size(), 40u);
    std::set<int> used;
    for (std::size_t row = 0; row < table->levelInfos.size(); row++) {
        const std::vector<SegmentInfo>& info = table->levelInfos[row].segments;
        const std::string where = fmt::format("row {}", row);
        ASSERT_GE(info.size(), 2u) << where;
        // Even indexes pick up and odd ones set down, so an even count makes a level end with a
        // drop-off. A row of four runs pick up, set down, pick up, set down.
        EXPECT_EQ(info.size() % 2, 0u) << where << ": an even number of segments";
        EXPECT_NE(info.back().direction, Direction::All) << where;
        for (const SegmentInfo& segment : info) used.insert(int(segment.segmentType));

        // Level numbers count from one and rows from zero, so row 0 is built as level 1. The
        // builder adds a closing segment that the row does not list, hence one more segment than
        // entries.
        const std::vector<MainSegmentControl*> segments = Build(int(row) + 1, Location::NewYorkCity);
        ASSERT_EQ(segments.size(), info.size() + 1) << where;
        for (std::size_t i = 0; i < info.size(); i++) {
            const std::string name = fmt::format("{} segment {} (type {})", where, i, int(info[i].segmentType));
            const MainSegmentControl& control = *segments[i];
            const Configured c = CheckConfigured(control, name);
            // CheckConfigured has already recorded why something is missing, so the loop moves on
            // rather than follow a null pointer.
            if (!c.point || !c.path) continue;
            // Each segment starts where the one before it leaves.
            if (i + 1 < segments.size())
                EXPECT_LT(glm::distance(segments[i + 1]->Owner().Position(), c.exit->Position()), 1e-3f) << name;
            // The role follows from the index: 0 is the armed pick-up, odd ones are drop-offs, and
            // later even ones are pick-ups that start unarmed. In a row of four, segment 2 takes
            // the last branch.
            if (i == 0) {
                EXPECT_TRUE(control.firstSegment) << name << ": the only armed pick-up";
                EXPECT_TRUE(c.point->isPickUpPoint) << name;
                EXPECT_FALSE(control.HasAnyDropOffPoint()) << name;
                // The slow-down zone begins 7.5 before the point and must leave more than 1 of
                // path ahead of it, so the point has to lie beyond 8.5.
                EXPECT_GT(c.path->ClosestDistance(c.point->Owner().Position()) - SlowDownBefore, 1)
                    << name << ": the car starts outside the slow-down zone";
            } else if (i % 2 == 1) {
                EXPECT_FALSE(control.firstSegment) << name;
                EXPECT_FALSE(c.point->isPickUpPoint) << name << ": odd segments set down";
                // Picks the drop-off by the same rule that picks the exit in CheckConfigured.
                // Comparing pointers proves that the drop-off for this way is the very point found
                // active, not another one standing nearby.
                const Ref<PickUpPointActivity> dropOff = control.direction == Direction::Left ? control.DropOffPointLeft
                                                         : control.direction == Direction::Right
                                                             ? control.DropOffPointRight
                                                             : control.DropOffPointStright;
                EXPECT_EQ(dropOff.Get(), c.point) << name << ": the way's drop-off is the one on its path";
            } else {
                EXPECT_FALSE(control.firstSegment) << name << ": later pick-ups are unarmed";
                EXPECT_FALSE(control.HasAnyDropOffPoint()) << name;
                EXPECT_TRUE(c.point->isPickUpPoint) << name;
            }
            if (i + 1 == info.size()) {
                // The stop is measured along the path, not in a straight line, so bends count. On
                // a path 60 long it has to lie beyond 48.
                const float stop = c.path->ClosestDistance(c.point->Owner().Position());
                EXPECT_GT(stop / c.path->Length(), 0.8f) << name << ": the last stop lies beyond 80 % of its path";
                EXPECT_TRUE(control.EndDropOffBuilding && control.LastMonumentBuildings) << name;
            }
        }
        EXPECT_TRUE(segments.back()->DecoSegment) << where;
        // The ground reaches past the haze all round the route, so no edge of the world shows.
        Ref<SceneObject> ground;
        for (SceneObject* object : Scenes::Active().Roots())
            if (object->Name() == "Ground") ground = Ref<SceneObject>(object);
        ASSERT_TRUE(ground && ground->Get<Collider>());
        // Half the collider's size is how far the ground reaches from its centre, and the fog
        // distance is taken off that. Ground 1000 wide would leave the route 390 on either side.
        // Height is not compared.
        const Vec3 reach = ground->Get<Collider>()->Size() / 2.f - Vec3(FogEnd, 0, FogEnd);
        for (const MainSegmentControl* segment : segments)
            for (const Ref<SceneObject>& end : {segment->StartStraightPos, segment->EndStraightPos}) {
                // Taking the absolute offset lets one comparison cover both sides of the centre.
                // The closing segment is included, so the anchors at the far end of the level
                // count too.
                const Vec3 offset = glm::abs(end->Position() - ground->Position());
                EXPECT_TRUE(offset.x < reach.x && offset.z < reach.z) << where << ": the route stays on the ground";
            }
    }
    // The set was filled while the rows were walked, so this can only be asked after the last row.
    // It catches a segment kind that is built but that no level shows.
    for (int type = 0; type < SegmentTypeCount; type++)
        if (SegmentType(type) != SegmentType::playeable_ads_segment_1)
            EXPECT_TRUE(used.contains(type)) << "the table uses type " << type;
}

// Covers the ways that the level table may not use: each segment is made on its own from its
// template, once for each way out it has, and put through the same checks as a segment in a level.
TEST_F(LevelRulesTest, EverySegmentOfEveryCityKeepsItsRulesOnEveryWayOut) {
    for (int city = 0; city < LocationCount; city++) {
        const std::vector<Template> segments = MainSegments(Location(city));
        ASSERT_EQ(int(segments.size()), SegmentTypeCount);
        for (int type = 0; type < SegmentTypeCount; type++) {
            if (SegmentType(type) == SegmentType::playeable_ads_segment_1) continue;
            const Template& segment = segments[std::size_t(type)];
            ASSERT_TRUE(segment) << "type " << type << " is built";
            // The template's own object is read, without making a copy, to learn which ways out
            // exist. A missing left or right anchor means there is no such way; straight on is
            // expected of every kind checked here.
            const MainSegmentControl& specimen = *segment.Inspect().Get<MainSegmentControl>();
            for (Direction direction : {Direction::Straight, Direction::Left, Direction::Right}) {
                if ((direction == Direction::Left && !specimen.EndLeftPos) ||
                    (direction == Direction::Right && !specimen.EndRightPos))
                    continue;
                SceneObject& made = Instantiate(segment, Scenes::NewObject("Segment holder"));
                MainSegmentControl& control = *made.Get<MainSegmentControl>();
                // The direction goes in before AssignVariations, which configures the segment for
                // it. After the step CheckConfigured expects to find a single path and a single
                // point left on.
                control.direction = direction;
                control.AssignVariations();
                Step();
                CheckConfigured(control, fmt::format("city {} type {} way {}", city, type, int(direction)));
                // Destroying the holder takes the segment made under it along, so nothing is left
                // standing for the next way out.
                made.Parent()->Destroy();
            }
            // Its anchors hold one set each way, one variant per child.
            EXPECT_GT(specimen.Buildings.Inspect().ChildCount(), 0) << type;
        }
        const Template closing = ClosingSegment(Location(city));
        const MainSegmentControl& deco = *closing.Inspect().Get<MainSegmentControl>();
        EXPECT_TRUE(deco.DecoSegment && deco.pickUpPointActivities.empty());
        Step();
    }
}

// Looks at side ways as the template makes them, without choosing a direction, so that the left
// and right way of one segment can be measured in the same pass.
TEST_F(LevelSceneTest, BesideASideRoadTheHousesStandAtThePavementsEdge) {
    constexpr float HouseLine = 8.2f;
    const std::vector<Template> segments = MainSegments(Location::NewYorkCity);
    int seen = 0;
    for (int type = 0; type < SegmentTypeCount; type++) {
        if (!segments[std::size_t(type)]) continue;
        SceneObject& made = Instantiate(segments[std::size_t(type)], Scenes::NewObject("Segment holder"));
        // A roundabout's ring keeps its row back; its corner is planted instead.
        bool ring = false;
        for (SceneObject* child : made.Children()) ring |= child->Name() == "Roundabout";
        for (SceneObject* way : made.Children()) {
            // Ways are found by their names, and the sign doubles as the side to measure on. A
            // child with any other name gives 0 and is passed over, so renaming these objects in
            // the content would make the loop skip them; the count at the end guards against that.
            const float side = way->Name() == "Left way" ? -1.f : way->Name() == "Right way" ? 1.f : 0.f;
            if (side == 0 || ring) continue;
            const SceneObject* road = nullptr;
            for (SceneObject* child : way->Children())
                if (child->Name() == "Side road") road = child;
            ASSERT_TRUE(road) << "type " << type;
            const float zj = road->Position().z;
            // Over the junction's arm and at the side road's start, the front of the first house beyond it; further out
            // the level's anchored row stands there.
            for (const float x : {11.f, 18.f}) {
                // The large start value makes a way without any matching house fail as well.
                float nearest = 1e9f;
                // Parts that are switched off are searched too, because no way out has been chosen
                // here and a way's houses may be off.
                for (const Ref<MeshRenderer>& renderer : way->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
                    if (renderer->Owner().Name() != "House") continue;
                    const Bounds bounds = renderer->WorldBounds();
                    // A house counts when it spans the sampled x and reaches past the middle of
                    // the side road, which leaves out houses wholly on the near side. The distance
                    // uses the house's own position, not the edge of its bounds. With the side
                    // road at z 30, one has to stand before z 39.2.
                    if (bounds.min.x < side * x && bounds.max.x > side * x && bounds.max.z > zj)
                        nearest = std::min(nearest, renderer->Owner().Position().z - zj);
                }
                EXPECT_LT(nearest, HouseLine + 1) << "type " << type << " way " << side << " at x " << side * x
                                                  << ": bare ground between the pavement and the houses";
                seen++;
            }
        }
        made.Destroy();
        Step();
    }
    // Two places are sampled on each way, so passing takes at least six side ways.
    EXPECT_GT(seen, 10) << "side ways are built";
}

/// Every segment kind by each of its ways out, configured as the level builder leaves it.
class SegmentWaysTest : public LevelSceneTest {
protected:
    // Makes one segment at a time, calls check with it and a name for messages, then destroys it.
    // What check receives is gone once it returns, so it must not keep the reference or anything
    // borrowed from it. The step after the destroy clears the scene before the next segment is
    // made.
    template <class Check>
    void ForEveryWayOut(Location city, Check check) {
        const std::vector<Template> segments = MainSegments(city);
        for (int type = 0; type < SegmentTypeCount; type++) {
            if (!segments[std::size_t(type)]) continue;
            const MainSegmentControl& specimen = *segments[std::size_t(type)].Inspect().Get<MainSegmentControl>();
            for (Direction direction : {Direction::Straight, Direction::Left, Direction::Right}) {
                if ((direction == Direction::Left && !specimen.EndLeftPos) ||
                    (direction == Direction::Right && !specimen.EndRightPos))
                    continue;
                SceneObject& made = Instantiate(segments[std::size_t(type)], Scenes::NewObject("Segment holder"));
                MainSegmentControl& control = *made.Get<MainSegmentControl>();
                control.direction = direction;
                control.AssignVariations();
                Step();
                check(control, fmt::format("{} type {} way {}", NameOf(city), type, int(direction)));
                made.Parent()->Destroy();
                Step();
            }
        }
    }
};

/// What shows of a segment, by its world bounds.
std::vector<std::pair<std::string, Bounds>> Shown(const SceneObject& segment) {
    std::vector<std::pair<std::string, Bounds>> shown;
    // Variants and ways that are switched off are left out, so what remains is what a player could
    // see. The bounds are boxes along the world's axes, so a part standing at an angle counts with
    // the whole box around it.
    for (const Ref<MeshRenderer>& renderer : segment.GetAllInChildren<MeshRenderer>())
        if (renderer->Owner().ActiveInHierarchy())
            shown.emplace_back(renderer->Owner().Name(), renderer->WorldBounds());
    return shown;
}

// Lays a grid over the ground beside the route and asks of each grid point whether some visible
// part covers it in plan. Points that nothing covers are gathered first and reported together, so
// one failure shows the size of the gap.
TEST_F(SegmentWaysTest, FromAboveTheCityFillsTheGroundAlongTheRoute) {
    // As far out from the route as the risen camera at a city's end and the pictures from above look.
    constexpr float Reach = 24, Spacing = 2;
    for (Location city : {Location::NewYorkCity, Location::Paris})
        ForEveryWayOut(city, [&](const MainSegmentControl& control, const std::string& name) {
            const VertexPath& route = control.GetFollowPath()->beizerPath->Vertices();
            const auto shown = Shown(control.Owner());
            // The end's z serves as the length because the holder is left at the origin and the
            // route runs from there along z. The scan keeps 1 clear of both ends, where the
            // neighbouring segments join on.
            const float length = route.Vertex(route.VertexCount() - 1).z;
            std::vector<Vec2> bare;
            float left = 1e9f, right = -1e9f;
            // Side ways swing out in x, so the scanned strip is widened to the route's furthest
            // points left and right before the reach is added.
            for (const Vec3& at : route.Vertices()) left = std::min(left, at.x), right = std::max(right, at.x);
            for (float z = 1; z < length - 1; z += Spacing)
                for (float x = left - Reach; x <= right + Reach; x += Spacing) {
                    const Vec3 at{x, 0, z};
                    const Vec3 nearest = route.ClosestPoint(at);
                    // The strip is a rectangle, so a bending route leaves corners far from it;
                    // these are dropped. Height is left out of the distance, as the route may run
                    // on a deck above the ground.
                    if (glm::distance(Vec2(nearest.x, nearest.z), Vec2(x, z)) > Reach) continue;
                    // Any part will do at any height: seen from above, a roof or a treetop hides
                    // the ground as well as paving does.
                    const bool built = std::ranges::any_of(shown, [&](const auto& part) {
                        const Bounds& b = part.second;
                        return b.min.x <= x && x <= b.max.x && b.min.z <= z && z <= b.max.z;
                    });
                    if (!built) bare.emplace_back(x, z);
                }
            std::string where;
            // Names no more than six places to keep the message short. The second number is z,
            // held in the y of the flat vector.
            for (std::size_t i = 0; i < std::min<std::size_t>(bare.size(), 6); i++)
                where += fmt::format(" ({}, {})", bare[i].x, bare[i].y);
            EXPECT_TRUE(bare.empty()) << name << ": " << bare.size() << " points of bare ground, as at" << where;
        });
}

TEST_F(SegmentWaysTest, NoHouseStandsInAnother) {
    for (Location city : {Location::NewYorkCity, Location::Paris})
        ForEveryWayOut(city, [&](const MainSegmentControl& control, const std::string& name) {
            // Each house's walls, within the cornices and eaves that may reach over a neighbour's.
            std::vector<Bounds> houses;
            for (const auto& [part, bounds] : Shown(control.Owner()))
                if (part == "House" || part == "Back house" || part == "Last stop") {
                    Bounds walls = bounds;
                    // Taking 0.6 off each side lets two boxes overlap by up to 1.2. A house ending
                    // at x 10 shrinks to 9.4 and its neighbour starting at 9 to 9.6, so they pass.
                    // Height stays as it is, since it plays no part in the comparison.
                    walls.min += Vec3(0.6f, 0, 0.6f);
                    walls.max -= Vec3(0.6f, 0, 0.6f);
                    houses.push_back(walls);
                }
            int crossing = 0;
            for (std::size_t i = 0; i < houses.size(); i++)
                for (std::size_t j = i + 1; j < houses.size(); j++) {
                    const Bounds &a = houses[i], &b = houses[j];
                    // Two boxes cross only if they overlap in x and in z at once; the strict signs
                    // let walls that just touch pass. Starting j after i counts each pair once and
                    // never compares a house with itself.
                    crossing += a.min.x < b.max.x && b.min.x < a.max.x && a.min.z < b.max.z && b.min.z < a.max.z;
                }
            EXPECT_EQ(crossing, 0) << name << ": houses run into each other";
        });
}

TEST_F(LevelRulesTest, AStreetHoldsOnlyTheMeshesItShowsWhateverWasBuiltBefore) {
    // Streets of three cities in turn: each is built while the meshes of the one before are still cached.
    for (int street = 0; street < 8; street++) {
        // The remainder walks the cities round in turn, so no street follows one of its own city:
        // street 0 is London, 1 New York, 2 Paris, 3 London again.
        const auto city = std::array{Location::London, Location::NewYorkCity, Location::Paris}[std::size_t(street % 3)];
        Build(20 + street, city);
        Step(3);
        // Checked first, since an empty cache would meet the next line without proving anything.
        // By now, three steps after the build, the meshes that only the earlier street showed must
        // have left the cache.
        EXPECT_GT(kit::MeshCache::Count(), 0);
        EXPECT_EQ(kit::MeshCache::Unshown(), 0) << "street " << street << ": the cache holds what the street shows";
    }
}

TEST_F(LevelRulesTest, AStreetMakesNoMeshThatTheStreetBeforeItMadeAlready) {
    // Captures by reference, so each call reads the level standing at that moment. A set is used
    // because several houses may share a mesh.
    const auto houseMeshes = [&] {
        std::set<const Mesh*> meshes;
        for (const Ref<MeshRenderer>& renderer : _level->Owner().GetAllInChildren<MeshRenderer>())
            if (renderer->Owner().Name() == "House") meshes.insert(renderer->mesh.get());
        return meshes;
    };
    Build(21, Location::NewYorkCity);
    // Held weakly: the first street's meshes are free to go once it is gone.
    std::vector<std::weak_ptr<const Mesh>> first;
    for (const Ref<MeshRenderer>& renderer : _level->Owner().GetAllInChildren<MeshRenderer>())
        if (renderer->Owner().Name() == "House") first.push_back(renderer->mesh);
    ASSERT_FALSE(first.empty());

    // Build destroys the first street before it makes the second, so a mesh can live on only if
    // something other than the street's own renderers holds it in between.
    Build(21, Location::NewYorkCity);
    std::set<const Mesh*> kept;
    for (const std::weak_ptr<const Mesh>& mesh : first) {
        // Expiry is tested before addresses are compared, because a new mesh could be given the
        // address of one already freed and would then look like the old one.
        ASSERT_FALSE(mesh.expired()) << "a house of the first street was made again for the second";
        kept.insert(mesh.lock().get());
    }
    // Comparing whole sets works both ways: a mesh made anew for the second street fails, and so
    // does one from the first that is no longer shown.
    EXPECT_EQ(houseMeshes(), kept) << "the same street again shows the very meshes the first one made";
}

TEST_F(LevelSceneTest, TheSceneHasATableEntryForEveryCity) {
    LevelManager& level = BuildLevel(Scenes::Active(), Location::NewYorkCity);
    EXPECT_EQ(level.CityLightColor.size(), std::size_t(LocationCount));
    EXPECT_EQ(level.FootpathColor.size(), std::size_t(LocationCount));
    EXPECT_EQ(level.RoadTextureSprite.size(), std::size_t(LocationCount));
    Step();
    // The segments are laid during the step above, so the count, the done flag and the distance
    // can only be read after it. The city tables are filled by BuildLevel itself and are ready
    // before.
    EXPECT_EQ(level.GetNumberOfSegments(), 6);
    EXPECT_TRUE(level.assigningDone);
    EXPECT_GT(level.GetTotalCoreDistance(), 200);
}

// Adds a real graphics device that draws offscreen. On a machine without a window or a suitable
// OpenGL, SetUp skips the test instead of failing it.
class LevelPictureTest : public LevelSceneTest {
protected:
    void SetUp() override {
        std::string error;
        if (!TestWindow(error)) GTEST_SKIP() << "no window here: " << error;
        try {
            graphics.StartDevice();
        } catch (const std::exception& problem) {
            GTEST_SKIP() << "no OpenGL ES 3 here: " << problem.what();
        }
        graphics.SetOffscreen(true);
    }
    void TearDown() override {
        // googletest calls TearDown even when SetUp skipped the test, so StopDevice also runs when
        // no device was started.
        graphics.StopDevice();
        LevelSceneTest::TearDown();
    }

    Graphics& graphics = Graphics::Current();
};

TEST_F(LevelPictureTest, TheFirstLevelFromTheGameCamera) {
    Screen::Resize(540, 960);
    LevelManager& level = BuildLevel(Scenes::Active(), Location::NewYorkCity);
    Step();
    kit::CarModel cab = kit::BuildCar(Scenes::NewObject("Car"), "Cab", kit::Cars::Cab(), {LaneX, 0, 3});
    SceneObject& eye = Scenes::NewObject("Camera");
    eye.SetTag("MainCamera");
    // The camera stands 15 above and 15 behind the cab and looks at a spot 11 ahead of it, which
    // is 15 down over 26 forward, or about 30 degrees below the horizon. The other pictures from
    // the game camera use the same offsets.
    eye.SetPosition(cab.root->Position() + Vec3(0, 15, -15));
    eye.LookAt(cab.root->Position() + Vec3(0, 0, 11));
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 50;
    camera.farClip = 260;
    camera.clearColor = kit::palette::Sky;
    camera.mirrored = level.driveSide == DriveSide::Right;
    // The car takes its first path, whose guide line runs to the waiting passenger.
    SceneObject& unit = Scenes::NewObject("Car unit");
    // The unit is switched off while it is put together, so the path-move ability is already in
    // place below it when it is switched on. GetAPath is then asked with a complete car.
    unit.SetActive(false);
    auto& car = unit.Add<Velmora::UnitsExtensions::GameUnit>();
    unit.AddChild("Mover").Add<RigidbodyPathMoveAbility>();
    unit.SetActive(true);
    Step();
    ASSERT_TRUE(level.GetAPath(car));
    StepSeconds(0.3f);
    auto file = std::filesystem::temp_directory_path() / "fareloop-level-first.png";
    graphics.Shot(file);
    EXPECT_TRUE(std::filesystem::exists(file));
    const Vec3 onScreen = camera.WorldToScreen(cab.root->Position());
    // Screen y counts up from the bottom edge, so a value below 480 lies in the lower half of the
    // 960 high picture.
    EXPECT_LT(onScreen.y, 960 / 2.f) << "the car sits in the lower part of the picture";
}

}  // namespace

namespace {

TEST_F(LevelPictureTest, ACrossroadsFromTheGameCamera) {
    Screen::Resize(540, 960);
    // The second level's pick-up is at a crossroads.
    auto progress = std::make_shared<level_test::FakeLevelProgress>();
    progress->level = 2;
    engine.Services().BindInstance(progress);
    LevelManager& level = BuildLevel(Scenes::Active(), Location::NewYorkCity);
    Step();
    std::vector<SceneObject*> segments;
    for (SceneObject* child : level.Owner().Children())
        if (child->Get<MainSegmentControl>()) segments.push_back(child);
    ASSERT_EQ(segments.size(), 5u);
    // Overrides the segments the level has switched on by itself: the first is hidden and the rest
    // shown, so the road runs on to the end of the level behind the crossroads.
    for (std::size_t i = 0; i < segments.size(); i++) segments[i]->SetActive(i >= 1);
    Step();
    const Vec3 carAt = segments[2]->Position() + Vec3(LaneX, 0, 8);
    kit::BuildCar(Scenes::NewObject("Car"), "Cab", kit::Cars::Cab(), carAt);
    SceneObject& eye = Scenes::NewObject("Camera");
    eye.SetTag("MainCamera");
    eye.SetPosition(carAt + Vec3(0, 15, -15));
    eye.LookAt(carAt + Vec3(0, 0, 11));
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 50;
    camera.farClip = 260;
    camera.clearColor = kit::palette::Sky;
    camera.mirrored = true;
    StepSeconds(0.3f);
    auto file = std::filesystem::temp_directory_path() / "fareloop-level-crossing.png";
    graphics.Shot(file);
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(LevelPictureTest, ACitysLastLevelEndsAtItsMonument) {
    Screen::Resize(540, 960);
    auto progress = std::make_shared<level_test::FakeLevelProgress>();
    progress->level = 5;
    engine.Services().BindInstance(progress);
    LevelManager& level = BuildLevel(Scenes::Active(), Location::NewYorkCity);
    Step();
    ASSERT_TRUE(level.lastLevelInTheCity);
    std::vector<SceneObject*> segments;
    for (SceneObject* child : level.Owner().Children())
        if (child->Get<MainSegmentControl>()) segments.push_back(child);
    ASSERT_GE(segments.size(), 3u);
    // The road as the car sees it at the last stop: the last segment and the closing one.
    SceneObject& last = *segments[segments.size() - 2];
    // Leaves the final three on; with seven segments these are indexes 4, 5 and 6. Adding 3 to the
    // index instead of subtracting it from the size keeps the unsigned numbers from wrapping below
    // zero.
    for (std::size_t i = 0; i < segments.size(); i++) segments[i]->SetActive(i + 3 >= segments.size());
    Step();
    ASSERT_TRUE(level.lastMonumentBuildingsControl);
    EXPECT_TRUE(level.lastMonumentBuildingsControl->lastMonumentBuildings[0]->ActiveInHierarchy());

    const Vec3 carAt = last.Position() + Vec3(LaneX, 0, 30);
    kit::BuildCar(Scenes::NewObject("Car"), "Cab", kit::Cars::Cab(), carAt);
    SceneObject& eye = Scenes::NewObject("Camera");
    eye.SetTag("MainCamera");
    eye.SetPosition(carAt + Vec3(0, 15, -15));
    eye.LookAt(carAt + Vec3(0, 0, 11));
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 50;
    camera.farClip = 260;
    camera.clearColor = kit::palette::Sky;
    camera.mirrored = true;
    StepSeconds(0.3f);
    auto file = std::filesystem::temp_directory_path() / "fareloop-level-monument.png";
    graphics.Shot(file);
    EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace

namespace {

/// Every segment kind by every way out it has, laid as a level's first segment: from high above, and from the game
/// camera's place halfway along its route. The pictures go to the temporary folder for looking at.
class SegmentPictureTest : public LevelPictureTest, public testing::WithParamInterface<std::tuple<int, Direction>> {};

// Builds a level whose table is replaced by one made for the case, checks that the route ends in
// the lane at the chosen exit, and takes pictures only if a folder is named.
TEST_P(SegmentPictureTest, TheRouteRunsFromTheEntryToTheWayOut) {
    const auto [type, direction] = GetParam();
    Screen::Resize(540, 960);
    auto progress = std::make_shared<level_test::FakeLevelProgress>();
    progress->level = 2;
    engine.Services().BindInstance(progress);
    LevelManager& level = BuildLevel(Scenes::Active(), Location::NewYorkCity);
    auto table = std::make_shared<LevelData>();
    table->levelInfos.resize(21);
    // Level 2 reads row 1, so that is the row filled in; the others stay empty. The kind under
    // test comes first and a plain straight follows it, which with the closing segment makes the
    // three expected below.
    table->levelInfos[1].segments = {
        {SegmentType(type), direction, Variation::Variation_01},
        {SegmentType::Connecting_01_Straight_NO_LRS, Direction::Straight, Variation::Variation_02}};
    if (!level.mainSegments[std::size_t(type)]) GTEST_SKIP() << "no such segment in the game";
    const SceneObject& specimen = level.mainSegments[std::size_t(type)].Inspect();
    const MainSegmentControl& shape = *specimen.Get<MainSegmentControl>();
    if ((direction == Direction::Left && !shape.EndLeftPos) || (direction == Direction::Right && !shape.EndRightPos))
        GTEST_SKIP() << "no such way out";
    // The table has to be swapped in before the first step, since the segments are laid then.
    // Afterwards the level would already stand as the original table describes it.
    level.Level_Data = table;
    Step();
    std::vector<SceneObject*> segments;
    for (SceneObject* child : level.Owner().Children())
        if (child->Get<MainSegmentControl>()) segments.push_back(child);
    ASSERT_EQ(segments.size(), 3u);
    for (SceneObject* segment : segments) segment->SetActive(true);
    Step();

    const MainSegmentControl& control = *segments[0]->Get<MainSegmentControl>();
    std::optional<PathInfo> path = control.GetFollowPath();
    ASSERT_TRUE(path);
    const VertexPath& vertices = path->beizerPath->Vertices();
    const Ref<SceneObject> exit = direction == Direction::Left    ? control.EndLeftPos
                                  : direction == Direction::Right ? control.EndRightPos
                                                                  : control.EndStraightPos;
    ASSERT_TRUE(exit);
    const Vec3 end = vertices.Vertex(vertices.VertexCount() - 1);
    // The end is compared axis by axis: offset by the lane in x, level with the exit in z, and
    // back at road height even if the route went over a deck on the way.
    EXPECT_NEAR(end.x - exit->Position().x, LaneX, 1e-3) << "the route leaves in the car's lane";
    EXPECT_NEAR(end.z, exit->Position().z, 1e-3);
    EXPECT_NEAR(end.y, 0, 1e-3);
    // The next segment starts where this one leaves.
    EXPECT_LT(glm::distance(segments[1]->Position(), exit->Position()), 1e-3f);

    // The pictures are for people: scripts/gallery asks for them by naming a folder.
    const char* pictures = std::getenv("FARELOOP_TEST_PICTURES");
    // With the variable unset or empty the test ends here, after its checks, and writes no files.
    if (!pictures || !*pictures) return;
    const std::string name = fmt::format("segment-{:02}-{}", type, int(direction));
    std::filesystem::create_directories(pictures);
    // Each shot makes its own main camera and removes it again, with a step to let it go, so the
    // second picture is not taken with two cameras in the scene.
    auto shoot = [&](Vec3 eyeAt, Vec3 lookAt, const std::string& suffix) {
        SceneObject& eye = Scenes::NewObject("Camera");
        eye.SetTag("MainCamera");
        eye.SetPosition(eyeAt);
        eye.LookAt(lookAt);
        auto& camera = eye.Add<Camera>();
        camera.fieldOfView = 50;
        camera.farClip = 400;
        camera.clearColor = kit::palette::Sky;
        StepSeconds(0.2f);
        graphics.Shot(std::filesystem::path(pictures) / (name + suffix + ".png"));
        eye.Destroy();
        Step();
    };
    const Vec3 carAt = vertices.PointAtDistance(vertices.Length() * 0.5f);
    kit::BuildCar(Scenes::NewObject("Car"), "Cab", kit::Cars::Cab(), carAt);
    // This picture is taken before the haze is switched off, so it shows the road as the game
    // does.
    shoot(carAt + Vec3(0, 15, -15), carAt + Vec3(0, 0, 11), "-drive");
    // From above the haze would hide it all.
    for (SceneObject* object : Scenes::Active().Roots())
        if (object->Name() == "Fog") object->SetActive(false);
    const Vec3 middle = (vertices.Vertex(0) + end) / 2.f;
    // The eye is 110 up and 68 back from where it looks, about 129 away, which is past the
    // distance where the haze has swallowed everything. The far clip of 400 still takes in the
    // whole segment.
    shoot(middle + Vec3(0, 110, -60), middle + Vec3(0, 0, 8), "-above");
}

// Makes three cases for each segment kind. Kinds that are not built and ways that a segment lacks
// are not filtered out here; they show up as skipped tests.
INSTANTIATE_TEST_SUITE_P(EveryKind, SegmentPictureTest,
                         testing::Combine(testing::Range(0, SegmentTypeCount),
                                          testing::Values(Direction::Straight, Direction::Left, Direction::Right)));

}  // namespace
