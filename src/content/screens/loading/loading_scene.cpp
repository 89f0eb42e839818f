/*
 * Registers the first scene together with the function that fills it, and offers the start-up list
 * a template for the start object. The two are built apart: the scene holds the camera, the init
 * state and the screen, while the template's object carries both loaders with their settings and
 * the bootstrap.
 */
#include "content/screens/loading/loading_scene.h"

#include "content/level/level_table.h"
#include "content/turn_left/turn_left_levels.h"
#include "content/turn_left/turn_left_scene.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "flow/startup/game_bootstrap.h"
#include "flow/startup/init_state.h"
#include "gameplay/level/game_loader.h"
#include "gameplay/turn_left/turn_left_loader.h"
#include "services/initialization/old_manager_initialization_task.h"

namespace LoadingScene {

void Register() {
    Scenes::Register(SceneName, [](Scene& scene) { Build(scene); });
    OldManagerInitializationTask::Offer(StartObject());
}

void Build(Scene& scene) {
    // Beside a window wider than the portrait view, the sky goes on.
    SceneObject& eye = scene.Add("Camera", {0, 0, -10});
    // The same value as the loading screen's `Sky`, so no seam shows at the sides.
    eye.Add<Camera>().clearColor = Color::Hex(0x9fdcf5);
    scene.Add("InitState").Add<Game::InitState>();
    BuildScreen(scene.Add("Loading screen"));
}

Template StartObject() {
    return Template(StartObjectName, [](SceneObject& root) {
        root.Add<GameLoader>().GameScene = GameSceneSetId;
        auto& turnLeft = root.Add<TurnLeftLoader>();
        turnLeft.levelData = level_content::LevelTable();
        turnLeft.turnLeftLevelsConfig = content::turn_left::TurnLeftLevels();
        turnLeft.TurnLeftScene = TurnLeftScene::SceneSetId;
        // Added last, when both loaders already have their settings.
        root.Add<Game::Installers::GameBootstrap>();
    });
}

}  // namespace LoadingScene
