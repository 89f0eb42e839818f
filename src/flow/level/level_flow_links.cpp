/*
 * Builds the running game's link table on the first FlowLinks() call and hands out that same
 * object afterwards. The lambdas capture nothing and look their target up again on each call, so
 * the table can be built before a level is loaded and holds no reference to a scene that has since
 * been replaced.
 */
#include "flow/level/level_flow_links.h"

#include "engine/engine.h"
#include "engine/inject/container.h"
#include "engine/scene/scenes.h"
#include "flow/level/game_canvas_control.h"
#include "flow/ui/system_message_manager.h"
#include "gameplay/car/camera_follow.h"
#include "gameplay/feedback/progress_bar_control.h"
#include "gameplay/level/game_loader.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/people/game_data.h"
#include "gameplay/police/police_chase_star_ability.h"
#include "gameplay/police/police_reward_config.h"
#include "persistence/economy/money.h"
#include "services/configs/config_provider.h"

namespace {

// Null both when there is no canvas and when the canvas has no bar set, so callers need a single
// test.
Ref<ProgressBarControl> PassengerBar() {
    Ref<GameCanvasControl> canvas = GameCanvasControl::Instance();
    return canvas ? canvas->progressBar : nullptr;
}

// Each call goes to the piece that owns it, and does nothing where that piece is not in the scene.
LevelFlowLinks GameLinks() {
    LevelFlowLinks links;
    links.determineCity = [] { return GameLoader::Instance() ? int(GameLoader::DetermineCity()) : 0; };
    links.isTurnLeft = [] {
        Ref<GameLoader> loader = GameLoader::Instance();
        return loader && loader->IsTurnLeft();
    };
    links.initializeProgressBar = [](int steps) {
        if (Ref<ProgressBarControl> bar = PassengerBar()) bar->Initialize(steps);
    };
    links.appearProgressBar = [] {
        if (Ref<ProgressBarControl> bar = PassengerBar()) bar->AppearProgressPanel();
    };
    links.callForRideString = [] {
        Ref<GameData> data = GameData::Instance();
        return data ? data->GiveCallForRideString() : std::string();
    };
    links.animateCityCamera = [] {
        if (Ref<CameraFollow> camera = Scenes::FindComponent<CameraFollow>()) camera->AnimateCamera();
    };
    // The level puts the car back and calls the police off.
    links.resurrectCar = [] {
        if (Ref<LevelManager> level = LevelManager::Instance()) level->Resurrect();
    };
    // The search includes inactive objects, so the component itself is asked whether a chase is
    // running. The star percent is multiplied straight into the cash and so acts as a fraction:
    // 0.2 on 150 earned gives 30.
    links.policeBonus = [](int cashEarned) -> int {
        Ref<PoliceChaseStarAbility> stars = Scenes::FindComponent<PoliceChaseStarAbility>(Inactive::Include);
        if (!stars || !stars->IsChaseActive()) return 0;
        auto* configs = Engine::Services().TryResolve<Velmora::Configs::IConfigProvider>();
        const PoliceRewardConfig* reward = configs ? configs->TryGet<PoliceRewardConfig>() : nullptr;
        if (!reward) return 0;
        return int(
            Velmora::Currency::RoundMoney(reward->GetStarBonusPercent(stars->CurrentStars()) * float(cashEarned)));
    };
    // Still acts without its target: with no loader present, scene 1 is loaded directly.
    links.launchGame = [] {
        if (Ref<GameLoader> loader = GameLoader::Instance())
            loader->LaunchGame(true);
        else
            Scenes::Load(1);
    };
    links.showToast = [](const std::string& text) {
        if (auto* toasts = Engine::Services().TryResolve<UI::InfoDialog::ISystemMessageManager>())
            toasts->CreateMessage(text);
    };
    return links;
}

}  // namespace

LevelFlowLinks& FlowLinks() {
    // Built once; the reference is mutable, so a slot replaced by one caller stays replaced for
    // all later ones.
    static LevelFlowLinks links = GameLinks();
    return links;
}
