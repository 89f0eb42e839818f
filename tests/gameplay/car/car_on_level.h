#pragma once

// A real level for the player car to drive: one route, laid as the level's segments, with the heads-up display and the
// result screen beside it and the services they read bound as quiet stand-ins.

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "flow/level/game_canvas_control.h"
#include "flow/level/game_over_canvas_control.h"
#include "flow/level/register_level_flow_types.h"
#include "gameplay/car/car_surroundings.h"
#include "gameplay/feedback/progress_bar_control.h"
#include "gameplay/feedback/register_feedback_types.h"
#include "gameplay/level/level_fixture.h"
#include "gameplay/level/quiet_screen_services.h"
#include "gameplay/people/register_people_types.h"

struct CarSurroundings {
    CarSurroundings() : services(Engine::Services()) {
        GameplayLevel::RegisterTypes();
        GameplayPeople::RegisterTypes();
        GameplayFeedback::RegisterTypes();
        FlowLevel::RegisterTypes();
        level_test::BindScreenServices(Engine::Services());
        progress = &Engine::Services().BindInstance(std::make_shared<level_test::FakeLevelProgress>());
        configs = services.configs;
        vip = services.vip;
        wallet = services.wallet;
        skins = services.skins;
        canvas = Scenes::NewObject("HUD").Add<GameCanvasControl>();
        result = Scenes::NewObject("Result").Add<GameOverCanvasControl>();
        canvas->progressBar = Scenes::NewObject("Bar").Add<ProgressBarControl>();
    }

    /// Lays `segments` segments that each follow `anchors`, end to end; the level starts at the next step, before
    /// any car made after it initializes.
    LevelManager& LayRoute(std::vector<Vec3> anchors, int segments) {
        SceneObject& object = Scenes::NewObject("Level");
        object.SetActive(false);
        level = object.Add<LevelManager>();
        level->mainSegments = {Template("Route", [anchors](SceneObject& root) {
            auto& segment = root.Add<MainSegmentControl>();
            segment.StartStraightPos = root.AddChild("Start", anchors.front());
            segment.EndStraightPos = root.AddChild("End", anchors.back());
            segment.pathIDs.push_back(level_test::FollowPath(root, "Path", anchors));
        })};
        auto table = std::make_shared<LevelData>();
        table->levelInfos.resize(21, LevelInfo{std::vector<SegmentInfo>(std::size_t(segments), SegmentInfo{})});
        level->Level_Data = table;
        level->CheckPointManager = object.Add<CheckPointManager>();
        object.SetActive(true);
        return *level;
    }

    CarServices services;
    level_test::FakeLevelProgress* progress;
    FakeConfigs* configs;
    FakeVip* vip;
    FakeWallet* wallet;
    FakeSkins* skins;
    Ref<LevelManager> level;
    Ref<GameCanvasControl> canvas;
    Ref<GameOverCanvasControl> result;
};
