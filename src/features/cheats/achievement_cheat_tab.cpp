/*
 * Builds the buttons of the achievements tab: one for each configured achievement, then fixed ones
 * that add bills or unlock cars. The presses go through the injected managers, which Inject() must
 * have set before a button is used.
 */
#include "features/cheats/achievement_cheat_tab.h"

#include "collection/skins/character_skins_manager.h"
#include "engine/inject/injector.h"
#include "features/achievements/achievement_config.h"
#include "features/achievements/achievement_manager.h"
#include "features/achievements/achievement_manager_config.h"
#include "features/achievements/bills_collected_manager.h"
#include "gameplay/level/level_progress_manager.h"
#include "services/configs/config_provider.h"

namespace Quorrel::Cheats {

using namespace Velmora::Achievements;

void AchievementCheatTab::Inject(Injector& inject) {
    CheatTab::Inject(inject);
    inject(_configProvider, _achievementManager, _billsCollectedManager, _levelProgressManager, _characterSkinsManager);
}

void AchievementCheatTab::Initialize() {
    // Without a config the tab still gets its three fixed buttons.
    if (auto* config = _configProvider->TryGet<AchievementManagerConfig>())
        for (AchievementConfig* achievement : config->AchievementConfigs()) {
            if (!achievement) continue;
            // The id is copied into the button's action, so a press does not read the config entry
            // again.
            const std::string id = achievement->AchievementId();
            AddButton("Complete " + achievement->AssetName,
                      [this, id] { _achievementManager->UnlockAchievement(id, nullptr); });
        }
    AddButton("Add 10 bills", [this] { AddBills(10); });
    AddButton("Add 100 bills", [this] { AddBills(100); });
    AddButton("Unlock all cars", [this] { _characterSkinsManager->UnlockAllCars(); });
}

void AchievementCheatTab::AddBills(int count) {
    // The bills are booked under the level the player is on at the moment of the press.
    _billsCollectedManager->Add(count, _levelProgressManager->CurrentLevel());
}

}  // namespace Quorrel::Cheats
