/*
 * Runs ManSpawner on straight paths whose lengths make the expected positions easy to work out.
 * The fixture's Spawner wires a path and two walker templates into an inactive object, activates
 * it and takes one step, so each test begins with a row that has already walked for one frame. The
 * tests then follow spacing, looping, choice of bodies and heading, and finally what one hit does
 * to the whole row and to the result screen that HazardsTest provides.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/path/bezier_path.h"
#include "engine/path/path.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "gameplay/hazards/hazards_fixture.h"
#include "gameplay/hazards/man_spawner.h"
#include "gameplay/hazards/orvessa_man_control.h"
#include "gameplay/hazards/road_cross_man_control.h"

namespace {

/// A body that says which one it is by its name.
std::vector<Template> NumberedBodies() {
    std::vector<Template> bodies;
    for (int i = 0; i < ManSpawner::BodyCount; i++)
        bodies.emplace_back("Body " + std::to_string(i), [](SceneObject& root) { root.Add<Animator>(); });
    return bodies;
}

Template Crosser() {
    return Template("Crosser", [](SceneObject& root) {
        root.SetTag("Man");
        auto& man = root.Add<RoadCrossManControl>();
        root.Add<Collider>();
        // The chosen body is placed under this child, which is why a test looks for a path such as
        // "Body/Body 2".
        man.skinnedMeshRenderer = root.AddChild("Body");
        man.RoadSideMeshes = NumberedBodies();
    });
}

Template Stroller() {
    return Template("Stroller", [](SceneObject& root) {
        auto& man = root.Add<OrvessaManControl>();
        man.skinnedMeshRenderer = root.AddChild("Body");
        man.RoadSideMeshes = NumberedBodies();
    });
}

class ManSpawnerTest : public HazardsTest {
protected:
    /// A straight path `length` long along +z, walked by crossers or strollers.
    ManSpawner& Spawner(float length, bool crossing) {
        SceneObject& walk = Scenes::NewObject("Walk");
        BezierPath bezier({{0, 0, 0}, {0, 0, length}});
        bezier.SetAutoControlLength(0);
        auto& path = walk.Add<Path>(std::move(bezier), PathSpace::World);
        SceneObject& object = Scenes::NewObject("Spawner");
        // The object stays inactive until its fields are filled, so that the spawner does not
        // start without a path or templates.
        object.SetActive(false);
        auto& spawner = object.Add<ManSpawner>();
        spawner.path = path;
        spawner.RoadCrossManSpawner = crossing;
        spawner.RoadCrossMan = Crosser();
        spawner.RoadSideMan = Stroller();
        object.SetActive(true);
        Step();
        return spawner;
    }
};

TEST_F(ManSpawnerTest, SpacesOneWalkerMoreThanEveryTwentyFiveUnitsEvenlyTheLastAtTheStart) {
    ManSpawner& fifty = Spawner(50, false);
    // The counts fit the length divided by 25, rounded up, plus one: 50 gives 2 + 1 = 3, 51 gives
    // 3 + 1 = 4, and the 60 used further down also gives 4.
    ASSERT_EQ(fifty.SpawnedMen.size(), 3u);
    // One step of walking at 3 units a second has been taken since.
    const float walked = ManSpawner::WalkSpeed / 60;
    // Three walkers share 50 units, so the gap is 50 / 3 = 16.67. The list begins with the one
    // furthest along at 33.33 and ends with the one at 0, each moved on by 3 / 60 = 0.05.
    EXPECT_NEAR(fifty.DistanceTravelledMen[0], 100.f / 3 + walked, 1e-3);
    EXPECT_NEAR(fifty.DistanceTravelledMen[1], 50.f / 3 + walked, 1e-3);
    EXPECT_NEAR(fifty.DistanceTravelledMen[2], walked, 1e-3);
    EXPECT_TRUE(fifty.SpawnedRoadCrossMen.empty()) << "a pavement row makes strollers";
    EXPECT_EQ(Spawner(51, true).SpawnedMen.size(), 4u);
}

TEST_F(ManSpawnerTest, WalkersLoopAtWalkingPaceUprightAndTakeTheShuffledBodiesInTurn) {
    ManSpawner& spawner = Spawner(50, false);
    // A sorted copy shows that every body number occurs exactly once, while the spawner's own
    // order stays intact for the name check below.
    std::vector<int> sorted = spawner.RoadSideManArray;
    std::ranges::sort(sorted);
    for (int i = 0; i < ManSpawner::BodyCount; i++) EXPECT_EQ(sorted[std::size_t(i)], i);
    EXPECT_EQ(spawner.SpawnManSkin, 3) << "each of the three walkers took the next body";
    for (std::size_t i = 0; i < 3; i++) {
        const std::string expected = "Body " + std::to_string(spawner.RoadSideManArray[i]);
        EXPECT_TRUE(spawner.SpawnedMen[i]->Find("Body/" + expected)) << "walker " << i << " wears " << expected;
    }

    // The last in the list set out from distance 0, so its z equals the distance it has walked.
    SceneObject& first = *spawner.SpawnedMen[2];
    StepSeconds(2);
    // The second term is the single step taken inside Spawner: 2 * 3 / 120 = 0.05, which makes
    // 6.05 in all.
    EXPECT_NEAR(first.Position().z, 2 * ManSpawner::WalkSpeed + 2 * ManSpawner::WalkSpeed / 120, 0.1f);
    EXPECT_NEAR(first.Position().y, 0.335f, 1e-4) << "on the pavement";
    EXPECT_NEAR(first.EulerAngles().y, 0, 1e-3);
    EXPECT_NEAR(first.EulerAngles().x, 0, 1e-3) << "only the heading follows the path";

    // The leader wraps round at the path's end.
    SceneObject& leader = *spawner.SpawnedMen[0];
    // After eight seconds and one step the leader has come to 33.33 + 24.05 = 57.38, which is 7.38
    // on the second round of a path 50 long.
    StepSeconds(6);
    EXPECT_LT(leader.Position().z, 10);
}

TEST_F(ManSpawnerTest, WalkersKeepToTheWorldsPathUnderATurnedSpawner) {
    // The spawner stands at the path's start; turned and shrunk, its walkers still walk the path itself, heading
    // along it.
    SceneObject& walk = Scenes::NewObject("Walk");
    BezierPath bezier({{5, 0, 2}, {5, 0, 52}});
    bezier.SetAutoControlLength(0);
    auto& path = walk.Add<Path>(std::move(bezier), PathSpace::World);
    SceneObject& object = Scenes::NewObject("Spawner");
    // If the walkers took positions or headings from their spawner, the quarter turn would swing
    // them towards +x and the scale would halve their distances, so the checks on x, z and heading
    // would all fail.
    object.SetEulerAngles({0, 90, 0}).SetLocalScale(0.5f);
    object.SetActive(false);
    auto& spawner = object.Add<ManSpawner>();
    spawner.path = path;
    spawner.RoadSideMan = Stroller();
    object.SetActive(true);
    Step();
    StepSeconds(2);
    ASSERT_EQ(spawner.SpawnedMen.size(), 3u);
    for (std::size_t i = 0; i < spawner.SpawnedMen.size(); i++) {
        const SceneObject& man = *spawner.SpawnedMen[i];
        // The remainder keeps the expected z on the path even for a distance beyond 50. After this
        // short walk the leader is only at about 39.4.
        const float along = std::fmod(spawner.DistanceTravelledMen[i], 50.f);
        EXPECT_NEAR(man.Position().x, 5, 1e-3) << "walker " << i;
        EXPECT_NEAR(man.Position().y, 0.335f, 1e-3) << "walker " << i;
        EXPECT_NEAR(man.Position().z, 2 + along, 1e-2) << "walker " << i;
        EXPECT_NEAR(man.EulerAngles().y, 0, 1e-2) << "walker " << i << " heads along the path, not the spawner";
    }
}

TEST_F(ManSpawnerTest, AWalkerRunOverFliesUpOnceAndStopsTheWholeRowForTheResultScreen) {
    ManSpawner& spawner = Spawner(60, true);
    ASSERT_EQ(spawner.SpawnedRoadCrossMen.size(), 4u);
    RoadCrossManControl& hit = *spawner.SpawnedRoadCrossMen[1];
    hit.GotHit({0, 0.5f, -1}, {}, false);
    // The repeated hit must change nothing: a second body or a second entry on the result screen
    // would show up below.
    hit.GotHit({0, 0.5f, -1}, {}, false);

    // No step lies between the hit and these checks, so the row has to stop within the GotHit call
    // itself.
    EXPECT_TRUE(spawner.stopSpawn);
    EXPECT_THAT(result->ManHitSpawner, testing::ElementsAre(Ref<SceneObject>(spawner.Owner())))
        << "the spawner is noted once";
    ASSERT_TRUE(hit.Owner().Get<Rigidbody>());
    EXPECT_EQ(hit.Owner().GetAll<Rigidbody>().size(), 1u) << "the second hit adds nothing";
    EXPECT_TRUE(hit.animator->GetBool("isDead"));
    for (const auto& walker : spawner.SpawnedRoadCrossMen) {
        EXPECT_TRUE(walker->hitWithCar);
        EXPECT_FALSE(walker->animator->GetBool("isWalking"));
    }

    // This walker was not hit. Its position is compared exactly, because a stopped row must not
    // creep even by a fraction.
    const Vec3 standing = spawner.SpawnedMen[3]->Position();
    const float thrownFrom = hit.Owner().Position().y;
    StepSeconds(0.3f);
    EXPECT_EQ(spawner.SpawnedMen[3]->Position(), standing) << "the row stands still";
    EXPECT_GT(hit.Owner().Position().y, thrownFrom) << "thrown upwards";
}

}  // namespace
