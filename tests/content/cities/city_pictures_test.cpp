// Each city from the game camera on its street while driving, and its monument in the plaza of its last level with the
// confetti over it. The pictures go to the temporary folder, to be looked at.
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

#include "content/cities/city_look.h"
#include "content/cities/city_monument.h"
#include "content/kit/car_builder.h"
#include "content/kit/cars.h"
#include "content/level/level_scene.h"
#include "content/level/segments.h"
#include "content/render_test_window.h"
#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "framework/register_types.h"
#include "gameplay/car/register_car_types.h"
#include "gameplay/level/last_monument_buildings_control.h"
#include "gameplay/level/level_fixture.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/main_segment_control.h"
#include "gameplay/level/register_level_types.h"
#include "support/engine_test.h"
#include "support/memory_preferences.h"

using namespace level_content;

namespace {

/// The game camera's place over the car, and how far ahead of the car it looks.
constexpr Vec3 CameraOffset{0, 22, -15};
constexpr float LookAhead = 5, FinishHeight = 29;

/// Each city's last level.
constexpr int LastLevels[LocationCount] = {5, 12, 20, 30, 40, 50, 60, 70, 80, 90, 100};

class CityPictureTest : public EngineTest {
protected:
    CityPictureTest() {
        Framework::RegisterTypes();
        GameplayCar::RegisterTypes();
        GameplayLevel::RegisterTypes();
        // `Device` takes ownership of the preferences and keeps them beyond this fixture, which is
        // why the destructor installs an empty pointer: the next test must not inherit values
        // stored here.
        Device::Install(std::make_unique<MemoryPreferences>());
    }
    ~CityPictureTest() override { Device::Install(std::unique_ptr<IPreferences>()); }

    void SetUp() override {
        // The result holds a message when drawing cannot start. The skip leaves `SetUp` at once
        // and the test's body does not run, but GoogleTest still calls `TearDown`, so `StopDevice`
        // is also reached after a start that did not succeed.
        if (auto missing = StartOffscreenDrawing(graphics)) GTEST_SKIP() << *missing;
        Screen::Resize(540, 960);
    }
    void TearDown() override { graphics.StopDevice(); }

    /// The level built for `city`, with only the segments from `first` on switched on.
    LevelManager& Build(Location city, int level, std::vector<SceneObject*>& segments) {
        auto progress = std::make_shared<level_test::FakeLevelProgress>();
        progress->level = level;
        // Bound before the level is built and stepped, so that the chosen level number is already
        // in place when the level's objects first run.
        engine.Services().BindInstance(progress);
        LevelManager& manager = BuildLevel(Scenes::Active(), city);
        Step();
        // Picks the road segments out of the manager's children in their order and leaves their
        // switches alone. The tests index this list and decide for themselves which segments are
        // on.
        for (SceneObject* child : manager.Owner().Children())
            if (child->Get<MainSegmentControl>()) segments.push_back(child);
        return manager;
    }

    Camera& Eye(const LevelManager& level, Location city, Vec3 carAt, float height) {
        SceneObject& eye = Scenes::NewObject("Camera");
        eye.SetTag("MainCamera");
        eye.SetPosition(carAt + CameraOffset);
        eye.LookAt(carAt + Vec3(0, 0, LookAhead));
        // The tilt is fixed by the `LookAt` above, from 22 up and 15 behind to 5 ahead, which is
        // 22 down over 20 forward or about 48 degrees. Changing the height only now raises the
        // camera without altering that angle; swapping the two steps would tilt it further down
        // for a greater `height`.
        eye.SetPosition(Vec3(eye.Position().x, carAt.y + height, eye.Position().z));
        auto& camera = eye.Add<Camera>();
        camera.fieldOfView = 48;
        camera.farClip = 150;
        camera.clearColor = city_content::LookOf(city).sky;
        // Where a city drives on the right the view is mirrored, not the world, so the tests can
        // place the car at the same `LaneX` in all cities.
        camera.mirrored = level.driveSide == DriveSide::Right;
        return camera;
    }

    Graphics& graphics = Graphics::Current();
};

class EachCity : public CityPictureTest, public testing::WithParamInterface<int> {};

TEST_P(EachCity, OnItsStreetWhileDriving) {
    const auto city = Location(GetParam());
    std::vector<SceneObject*> segments;
    // One below the city's last level is still in the same city, because the numbers in
    // `LastLevels` lie at least 5 apart: for the second city this is 11, above the first city's 5.
    LevelManager& level = Build(city, LastLevels[GetParam()] - 1, segments);
    ASSERT_GE(segments.size(), 3u);
    // The car stands on segment 2, so this shows its own segment with one behind and, if there is
    // a fourth, one ahead.
    for (std::size_t i = 0; i < segments.size(); i++) segments[i]->SetActive(i >= 1 && i <= 3);
    Step();
    const Vec3 carAt = segments[2]->Position() + Vec3(LaneX, 0, 12);
    kit::BuildCar(Scenes::NewObject("Car"), "Cab", kit::Cars::Cab(), carAt);
    Eye(level, city, carAt, CameraOffset.y);
    StepSeconds(0.2f);
    // The pictures are for people: scripts/gallery asks for them by naming a folder.
    if (const char* pictures = std::getenv("FARELOOP_TEST_PICTURES"); pictures && *pictures) {
        // Does nothing when the folder is already there, so all the cities can share it; the city
        // in the file name keeps their pictures apart.
        std::filesystem::create_directories(pictures);
        auto file = std::filesystem::path(pictures) / fmt::format("city-{}-street.png", NameOf(city));
        graphics.Shot(file);
        EXPECT_TRUE(std::filesystem::exists(file));
    }
}

TEST_P(EachCity, AtItsMonumentWhenTheCameraRises) {
    const auto city = Location(GetParam());
    std::vector<SceneObject*> segments;
    LevelManager& level = Build(city, LastLevels[GetParam()], segments);
    ASSERT_TRUE(level.lastLevelInTheCity);
    ASSERT_GE(segments.size(), 3u);
    SceneObject& last = *segments[segments.size() - 2];
    // Switches on the last three segments. With 8 of them these are 5, 6 and 7, around `last`,
    // which is number 6. Adding to `i` avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i < segments.size(); i++) segments[i]->SetActive(i + 3 >= segments.size());
    Step();
    ASSERT_TRUE(level.lastMonumentBuildingsControl);
    LastMonumentBuildingsControl& monument = *level.lastMonumentBuildingsControl;
    // The list has a slot per city. The test does not switch the monument on itself, so finding it
    // active shows that the level did so for its last stage.
    const Ref<SceneObject> shown = monument.lastMonumentBuildings[std::size_t(city)];
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->ActiveInHierarchy());

    // The car at the last drop-off, the monument in the plaza beside it, seen from up the road.
    const MainSegmentControl& control = *last.Get<MainSegmentControl>();
    ASSERT_TRUE(control.DropOffPointStright);
    const Vec3 carAt = control.DropOffPointStright->Owner().Position() + Vec3(0, 0, 2);
    kit::BuildCar(Scenes::NewObject("Car"), "Cab", kit::Cars::Cab(), carAt);
    Camera& camera = Eye(level, city, carAt, FinishHeight);
    const Vec3 at = shown->Position();
    const float height = city_content::MonumentHeight(city);
    // Replaces the place and direction `Eye` chose but keeps its lens, sky and mirroring. Distance
    // and height grow with the monument so that tall ones still fit: at a height of 20 the camera
    // is at y = 22, 48 before the monument, and looks 8 above its base.
    camera.Owner().SetPosition({carAt.x, 12 + height * 0.5f, at.z - 30 - height * 0.9f});
    camera.Owner().LookAt(at + Vec3(0, height * 0.4f, 0));
    monument.StartRoutine(monument.SpawnConfetti());
    StepSeconds(3.5f);
    // Counts the bursts that are present as children after three and a half seconds, each
    // comparison adding 0 or 1.
    int bursts = 0;
    for (const SceneObject* child : monument.Owner().Children()) bursts += child->Name() == "Confetti";
    EXPECT_GE(bursts, 2) << "confetti bursts over the monument";
    // The pictures are for people: scripts/gallery asks for them by naming a folder.
    if (const char* pictures = std::getenv("FARELOOP_TEST_PICTURES"); pictures && *pictures) {
        std::filesystem::create_directories(pictures);
        auto file = std::filesystem::path(pictures) / fmt::format("city-{}-monument.png", NameOf(city));
        graphics.Shot(file);
        EXPECT_TRUE(std::filesystem::exists(file));
    }
}

INSTANTIATE_TEST_SUITE_P(Cities, EachCity, testing::Range(0, LocationCount),
                         [](const testing::TestParamInfo<int>& info) {
                             // GoogleTest needs these names to be unique and made of letters,
                             // digits and underscores, so `NameOf` has to keep to that for a new
                             // city.
                             return std::string(NameOf(Location(info.param)));
                         });

}  // namespace
