// The street's hazards as the segments carry them: people crossing the zebras and trains crossing the railway.
#include <gmock/gmock.h>

#include <filesystem>

#include "content/hazards/near_miss_parts.h"
#include "content/kit/car_builder.h"
#include "content/kit/cars.h"
#include "content/kit/palette.h"
#include "content/level/segments.h"
#include "content/render_test_window.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "framework/register_types.h"
#include "gameplay/car/register_car_types.h"
#include "gameplay/hazards/man_spawner.h"
#include "gameplay/hazards/register_hazards_types.h"
#include "gameplay/hazards/road_cross_man_control.h"
#include "gameplay/hazards/train_control.h"
#include "gameplay/hazards/train_spawner.h"
#include "gameplay/level/level_data.h"
#include "gameplay/level/register_level_types.h"
#include "gameplay/risky_moment/register_risky_moment_types.h"
#include "gameplay/risky_moment/risky_moment_config.h"
#include "gameplay/risky_moment/risky_moment_view.h"
#include "support/engine_test.h"

namespace {

// Exercises the street's hazards in two ways: by stepping a road segment and sampling where its
// crossing people stand, and by popping up near misses beside a car and saving what the camera
// sees. Both fixtures register the gameplay types before a segment is instantiated. The first
// needs no graphics device; the second skips itself when there is no window or no OpenGL ES 3, and
// its picture is meant for the eye.
class HazardContentTest : public EngineTest {
protected:
    HazardContentTest() {
        Framework::RegisterTypes();
        GameplayCar::RegisterTypes();
        GameplayLevel::RegisterTypes();
        GameplayHazards::RegisterTypes();
    }

    // The enum value is used directly as an index, so the list of main segments has to stay in the
    // same order as SegmentType.
    SceneObject& Segment(SegmentType type) {
        return Instantiate(level_content::MainSegments(Location::NewYorkCity)[std::size_t(type)],
                           Scenes::NewObject("Road"));
    }
};

TEST_F(HazardContentTest, PeopleCrossTheZebraThroughTheCarsLaneInGaps) {
    SceneObject& segment = Segment(SegmentType::MainSegement_06_LRS_Zebra);
    // The spawned people are copied out once, after this first step, so anyone spawned later would
    // not be watched by the loop below.
    Step();
    std::vector<Ref<RoadCrossManControl>> crossers;
    for (const auto& spawner : segment.GetAllInChildren<ManSpawner>())
        crossers.insert(crossers.end(), spawner->SpawnedRoadCrossMen.begin(), spawner->SpawnedRoadCrossMen.end());
    ASSERT_GE(crossers.size(), 3u);
    for (const auto& man : crossers) EXPECT_EQ(man->Owner().Tag(), "Man");

    // Over one loop, note how long someone is in the car's lane on the zebra.
    int busy = 0, frames = 0;
    // 1500 steps in all, so the two limits after the loop mean more than 60 and fewer than 750
    // busy frames.
    for (; frames < 60 * 25; frames++) {
        Step();
        bool inLane = false;
        // The loop goes on after the first person found in the lane, so that everyone there has
        // their height checked; several people at once still count as one busy frame.
        for (const auto& man : crossers) {
            const Vec3 at = man->Owner().Position();
            // A box in world space, which fits only while the segment stays where it was
            // instantiated.
            if (at.x > -3.4f && at.x < 0 && at.z > 14 && at.z < 17.2f) {
                inLane = true;
                EXPECT_NEAR(at.y, 0, 0.05f) << "on the asphalt, not floating at the pavement's height";
            }
        }
        busy += inLane;
    }
    EXPECT_GT(busy, 60) << "someone crosses the car's lane";
    EXPECT_LT(busy, frames / 2) << "with gaps a careful driver can use";
}

}  // namespace

namespace {

class HazardPictureTest : public EngineTest {
protected:
    // A skip returns from here before the types are registered, and the test body is then not run.
    // TearDown still runs after a skip, so StopDevice is also reached when the device never
    // started.
    void SetUp() override {
        std::string error;
        if (!TestWindow(error)) GTEST_SKIP() << "no window here: " << error;
        try {
            graphics.StartDevice();
        } catch (const std::exception& problem) {
            GTEST_SKIP() << "no OpenGL ES 3 here: " << problem.what();
        }
        graphics.SetOffscreen(true);
        Framework::RegisterTypes();
        GameplayCar::RegisterTypes();
        GameplayLevel::RegisterTypes();
        GameplayHazards::RegisterTypes();
        GameplayRiskyMoment::RegisterTypes();
    }
    void TearDown() override {
        graphics.StopDevice();
        EngineTest::TearDown();
    }

    Graphics& graphics = Graphics::Current();
};

TEST_F(HazardPictureTest, ANearMissPopsUpBesideTheCabAsTheGameCameraSeesIt) {
    Screen::Resize(540, 960);
    Instantiate(level_content::MainSegments(Location::NewYorkCity)[std::size_t(SegmentType::MainSegement_06_LRS_Zebra)],
                Scenes::NewObject("Road"));
    SceneObject& car = Scenes::NewObject("Car");
    car.SetPosition({level_content::LaneX, 0, 6});
    kit::BuildCar(car, "Cab", kit::Cars::Cab());
    auto& box = car.Add<Collider>();
    box.SetSize({1.9f, 1.5f, 4});
    auto& body = car.AddChild("Body").Add<Rigidbody>();
    body.SetKinematic(true);
    hazards_content::AddNearMisses(car, car.AddChild("Abilities"), box, body);
    SceneObject& eye = Scenes::NewObject("Camera");
    eye.SetTag("MainCamera");
    eye.SetPosition(car.Position() + Vec3(0, 22, -15));
    eye.LookAt(car.Position() + Vec3(0, 0, 5));
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 48;
    camera.farClip = 130;
    camera.clearColor = kit::palette::Sky;
    Step();
    auto view = car.GetInChildren<CorvaneGames::Rvq3d::RiskyMoment::UI::RiskyMomentView>();
    ASSERT_TRUE(view);
    // This reference reaches the view's own field, so assigning through it hands the view the
    // local config. That has to happen before Show, and the config must outlive the drawing.
    auto& configs = view->_riskyMomentConfig;
    Velmora::Configs::RiskyMomentConfig config;
    config._defaultRiskyMomentSprite = hazards_content::StandardNearMissPictures();
    config._advancedRiskyMomentSprite = hazards_content::AdvancedNearMissPictures();
    configs = &config;
    // One popup on each side of the car, with the flag both ways, so that a single picture holds
    // both kinds.
    view->Show(car.Position() + Vec3(2.5f, 0.5f, 2), false);
    view->Show(car.Position() + Vec3(-2.5f, 0.5f, -1), true);
    StepSeconds(0.35f);
    auto file = std::filesystem::temp_directory_path() / "fareloop-near-miss.png";
    graphics.Shot(file);
    EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
