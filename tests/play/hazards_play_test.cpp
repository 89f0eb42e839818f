// The street's hazards in the running game: a walker or a train that the cab runs into wrecks it and is noted for
// the result screen, something that passes close is a near miss, and hard braking leaves tyre marks.
#include <gmock/gmock.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/path/path.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "flow/level/game_canvas_control.h"
#include "flow/level/game_over_canvas_control.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/hazards/man_spawner.h"
#include "gameplay/hazards/road_cross_man_control.h"
#include "gameplay/hazards/train_control.h"
#include "gameplay/hazards/train_spawner.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/risky_moment/risky_moment_ability.h"
#include "gameplay/skid_marks/skid_mark.h"
#include "gameplay/skid_marks/skid_marks.h"
#include "monetization/analytics/car_analytics_source.h"
#include "play/game_launch.h"

namespace {

const std::string Saves = "Saves.Guest.Guest/";

class HazardsPlayTest : public GameLaunchTest {
protected:
    /// The game on level `level` of the first city, with the road laid and the cab waiting.
    void PlayLevel(int level) {
        Launch();
        Close();
        folder.Write(Saves + "LevelProgressManager.json", R"({"MigratedFromPlayerPrefs":true,"CurrentLevel":)" +
                                                              std::to_string(level) + R"(,"Checkpoint":0})");
        // The race offer was turned down on this level, so nothing lies over the road.
        folder.Write(Saves + "RaceManager.json",
                     R"({"MigratedFromPlayerPrefs":true,"PromptDeclinedOnLevel":)" + std::to_string(level) + "}");
        Launch();
        for (int frame = 0; frame < 600 && !Ready(); frame++) Step();
        ASSERT_TRUE(Ready());
        Step(30);
        CloseFreePassWindow();
        car = Scenes::FindComponent<Gameplay::Player::PathFollowerAbility>();
        death = Scenes::FindComponent<DeathAbility>();
        ASSERT_TRUE(car && death);
    }
    static bool Ready() {
        auto level = LevelManager::Instance();
        return level && level->assigningDone && Scenes::FindComponent<Gameplay::Player::PathFollowerAbility>();
    }
    void Hold() { Input::ReportPress({Screen::Width() / 2.f, Screen::Height() * 0.3f}); }
    void Release() { Input::ReportRelease(); }
    /// Holds, as a player who never lets go, until `done` or `seconds` of game time.
    bool DriveUntil(const std::function<bool()>& done, float seconds) {
        Hold();
        for (int frame = 0; frame < int(seconds * 60); frame++) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    Vec3 CarPosition() const { return car->Unit()->Owner().Position(); }

    Ref<Gameplay::Player::PathFollowerAbility> car;
    Ref<DeathAbility> death;
};

TEST_F(HazardsPlayTest, AWalkerOnTheZebraWrecksTheCabAndTheRowStandsStillForTheResultScreen) {
    PlayLevel(5);
    Ref<ManSpawner> crossing;
    for (const auto& spawner : Scenes::FindComponents<ManSpawner>(Inactive::Include))
        if (spawner->RoadCrossManSpawner && spawner->Owner().ActiveInHierarchy() && !crossing) crossing = spawner;
    ASSERT_TRUE(crossing) << "the level's zebra has walkers";
    ASSERT_FALSE(crossing->SpawnedRoadCrossMen.empty());

    // Once the cab is on its way from the first stop, one walker stands still on the zebra in its lane.
    ASSERT_TRUE(DriveUntil([&] { return CarPosition().z > 40; }, 40));
    SceneObject& walker = crossing->SpawnedRoadCrossMen[0]->Owner();
    // The walk's second corner is where it steps out onto the zebra.
    const float zebra = crossing->path->AnchorInWorld(1).z;
    ASSERT_GT(zebra, CarPosition().z + 10);
    crossing->stopSpawn = true;
    walker.SetPosition({CarPosition().x, 0, zebra});

    ASSERT_TRUE(DriveUntil([&] { return death->IsDeath; }, 20)) << "running the walker over wrecks the cab";
    Release();
    auto& man = *crossing->SpawnedRoadCrossMen[0];
    EXPECT_TRUE(man.hitWithCar);
    EXPECT_TRUE(man.Owner().Get<Rigidbody>()) << "thrown";
    EXPECT_TRUE(man.animator->GetBool("isDead"));
    auto result = GameOverCanvasControl::Instance();
    ASSERT_TRUE(result);
    EXPECT_THAT(result->ManHitSpawner, testing::ElementsAre(Ref<SceneObject>(crossing->Owner())));
    for (const auto& other : crossing->SpawnedRoadCrossMen) EXPECT_TRUE(other->hitWithCar) << "the row stops";
    Step(240);
    EXPECT_TRUE(GameCanvasControl::Instance()->gameOver);
}

TEST_F(HazardsPlayTest, ATrainOnTheCrossingWrecksTheCabAndItsRailwaySendsNoMore) {
    PlayLevel(10);
    Ref<TrainSpawner> railway = Scenes::FindComponent<TrainSpawner>();
    ASSERT_TRUE(railway) << "the level crosses a railway";
    ASSERT_TRUE(DriveUntil([&] { return CarPosition().z > 40; }, 40));
    // The next train to leave stands on the crossing, across the cab's lane.
    railway->SpawnTrain(75 + 15);
    Ref<TrainControl> train = railway->SpawnedTrains[std::size_t((railway->spawnTrainIndex + 2) % 3)];
    train->speed = 0;
    Step();

    ASSERT_TRUE(DriveUntil([&] { return death->IsDeath; }, 20)) << "running into the train wrecks the cab";
    Release();
    Step(2);
    EXPECT_TRUE(train->hitWithCar);
    EXPECT_TRUE(railway->stopSpawning);
    auto result = GameOverCanvasControl::Instance();
    EXPECT_THAT(result->TrainHitSpawners, testing::ElementsAre(Ref<SceneObject>(railway->Owner())));
    const int sent = railway->spawnTrainIndex;
    Step(60 * 8);
    EXPECT_EQ(railway->spawnTrainIndex, sent);
    EXPECT_TRUE(GameCanvasControl::Instance()->gameOver);
}

TEST_F(HazardsPlayTest, AnOncomingCarThatPassesCloseIsANearMissAndBrakingHardLeavesMarks) {
    PlayLevel(1);
    auto nearMisses = Scenes::FindComponent<CorvaneGames::Rvq3d::RiskyMoment::RiskyMomentAbility>();
    auto marks = Scenes::FindComponent<CorvaneGames::Rvq3d::SkidMarks>();
    ASSERT_TRUE(nearMisses && marks);
    ASSERT_TRUE(DriveUntil([&] { return CarPosition().z > 40 && car->speed > 25; }, 40));

    // A car in the oncoming lane, coming the other way.
    SceneObject& oncoming = Scenes::NewObject("Oncoming");
    oncoming.SetTag("EnemyCar");
    auto& box = oncoming.Add<Collider>();
    box.SetSize({1.9f, 1.5f, 4});
    box.SetCenter({0, 0.9f, 0});
    const float lane = CarPosition().x + 3.4f;
    float z = CarPosition().z + 30;
    for (int frame = 0; frame < 90; frame++) {
        z -= 20.f / 60;
        oncoming.SetPosition({lane, 0, z});
        Step();
    }
    EXPECT_EQ(nearMisses->GetCountRiskyMoment(), 1);
    EXPECT_EQ(Service<Analytics::ICarAnalyticsSource>().RiskyMomentCount(), 1) << "the level's end reports it";
    EXPECT_FALSE(death->IsDeath);

    // Letting go at speed draws two lines behind the back wheels.
    ASSERT_TRUE(DriveUntil([&] { return car->speed > 25; }, 10));
    Release();
    Step(20);
    EXPECT_TRUE(marks->IsEmitting());
    ASSERT_EQ(marks->Marks().size(), 2u);
    EXPECT_GT(marks->Marks()[0]->_line->points.size(), 10u);
}

}  // namespace
