// Traffic in the running game, seen from the game's own camera while the cab is held through a level full of
// crossroads and side roads.
#include <algorithm>
#include <map>
#include <set>

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/traffic/car_spawner.h"
#include "gameplay/traffic/enemy_car_control.h"
#include "play/game_launch.h"

namespace {

void Collect(SceneObject& object, std::vector<EnemyCarControl*>& cars) {
    if (Ref<EnemyCarControl> car = object.Get<EnemyCarControl>()) cars.push_back(car.Get());
    for (SceneObject* child : object.Children()) Collect(*child, cars);
}

bool InSight(const Camera& camera, Vec3 at) {
    const Vec3 view = camera.WorldToViewport(at);
    constexpr float Margin = 0.05f;
    return view.z > 0 && view.x > -Margin && view.x < 1 + Margin && view.y > -Margin && view.y < 1 + Margin;
}

using TrafficPlayTest = GameLaunchTest;

TEST_F(TrafficPlayTest, CarsComeOntoTheRoadAndLeaveItOutOfSightAndDriveTheirLanes) {
    Launch();
    Close();
    // Level 13: crossroads, two in a row, and side roads to the left and to the right.
    folder.Write("Saves.Guest.Guest/LevelProgressManager.json",
                 R"({"MigratedFromPlayerPrefs":true,"CurrentLevel":13,"Checkpoint":0})");
    // The race offer was turned down on this level, so nothing lies over the road.
    folder.Write("Saves.Guest.Guest/RaceManager.json",
                 R"({"MigratedFromPlayerPrefs":true,"PromptDeclinedOnLevel":13})");
    Launch();
    for (int frame = 0; frame < 600 && !(LevelManager::Instance() && LevelManager::Instance()->assigningDone); frame++)
        Step();
    ASSERT_TRUE(LevelManager::Instance() && LevelManager::Instance()->assigningDone);
    ASSERT_EQ(LevelManager::Instance()->currentLevelNumber, 13);
    Step(120);
    // The lanes read the level: on level 13 their intervals are already a little shorter than the layout's.
    std::vector<EnemyCarControl*> parked;
    for (SceneObject* root : Scenes::Active().Roots()) Collect(*root, parked);
    ASSERT_FALSE(parked.empty());
    for (EnemyCarControl* car : parked) EXPECT_LT(car->carSpawner->MaxSpawnTime, 4.49f);
    Input::ReportPress({Screen::Width() * 0.5f, Screen::Height() * 0.4f});

    struct Seen {
        bool onRoad = false;
        Vec3 at{0};
        float from = 0;
    };
    std::map<EnemyCarControl*, Seen> seen;
    int came = 0, left = 0;
    std::set<EnemyCarControl*> droveFar, sighted;
    for (int frame = 0; frame < 60 * 60; frame++) {
        Step();
        Ref<Camera> camera = Camera::Main();
        ASSERT_TRUE(camera);
        std::vector<EnemyCarControl*> cars;
        for (SceneObject* root : Scenes::Active().Roots()) Collect(*root, cars);
        for (EnemyCarControl* car : cars) {
            Seen& was = seen[car];
            const bool onRoad = car->Running && car->Owner().ActiveInHierarchy();
            const Vec3 at = car->Owner().Position();
            if (onRoad && !was.onRoad) {
                was.from = car->DistanceTravelled();
                if (was.from < 1) {
                    came++;
                    EXPECT_FALSE(InSight(*camera, at)) << "a car came onto its lane in sight at frame " << frame;
                }
            }
            if (!onRoad && was.onRoad && !car->hitWithCar && !car->Owner().ActiveSelf()) {
                left++;
                EXPECT_FALSE(InSight(*camera, was.at)) << "a car left its lane in sight at frame " << frame;
            }
            if (onRoad && car->DistanceTravelled() - was.from > 20) droveFar.insert(car);
            if (onRoad && InSight(*camera, at)) sighted.insert(car);
            was.onRoad = onRoad;
            was.at = at;
        }
        // A level segment switched off behind the cab takes its cars along; that is not a car leaving its lane.
        std::erase_if(
            seen, [&](const auto& entry) { return std::find(cars.begin(), cars.end(), entry.first) == cars.end(); });
    }
    Input::ReportRelease();
    EXPECT_GT(came, 5);
    EXPECT_GT(left, 2);
    EXPECT_GT(droveFar.size(), 5u) << "cars drive their lanes";
    EXPECT_GT(sighted.size(), 3u) << "and the player meets them on the way";
}

}  // namespace
