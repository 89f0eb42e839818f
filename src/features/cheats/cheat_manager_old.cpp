/*
 * Keeps a single registered manager, whose HUD flag other code can query, and carries out the
 * older cheats on cars, bonus crossings and coins. OnCreate() and OnDestroy() maintain the static
 * instance and the Enabled flag together.
 */
#include "features/cheats/cheat_manager_old.h"

#include <algorithm>
#include <string>

#include "collection/skins/character_skins_manager.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "features/cheats/collectable_cheats.h"
#include "flow/level/top_panel_control.h"
#include "gameplay/turn_left/turn_left_level_data.h"
#include "gameplay/turn_left/turn_left_loader.h"

namespace Quorrel::Cheats {

void CheatManagerOld::Inject(Injector& inject) {
    inject(_characterSkinsManager);
}

void CheatManagerOld::OnCreate() {
    // A later manager leaves the first one registered.
    if (_instance) return;
    _instance = this;
    Enabled = true;
}

void CheatManagerOld::OnDestroy() {
    // Destroying an unregistered duplicate must not switch off the registered manager.
    if (_instance.Get() != this) return;
    _instance = nullptr;
    Enabled = false;
}

void CheatManagerOld::SwitchGameplayHudVisible() {
    _isVisibleUI = !_isVisibleUI;
    // The flag flips even when no top panel exists, and HidesGameplayHud() then reports the new
    // state.
    if (Ref<TopPanelControl> topPanel = TopPanelControl::Instance()) topPanel->Owner().SetActive(_isVisibleUI);
}

void CheatManagerOld::UnLockAllSkins() {
    // Each number is a count, so CashChar covers ids 0 to 26.
    const std::pair<const char*, int> groups[] = {
        {"CashChar", 27}, {"PercentageChar", 9}, {"ChestChar", 9}, {"RaceModeChar", 3}, {"VIPChar", 3}};
    for (auto [group, count] : groups)
        for (int id = 0; id < count; id++) _characterSkinsManager->Unlock(group, id);
    // These group names carry the id as well: "VIPChar0" with id 0, up to "VIPChar2" with id 2.
    for (int id = 0; id < 3; id++) _characterSkinsManager->Unlock("VIPChar" + std::to_string(id), id);
}

void CheatManagerOld::SetTurnLeftLevel(int turnLeftLevelIndex) {
    Ref<TurnLeftLoader> loader = TurnLeftLoader::Instance();
    if (!loader) return;
    std::shared_ptr<const TurnLeftLevelsConfig> config =
        turnLeftLevelsConfig ? turnLeftLevelsConfig : loader->turnLeftLevelsConfig;
    // With no crossing to choose the present choice stays.
    if (!config || config->TurnLeftLevelData.empty()) return;
    // The list is not empty here, so the clamp range is valid: with five crossings, index 9 picks
    // 4 and -1 picks 0.
    const int last = int(config->TurnLeftLevelData.size()) - 1;
    loader->SetSelectedTurnLeftLevelData(
        config->TurnLeftLevelData[std::size_t(std::clamp(turnLeftLevelIndex, 0, last))]);
}

void CheatManagerOld::SpawnCoins() {
    if (collectableCheats) collectableCheats->SpawnCoins(collectableCheats->settings);
}

}  // namespace Quorrel::Cheats
