#pragma once

// The result screen and the services it reads, so that hazards can note themselves on it as in a level.

#include <memory>

#include "engine/inject/container.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "flow/level/game_over_canvas_control.h"
#include "gameplay/car/car_surroundings.h"
#include "gameplay/hazards/register_hazards_types.h"
#include "gameplay/level/level_fixture.h"
#include "gameplay/level/quiet_screen_services.h"
#include "support/engine_test.h"

class HazardsTest : public EngineTest {
protected:
    HazardsTest() {
        GameplayHazards::RegisterTypes();
        level_test::BindScreenServices(Engine::Services());
        Engine::Services().BindInstance(std::make_shared<level_test::FakeLevelProgress>());
        result = Scenes::NewObject("Result").Add<GameOverCanvasControl>();
    }

    CarServices services{Engine::Services()};
    Ref<GameOverCanvasControl> result;
};
