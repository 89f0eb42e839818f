// The first city's level content against what the level builder, the car and the points rely on, and a picture of a
// built level from the game camera's place.
#include <fmt/format.h>

#include <filesystem>

#include "content/kit/car_builder.h"
#include "content/kit/cars.h"
#include "content/kit/palette.h"
#include "content/level/level_scene.h"
#include "content/level/level_table.h"
#include "content/level/segments.h"
#include "content/render_test_window.h"
#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "engine/path/path.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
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

struct Checked {
    const MainSegmentControl* control = nullptr;
    const Path* path = nullptr;
    float length = 0;
    std::vector<const PickUpPointActivity*> points;
};

/// The template's one active follow path and its points, with every rule a single template must keep.
Checked CheckTemplate(const Template& segment, const std::string& name) {
    Checked checked;
    const SceneObject& root = segment.Inspect();
    checked.control = root.Get<MainSegmentControl>().Get();
    if (!checked.control) {
        ADD_FAILURE() << name << " has no segment control";
        return checked;
    }
    const MainSegmentControl& control = *checked.control;
    int active = 0;
    for (const Ref<PathID>& id : control.pathIDs)
        if (id && id->Owner().ActiveSelf()) {
            active++;
            checked.path = id->Owner().Get<Path>().Get();
            EXPECT_TRUE(id->Line) << name << ": the path has its guide line";
        }
    EXPECT_EQ(active, 1) << name << ": exactly one follow path is active";
    if (!checked.path) return checked;
    const VertexPath& path = checked.path->Vertices();
    checked.length = path.Length();

    // It runs along +z on the asphalt, from the segment's entry to its exit, in the same lane at both ends.
    if (!control.StartStraightPos || !control.EndStraightPos) {
        ADD_FAILURE() << name << " has no straight anchors";
        return checked;
    }
    const Vec3 start = path.Vertex(0), end = path.Vertex(path.VertexCount() - 1);
    EXPECT_NEAR(start.z, control.StartStraightPos->Position().z, 1e-3) << name;
    EXPECT_NEAR(end.z, control.EndStraightPos->Position().z, 1e-3) << name;
    EXPECT_NEAR(start.x - control.StartStraightPos->Position().x, LaneX, 1e-3) << name;
    EXPECT_NEAR(end.x - control.EndStraightPos->Position().x, LaneX, 1e-3) << name << ": lanes match at the joins";
    for (const Vec3& vertex : path.Vertices()) EXPECT_NEAR(vertex.y, 0, 1e-4) << name << ": the road is at y 0";
    EXPECT_FALSE(control.StartLeftPos || control.StartRightPos || control.EndLeftPos || control.EndRightPos)
        << name << ": the first city's route goes straight on";

    for (const Ref<PickUpPointActivity>& point : control.pickUpPointActivities)
        if (point) checked.points.push_back(point.Get());
    for (const PickUpPointActivity* point : checked.points) {
        const Vec3 at = point->Owner().Position();
        EXPECT_LT(glm::distance(path.ClosestPoint(at), at), 0.05f) << name << ": the point is on the driven path";
        EXPECT_GE(path.ClosestDistance(at) - IndicatorBefore, 0) << name << ": its indicator is on the path";
    }
    return checked;
}

TEST(LevelContent, EveryLevelAndSegmentKeepsTheRulesTheRideRelyOn) {
    std::shared_ptr<const LevelData> table = LevelTable();
    const std::vector<Template> segments = MainSegments(Location::NewYorkCity);
    ASSERT_EQ(int(segments.size()), SegmentTypeCount);
    ASSERT_GT(table->levelInfos.size(), 20u) << "levels past 20 cycle through rows 20 and up";

    std::map<int, Checked> templates;
    for (int type = 0; type < SegmentTypeCount; type++)
        if (segments[std::size_t(type)])
            templates[type] = CheckTemplate(segments[std::size_t(type)], fmt::format("type {}", type));

    for (std::size_t row = 0; row < table->levelInfos.size(); row++) {
        const std::vector<SegmentInfo>& level = table->levelInfos[row].segments;
        const std::string where = fmt::format("row {}", row);
        ASSERT_GE(level.size(), 2u) << where;
        EXPECT_EQ(level.size() % 2, 0u) << where << ": an even number of segments";
        EXPECT_NE(level.back().direction, Direction::All) << where;
        for (std::size_t i = 0; i < level.size(); i++) {
            const std::string segment = fmt::format("{} segment {}", where, i);
            const int type = int(level[i].segmentType);
            ASSERT_TRUE(type >= 0 && type < SegmentTypeCount && templates.contains(type)) << segment;
            EXPECT_EQ(level[i].direction, Direction::Straight) << segment << ": every template has one way out";
            const Checked& checked = templates[type];
            const MainSegmentControl& control = *checked.control;
            // One point each, since every indicator moves the segment window on.
            ASSERT_EQ(checked.points.size(), 1u) << segment;
            const PickUpPointActivity& point = *checked.points[0];
            if (i == 0) {
                EXPECT_TRUE(control.firstSegment) << segment << ": the only armed pick-up";
                EXPECT_TRUE(point.isPickUpPoint) << segment;
                EXPECT_FALSE(control.HasAnyDropOffPoint()) << segment;
                EXPECT_GT(checked.path->Vertices().ClosestDistance(point.Owner().Position()) - SlowDownBefore, 1)
                    << segment << ": the car starts outside the slow-down zone";
            } else if (i % 2 == 1) {
                EXPECT_FALSE(control.firstSegment) << segment;
                EXPECT_TRUE(control.HasAnyDropOffPoint()) << segment << ": odd segments set down";
                EXPECT_FALSE(point.isPickUpPoint) << segment;
            } else {
                EXPECT_FALSE(control.firstSegment) << segment << ": later pick-ups are unarmed";
                EXPECT_FALSE(control.HasAnyDropOffPoint()) << segment;
                EXPECT_TRUE(point.isPickUpPoint) << segment;
            }
            if (i + 1 == level.size()) {
                const float stop = checked.path->Vertices().ClosestDistance(point.Owner().Position());
                EXPECT_GT(stop / checked.length, 0.8f) << segment << ": the last stop lies beyond 80 % of its path";
                EXPECT_TRUE(control.EndDropOffBuilding && control.LastMonumentBuildings) << segment;
            }
        }
    }

    // The specimen lives as long as its template.
    const Template closingSegment = ClosingSegment(Location::NewYorkCity);
    Checked closing = CheckTemplate(closingSegment, "closing segment");
    EXPECT_TRUE(closing.control && closing.control->DecoSegment);
    EXPECT_TRUE(closing.points.empty());
}

class LevelSceneTest : public EngineTest {
protected:
    LevelSceneTest() {
        Framework::RegisterTypes();
        GameplayCar::RegisterTypes();
        GameplayLevel::RegisterTypes();
        Device::Install(std::make_unique<MemoryPreferences>());
    }
    ~LevelSceneTest() override { Device::Install(std::unique_ptr<IPreferences>()); }
};

TEST_F(LevelSceneTest, TheSceneHasATableEntryForEveryCity) {
    LevelManager& level = BuildLevel(Scenes::Active(), Location::NewYorkCity);
    EXPECT_EQ(level.CityLightColor.size(), std::size_t(LocationCount));
    EXPECT_EQ(level.FootpathColor.size(), std::size_t(LocationCount));
    EXPECT_EQ(level.RoadTextureSprite.size(), std::size_t(LocationCount));
    Step();
    EXPECT_EQ(level.GetNumberOfSegments(), 4);
    EXPECT_TRUE(level.assigningDone);
    EXPECT_GT(level.GetTotalCoreDistance(), 200);
}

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
    eye.SetPosition(cab.root->Position() + Vec3(0, 15, -15));
    eye.LookAt(cab.root->Position() + Vec3(0, 0, 11));
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 50;
    camera.farClip = 260;
    camera.clearColor = kit::palette::Sky;
    camera.mirrored = level.driveSide == DriveSide::Right;
    // The car takes its first path, whose guide line runs to the waiting passenger.
    SceneObject& unit = Scenes::NewObject("Car unit");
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
