#pragma once

#include "features/cheats/cheat_tab.h"

class ILevelProgressManager;
namespace Velmora::Ads {
class IAdManager;
class AppLovinAdapter;
}  // namespace Velmora::Ads

namespace Quorrel::Cheats {

/// The first cheat options: jump to a level, finish or fail the one being played, play a bonus crossing, unlock every
/// car, hide the HUD and call the police.
class DebugPanelOptionsOld final : public CheatTab {
public:
    std::string Name() const override { return "OldCheats"; }
    void Initialize() override;
    void Inject(Injector& inject) override;

    /// The level being played ends as failed.
    void ForceGameOver();

    /// 1-based; 0 or less picks the first crossing, a number past the list the last.
    int TurnLeftLevelNumber = 0;

private:
    void PlayTurnLeftLevel();
    void ForceComplete();
    void SetLevelDestination(int level);
    void LoadLevel();
    void StartPoliceChase();
    /// Shifts a running race by `minutes`: negative values bring its end nearer.
    static void ShiftRace(int minutes);
    void GoToRaceLastLevel();

    Velmora::Ads::IAdManager* _adManager = nullptr;
    ILevelProgressManager* _levelProgressManager = nullptr;
    /// None when the game has no ad-mediation adapter.
    Velmora::Ads::AppLovinAdapter* _mediation = nullptr;
};

}  // namespace Quorrel::Cheats
