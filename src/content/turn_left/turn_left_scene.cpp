/*
 * Registers the bonus scene under its name and fills it when the scene is built: light and haze in
 * the selected city's look, ground, camera, then the level object with its driver. The level
 * manager is handed the camera, the currency, the screens, the crash floor and the driver while
 * its object is inactive, and is switched on as the last step.
 */
#include "content/turn_left/turn_left_scene.h"

#include "content/car/player_car.h"
#include "content/cities/city_look.h"
#include "content/game_scene/game_scene.h"
#include "content/kit/materials.h"
#include "content/kit/mesh_cache.h"
#include "content/kit/palette.h"
#include "engine/engine.h"
#include "engine/inject/container.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/fog.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sun.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "gameplay/level/game_loader.h"
#include "gameplay/turn_left/turn_left_driver.h"
#include "gameplay/turn_left/turn_left_level_manager.h"
#include "persistence/economy/currency_config.h"
#include "services/configs/config_provider.h"

namespace TurnLeftScene {

void Register() {
    Scenes::Register(SceneName, [](Scene& scene) { Build(scene); });
}

void Build(Scene& scene) {
    // The street before is gone by now: the meshes the cache kept for it go before this scene makes its own.
    kit::MeshCache::LetGoOfUnused();
    // Without a loader instance there is no progress to take the city from, so New York City's
    // look is used.
    const city_content::CityLook& look =
        city_content::LookOf(GameLoader::Instance() ? GameLoader::DetermineCity() : Location::NewYorkCity);
    SceneObject& sunObject = scene.Add("Sun");
    sunObject.SetLocalEulerAngles({55, 120, 0});
    sunObject.Add<Sun>().color = look.light;
    auto& fog = scene.Add("Fog").Add<Fog>();
    fog.start = 70;
    // The haze is full at 150, short of the camera's far clip at 170, so distant geometry fades
    // out before it is cut off.
    fog.end = 150;

    // Past the haze on every side.
    SceneObject& ground = scene.Add("Ground");
    // The z of 45 matches the middle of the crossroads, as it does for the crash floor; if the
    // crossing moves, both must follow.
    ground.SetPosition({0, -0.1f, 45});
    ground.Add<MeshRenderer>(Share(MeshKit::Box({900, 0.1f, 900}, look.ground)), kit::materials::Ground(), true);

    SceneObject& eye = scene.Add("Main Camera");
    eye.SetTag("MainCamera");
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 52;
    camera.farClip = 170;
    camera.clearColor = look.sky;

    SceneObject& object = scene.Add("Turn-left level");
    // Inactive until every reference below is set, so that nothing run on activation finds a field
    // still empty. The driver, a child of this object, waits with it.
    object.SetActive(false);
    auto& level = object.Add<TurnLeftLevelManager>();
    auto& configs = Engine::Services().Resolve<Velmora::Configs::IConfigProvider>();
    const auto* cash = configs.Get<Velmora::Currency::CurrencyConfig>(content::car::CashCurrencyId);
    level.currencyConfig = cash;
    level._canvasesPrefab = GameScene::Screens(cash);
    level._camera = camera;
    // A floor under the road for a wreck to land on, there while a crashed car is down.
    SceneObject& floor = scene.Add("Crash floor", {0, -0.5f, 45});
    // One metre thick around y = -0.5, so its top lies at y = 0.
    floor.Add<Collider>().SetSize({400, 1, 400});
    level._ground = floor;
    auto& driver = object.AddChild("Driver").Add<TurnLeftDriver>();
    driver._activateNextCarDelay = 1.2f;
    level._turnLeftDriver = driver;
    object.SetActive(true);
}

}  // namespace TurnLeftScene
