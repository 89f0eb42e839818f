// The street's hazards as the segments carry them: people crossing the zebras and trains crossing the railway.
#include <gmock/gmock.h>

#include "content/level/segments.h"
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
#include "support/engine_test.h"

namespace {

class HazardContentTest : public EngineTest {
protected:
    HazardContentTest() {
        Framework::RegisterTypes();
        GameplayCar::RegisterTypes();
        GameplayLevel::RegisterTypes();
        GameplayHazards::RegisterTypes();
    }

    SceneObject& Segment(SegmentType type) {
        return Instantiate(level_content::MainSegments()[std::size_t(type)], Scenes::NewObject("Road"));
    }
};

TEST_F(HazardContentTest, PeopleCrossTheZebraThroughTheCarsLaneInGaps) {
    SceneObject& segment = Segment(SegmentType::MainSegement_06_LRS_Zebra);
    Step();
    std::vector<Ref<RoadCrossManControl>> crossers;
    for (auto spawner : segment.GetAllInChildren<ManSpawner>())
        crossers.insert(crossers.end(), spawner->SpawnedRoadCrossMen.begin(), spawner->SpawnedRoadCrossMen.end());
    ASSERT_GE(crossers.size(), 3u);
    for (const auto& man : crossers) EXPECT_EQ(man->Owner().Tag(), "Man");

    // Over one loop, note how long someone is in the car's lane on the zebra.
    int busy = 0, frames = 0;
    for (; frames < 60 * 25; frames++) {
        Step();
        bool inLane = false;
        for (const auto& man : crossers) {
            const Vec3 at = man->Owner().Position();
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
