#include "content/game_scene/game_scene.h"

#include "content/car/player_car.h"
#include "content/cities/city_look.h"
#include "content/kit/palette.h"
#include "content/level/level_scene.h"
#include "content/level/segments.h"
#include "content/people/indicators.h"
#include "content/screens/freepass/free_pass_window.h"
#include "content/screens/garage/garage_screen.h"
#include "content/screens/home/car_claim_panel.h"
#include "content/screens/home/chest_panel.h"
#include "content/screens/home/home_panel.h"
#include "content/screens/level/level_screens.h"
#include "content/screens/race/race_screens.h"
#include "content/screens/rateus/rate_us_screen.h"
#include "content/screens/tutorial/tutorial_layer.h"
#include "content/screens/ui/exit_popup.h"
#include "content/screens/ui/info_popup_screen.h"
#include "content/screens/ui/settings_popup.h"
#include "content/screens/vip/vip_screens.h"
#include "engine/engine.h"
#include "engine/inject/container.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "features/freepass/free_pass_manager_config.h"
#include "features/rateus/rate_us_window.h"
#include "features/tutorial/tutorial_config.h"
#include "flow/home/home_panel_control.h"
#include "flow/home/percentage_car_claim_panel_control.h"
#include "flow/level/game_canvas_control.h"
#include "flow/level/game_over_canvas_control.h"
#include "flow/level/top_panel_control.h"
#include "flow/ui/exit_to_menu_popup.h"
#include "flow/ui/info_popup.h"
#include "flow/ui/settings_panel_control.h"
#include "gameplay/car/camera_follow.h"
#include "gameplay/car/car_info.h"
#include "gameplay/car/mirror_flip_camera.h"
#include "gameplay/level/game_loader.h"
#include "gameplay/level/level_manager.h"
#include "persistence/economy/currency_config.h"
#include "services/configs/config_provider.h"

namespace GameScene {
namespace {

/// Where the camera looks from, from the car: high behind it, looking a little ahead.
constexpr Vec3 CameraOffset{0, 22, -15};
constexpr float LookAhead = 5;

/// One button for each step of the free pass ladder; none without the offer's config.
int FreePassSteps() {
    auto* configs = Engine::Services().TryResolve<Velmora::Configs::IConfigProvider>();
    const auto* config = configs ? configs->TryGet<FreePassManagerConfig>() : nullptr;
    return config ? int(config->Rewards.size()) : 0;
}

/// None in a game without it.
const TutorialConfig* MergeTutorial() {
    auto* configs = Engine::Services().TryResolve<Velmora::Configs::IConfigProvider>();
    return configs ? dynamic_cast<const TutorialConfig*>(configs->TryGet(TutorialScreens::MergeTutorialId)) : nullptr;
}

}  // namespace

Template Screens(const Velmora::Currency::CurrencyConfig* cash) {
    return Template("Screens", [cash](SceneObject& root) {
        root.Add<RectTransform>();
        LevelScreens::Built built = LevelScreens::Build(root, cash);
        // The home overlay lies over the level's display and under its result; the car claim and the chest room lie
        // over everything.
        auto& home = HomeScreens::BuildHomePanel(*built.root, cash);
        home.Owner().SetSiblingIndex(1);
        std::shared_ptr<const CarInfo> cars = content::car::Skins();
        if (built.result) {
            built.result->carInfo = cars;
            built.result->_progressConfig = {
                .IncreaseRateCoefficient = 0.05f, .FirstIncreaseRate = 0.2f, .FirstIncreaseRatesCount = 6};
            auto& claim = HomeScreens::BuildCarClaimPanel(*built.root, *built.result, cars);
            claim.mergeTutorial = MergeTutorial();
            built.result->PercentageCarOfferPanel = &claim.Owner();
        }
        if (built.hud) built.hud->mergeTutorialConfig = MergeTutorial();
        if (built.hud) built.hud->ChestPanel = &HomeScreens::BuildChestPanel(*built.root, cash, cars);
        GarageScreens::BuildGarageScreen(*built.root, cash, cars);
        if (built.hud) built.hud->FreePassControl = &FreePassScreens::BuildFreePassWindow(*built.root, FreePassSteps());
        if (built.hud) built.hud->_rateUs = &RateUsScreens::BuildRateUsWindow(*built.root);
        // The VIP welcome and gift lie over the level's screens.
        VipScreens::BuildVipCanvas(*built.root, cash, cars);
        // The race's panels lie over the result screen, which the standings follow; its bar is part of the display.
        RaceScreens::BuildRaceCanvas(*built.root, cash, cars);
        if (built.hud) RaceScreens::BuildRaceProgressBar(built.hud->Owner());
        // The emoji over walkers and traffic that the car nearly hit, under the result screen.
        if (built.hud) people::Indicators(built.hud->Owner());
        auto& settings = ScreensUi::BuildSettingsPopup(root);
        if (built.topBar) built.topBar->settingsPanelControl = &settings;
        auto& exit = ScreensUi::BuildExitToMenuPopup(root);
        if (built.hud) built.hud->exitToMenuPopup = &exit;
        ScreensUi::BuildInfoPopup(root);
        TutorialScreens::BuildTutorialLayer(root);
    });
}

void Register() {
    Scenes::Register(SceneName, [](Scene& scene) { Build(scene); });
}

void Build(Scene& scene) {
    // The scene is built anew for every level, for the city that level is in.
    const Location city = GameLoader::Instance() ? GameLoader::DetermineCity() : Location::NewYorkCity;
    LevelManager& level = level_content::BuildLevel(scene, city);
    auto& configs = Engine::Services().Resolve<Velmora::Configs::IConfigProvider>();
    level._canvasesPrefab = Screens(configs.Get<Velmora::Currency::CurrencyConfig>(content::car::CashCurrencyId));

    // The car is made after the level, so the level's start comes first: it lays the road, places the passengers
    // for this car and sets up the screens before the car asks for its first path and its check point.
    SceneObject& car = Instantiate(content::car::PlayerCar(), scene.Add("Player"));

    // The camera's mirror is there before the level starts, which flips it for a right-driving city.
    SceneObject& eye = scene.Add("Main Camera");
    eye.SetTag("MainCamera");
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 48;
    camera.farClip = 130;
    camera.clearColor = city_content::LookOf(city).sky;
    eye.Add<MirrorFlipCamera>();
    eye.SetPosition(car.Position() + CameraOffset);
    eye.LookAt(car.Position() + Vec3(0, 0, LookAhead));
    auto& follow = eye.Add<CameraFollow>();
    // It keeps the offset it has from the car when it is enabled.
    follow.Player = car;
    follow.SetEnabled(false);
    follow.SetEnabled(true);
}

}  // namespace GameScene
