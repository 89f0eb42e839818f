// The finale over a city's monument: a burst of confetti every second over it, each with a buzz until the result
// panel opens, and each burst cleared once its pieces have fallen.
#include "gameplay/level/last_monument_buildings_control.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "framework/register_types.h"
#include "gameplay/car/haptic_feedback_manager.h"
#include "gameplay/level/location.h"
#include "gameplay/level/register_level_types.h"
#include "support/engine_test.h"
#include "support/haptics_journal.h"

namespace {

class ConfettiTest : public EngineTest {
protected:
    ConfettiTest() {
        Framework::RegisterTypes();
        GameplayLevel::RegisterTypes();
        haptics = &Engine::Services().BindInstance(std::make_shared<HapticsJournal>());
        SceneObject& site = Scenes::NewObject("Monument");
        site.SetPosition({10, 0, 40});
        auto& made = site.Add<LastMonumentBuildingsControl>();
        made.ConfettiParticle = Template("Burst", [](SceneObject&) {});
        made.confettiLifetime = 2.5f;
        made.ParticleSpawnPositionLower.assign(LocationCount, Vec3(-1, 20, -2));
        made.ParticleSpawnPositionUpper.assign(LocationCount, Vec3(1, 22, 2));
        control = made;
    }

    std::vector<SceneObject*> Bursts() {
        std::vector<SceneObject*> bursts;
        for (SceneObject* child : control->Owner().Children())
            if (child->Name() == "Burst") bursts.push_back(child);
        return bursts;
    }

    HapticsJournal* haptics = nullptr;
    Ref<LastMonumentBuildingsControl> control;
};

TEST_F(ConfettiTest, ABurstASecondOverTheMonumentEachClearedOnceFallen) {
    control->StartRoutine(control->SpawnConfetti());
    StepSeconds(0.9f);
    EXPECT_TRUE(Bursts().empty()) << "the first burst waits a second";
    StepSeconds(0.2f);
    ASSERT_EQ(Bursts().size(), 1u);
    const Vec3 at = Bursts()[0]->Position();
    EXPECT_NEAR(at.x, 10, 1.01f);
    EXPECT_GE(at.y, 20);
    EXPECT_LE(at.y, 22);
    EXPECT_NEAR(at.z, 40, 2.01f);
    EXPECT_EQ(haptics->impacts, std::vector<ImpactType>{ImpactType::Medium});

    // The bursts go on, but never more than the lifetime holds at once.
    StepSeconds(6);
    EXPECT_EQ(haptics->impacts.size(), 7u);
    EXPECT_LE(Bursts().size(), 3u);
    EXPECT_GE(Bursts().size(), 2u);

    // Once the result panel is open the confetti goes on without the buzz.
    control->turnOffVibration = true;
    StepSeconds(3);
    EXPECT_EQ(haptics->impacts.size(), 7u);
    EXPECT_GE(Bursts().size(), 2u);
}

}  // namespace
