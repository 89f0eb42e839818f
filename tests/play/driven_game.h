#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "drive/driver.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/core/clock.h"
#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/path/vertex_path.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "flow/level/game_canvas_control.h"
#include "flow/level/game_over_canvas_control.h"
#include "gameplay/car/hitable.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/car/rigidbody_path_move_ability.h"
#include "gameplay/level/level_manager.h"
#include "platform/platform.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

/// Someone in the road, tagged as a walker, as the hazards will put them there. Once the car drives on from the stop it
/// waits at, it walks off the car's lane at `pace` metres a second for `way` metres; when hit it tells the result
/// screen that its spawner (its parent) hit the car, as spawners do.
class RoadWalker : public Component, public IHitable {
public:
    float pace = 0, way = 6;
    bool wasHit = false;

    void GotHit(Vec3, Vec3, bool) override {
        wasHit = true;
        if (Ref<GameOverCanvasControl> result = GameOverCanvasControl::Instance(); result && Owner().Parent())
            result->ManHitSpawner.push_back(*Owner().Parent());
    }
    void OnPhysicsStep() override {
        auto body = Owner().Get<Rigidbody>();
        const bool walking = !Gameplay::Player::PathFollowerAbility::_fullStop && _walked < way;
        body->SetVelocity({walking ? pace : 0, 0, 0});
        if (walking) _walked += pace * FrameTime::Delta();
    }

private:
    float _walked = 0;
};

/// The whole game as the driver plays it, in this process: a test may put things in the car's road between commands.
class DrivenGame : public testing::Test {
protected:
    using Json = nlohmann::ordered_json;

    /// Starts the game on an empty data folder; `platform` is the text of its `platform.json`, if any.
    void Launch(const std::string& platformSettings = {}) {
        const std::filesystem::path dataDir = folder.Path() / fmt::format("data-{}", ++_launches);
        std::filesystem::create_directories(dataDir);
        Clock::Install(std::unique_ptr<DeviceClock>(clock = new ManualClock));
        Screen::Resize(540, 960);
        Random() = RandomGenerator(7);
        if (!platformSettings.empty()) std::ofstream(dataDir / "platform.json") << platformSettings;
        platform = OpenPlatform({.dataDir = dataDir});
        engine = std::make_unique<Engine>();
        AudioSystem::Current().UseDevice(nullptr);
        ComposeGame(*engine, {});
        engine->Start();
        driver = std::make_unique<Driver>(*engine, *clock);
    }
    void TearDown() override {
        driver.reset();
        if (engine) engine->Quit();
        engine.reset();
        platform.reset();
        Clock::Install(nullptr);
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    }

    /// One driver command, which must succeed.
    Json Do(const std::string& command) {
        Json answer = driver->Handle(command);
        EXPECT_TRUE(answer["ok"]) << command << ": " << answer;
        return answer;
    }
    std::vector<std::string> Texts() { return Do("texts")["texts"].get<std::vector<std::string>>(); }

    Ref<Gameplay::Player::PathFollowerAbility> Car() {
        return Scenes::FindComponent<Gameplay::Player::PathFollowerAbility>();
    }

    /// Starts the first level and holds the finger until `reached`, within `seconds` of game time.
    void HoldUntil(const std::function<bool()>& reached, float seconds = 60) {
        Do("wait 20 HOLD TO DRIVE");
        Do("step 30");
        Do("press 0.5 0.5");
        for (int frame = 0; frame < int(seconds * 60) && !reached(); frame++) Do("step 1");
        ASSERT_TRUE(reached());
        Do("release");
    }
    void DriveToTheFirstStop() {
        HoldUntil([] { return Gameplay::Player::PathFollowerAbility::_fullStop; });
    }

    /// A walker on the car's lane, `ahead` metres further along its route.
    RoadWalker& PutWalkerAhead(float ahead, float pace) {
        auto* mover = Car()->GetAbility<RigidbodyPathMoveAbility>();
        const Vec3 place = mover->CurrentPath()->PointAtDistance(mover->DistanceTravelled() + ahead);
        // Under the level, so that it goes with the game scene.
        SceneObject& spawner = LevelManager::Instance()->Owner().AddChild("Walker spawner");
        SceneObject& walker = spawner.AddChild("Walker", place + Vec3(0, 1, 0));
        walker.SetTag("Man");
        walker.Add<Collider>().SetSize({0.8f, 1.8f, 0.8f});
        auto& body = walker.Add<Rigidbody>();
        body.SetMass(70);
        body.SetUseGravity(false);
        auto& self = walker.Add<RoadWalker>();
        self.pace = pace;
        return self;
    }

    /// The outbox's analytics events of one name, in order.
    std::vector<Json> Events(const std::string& name) {
        std::vector<Json> events;
        std::ifstream file(folder.Path() / fmt::format("data-{}", _launches) / "outbox" / "event-analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            Json call = Json::parse(line);
            if (call["call"] == "event" && call["name"] == name) events.push_back(call["params"]);
        }
        return events;
    }

    LogCapture log;
    TemporaryFolder folder;
    ManualClock* clock = nullptr;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Driver> driver;

private:
    /// Each launch plays on a data folder of its own.
    int _launches = 0;
};
