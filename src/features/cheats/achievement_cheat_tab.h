/*
 * Declares the cheat tab that works on achievements, bills and cars through five injected
 * interfaces.
 */
#pragma once

#include "features/cheats/cheat_tab.h"

class IBillsCollectedManager;
class ILevelProgressManager;
class ICharacterSkinsManager;
namespace Velmora::Configs {
class IConfigProvider;
}
namespace Velmora::Achievements {
class IAchievementManager;
}

namespace Quorrel::Cheats {

/// Completes achievements by hand, and feeds the counters that the achievements watch: bills and cars.
class AchievementCheatTab final : public CheatTab {
public:
    // Also the category under which AddButton() files this tab's options.
    std::string Name() const override { return "Achievements"; }
    void Initialize() override;
    void Inject(Injector& inject) override;

private:
    void AddBills(int count);

    // This and the pointers below are null until Inject() runs, and the tab does not delete what
    // they point to.
    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    Velmora::Achievements::IAchievementManager* _achievementManager = nullptr;
    IBillsCollectedManager* _billsCollectedManager = nullptr;
    ILevelProgressManager* _levelProgressManager = nullptr;
    ICharacterSkinsManager* _characterSkinsManager = nullptr;
};

}  // namespace Quorrel::Cheats
