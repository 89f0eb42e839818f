#pragma once

// A lane on an empty street: a straight path, the lane's end, and plain boxes for cars, with the level number the
// lane reads.

#include <memory>
#include <string>
#include <vector>

#include "engine/path/path.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "gameplay/level/level_fixture.h"
#include "gameplay/traffic/car_spawner.h"
#include "gameplay/traffic/enemy_car_control.h"
#include "gameplay/traffic/enemy_car_list.h"
#include "support/engine_test.h"

namespace traffic_test {

using Gameplay::Player::CarSpawner;

/// A car of the street's size with the game's obstacle ray.
inline Template BoxCar(std::string name, float ray = 7) {
    return Template(std::move(name), [ray](SceneObject& root) {
        root.SetTag("EnemyCar");
        auto& box = root.Add<Collider>();
        box.SetSize({1.9f, 1.5f, 4.5f});
        box.SetCenter({0, 0.8f, 0});
        root.AddChild("Wheel", {0.8f, 0.35f, 1.3f});
        root.AddChild("Light", {0.6f, 0.7f, 2.2f}).SetActive(false);
        auto& control = root.Add<EnemyCarControl>();
        control.wheels = {root.Child(0)};
        control.lights = {root.Child(1)};
        control.checkPlayerDistance = ray;
    });
}

inline std::shared_ptr<EnemyCarList> BoxCars(int templates, int normal, float ray = 7) {
    auto list = std::make_shared<EnemyCarList>();
    for (int i = 0; i < templates; i++) list->Cars.push_back(BoxCar("Car " + std::to_string(i), ray));
    list->NormalCarNumber = normal;
    return list;
}

struct LaneShape {
    Vec3 from{0, 0, 0};
    Vec3 to{0, 0, 100};
    int templates = 6;
    int normal = 6;
    float ray = 7;
    float speed = 10;
    /// Seconds; both bounds kept as given unless `keepRange` is off.
    float minSpawn = 2;
    float maxSpawn = 3;
    bool keepRange = true;
};

class LaneTest : public EngineTest {
protected:
    LaneTest() { engine.Services().BindInstance(progress); }

    /// Made inactive and set up, then switched on: the lane fills itself in its first step.
    CarSpawner& Lane(const LaneShape& shape, bool start = true) {
        SceneObject& root = Scenes::NewObject("Lane");
        root.SetActive(false);
        auto& path = root.AddChild("Path").Add<Path>(BezierPath({shape.from, (shape.from + shape.to) / 2.f, shape.to}));
        SceneObject& end = root.AddChild("End");
        end.SetTag("CarDestroyer");
        auto& trigger = end.Add<Collider>();
        trigger.SetTrigger(true);
        trigger.SetCenter({0, 0.8f, 0});
        auto& spawner = root.AddChild("Spawner").Add<CarSpawner>();
        spawner.EnemyCarsList = BoxCars(shape.templates, shape.normal, shape.ray);
        spawner.path = path;
        spawner.CarDestoryer = end;
        spawner.speed = shape.speed;
        spawner.MinSpawnTime = shape.minSpawn;
        spawner.MaxSpawnTime = shape.maxSpawn;
        spawner.doNotChangeSpawnRange = shape.keepRange;
        if (start) root.SetActive(true);
        return spawner;
    }

    static std::vector<EnemyCarControl*> Running(const CarSpawner& lane) {
        std::vector<EnemyCarControl*> running;
        for (const Ref<EnemyCarControl>& car : lane.SpawnedCars())
            if (car && car->Running && car->Owner().ActiveInHierarchy()) running.push_back(car.Get());
        return running;
    }

    /// A solid post standing on the road, untagged.
    static SceneObject& Post(Vec3 at) {
        SceneObject& post = Scenes::NewObject("Post");
        post.SetPosition(at);
        post.Add<Collider>().SetSize({2, 2, 0.5f});
        return post;
    }

    std::shared_ptr<level_test::FakeLevelProgress> progress = std::make_shared<level_test::FakeLevelProgress>();
};

}  // namespace traffic_test
