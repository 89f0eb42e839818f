/*
 * Binds debug buttons and values to the level, race, bonus-level and police systems. Most of those
 * are looked up through their Instance() at each press, because they may not exist at that moment,
 * and an absent one is passed over. The level number lives in two places, the progress manager and
 * the loaded level manager: SetLevelDestination writes both, and LoadLevel picks one, sets the
 * checkpoint and launches the game.
 */
#include "features/cheats/debug_panel_options_old.h"

#include <fmt/format.h>
#include "engine/inject/injector.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

#include "features/cheats/cheat_manager_old.h"
#include "features/race/race_manager.h"
#include "flow/level/game_canvas_control.h"
#include "framework/units/game_unit.h"
#include "framework/units/unit_filter.h"
#include "gameplay/level/game_loader.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/level_progress_manager.h"
#include "gameplay/police/police_chase_star_ability.h"
#include "gameplay/turn_left/turn_left_loader.h"
#include "monetization/ads/ad_manager_interfaces.h"
#include "monetization/ads/app_lovin_adapter.h"

namespace Quorrel::Cheats {

using Velmora::UnitsExtensions::GameUnit;

void DebugPanelOptionsOld::Inject(Injector& inject) {
    CheatTab::Inject(inject);
    inject(_adManager, _levelProgressManager);
    inject.Optional(_mediation);
}

void DebugPanelOptionsOld::Initialize() {
    AddButton("Mediation Debugger", [this] {
        if (_mediation) _mediation->ShowMediationDebugger();
    });
    AddButton("Remove Ads", [this] {
        _adManager->SetBannerEnabled(false, false);
        _adManager->SetInterstitialEnabled(false, false);
    });
    // Moving the race earlier lets that much more of it pass.
    const std::pair<const char*, int> raceShifts[] = {{"Race + 10 minutes", -10}, {"Race + 30 minutes", -30},
                                                      {"Race + 60 minutes", -60}, {"Race - 10 minutes", 10},
                                                      {"Race - 30 minutes", 30},  {"Race - 60 minutes", 60}};
    // Each button keeps its own copy of the minutes, as the table ends with this function.
    for (auto [name, minutes] : raceShifts) AddButton(name, [minutes] { ShiftRace(minutes); });
    AddOption<int>(
        "Turn Left Level Number", [this] { return TurnLeftLevelNumber; },
        [this](int number) { TurnLeftLevelNumber = number; });
    AddButton("Play Turn Left Level", [this] { PlayTurnLeftLevel(); });
    AddButton("Force complete", [this] { ForceComplete(); });
    // Each change is written through at once, but the level itself is loaded only by the button
    // below.
    AddOption<int>(
        "Level Destination", [this] { return _levelProgressManager->CurrentLevel(); },
        [this](int level) { SetLevelDestination(level); });
    AddButton("Load Level", [this] { LoadLevel(); });
    AddButton("Go to race last level", [this] { GoToRaceLastLevel(); });
    AddButton("Unlock all Skins", [] {
        if (Ref<CheatManagerOld> cheats = CheatManagerOld::Instance()) cheats->UnLockAllSkins();
    });
    AddButton("Show/Hide Gameplay HUD", [] {
        if (Ref<CheatManagerOld> cheats = CheatManagerOld::Instance()) cheats->SwitchGameplayHudVisible();
    });
    AddButton("Spawn Coins", [] {
        if (Ref<CheatManagerOld> cheats = CheatManagerOld::Instance()) cheats->SpawnCoins();
    });
    AddButton("Start Police Chase", [this] { StartPoliceChase(); });
}

void DebugPanelOptionsOld::ShiftRace(int minutes) {
    if (Ref<RaceManager> race = RaceManager::Instance()) race->ProgressInTime(minutes);
}

void DebugPanelOptionsOld::GoToRaceLastLevel() {
    Ref<RaceManager> race = RaceManager::Instance();
    if (!race || !race->RaceIsRunning()) return;
    const RaceStatus status = race->GetRaceStatus();
    // Goes on only while the race has started, has not ended and still has time left; otherwise
    // progress stays untouched.
    if (!status.isRaceStarted || status.isRaceEnded || !status.isTimeLeft) return;
    _levelProgressManager->SetCurrentLevel(race->RaceTargetLevel() - 1);
    LoadLevel();
}

void DebugPanelOptionsOld::ForceGameOver() {
    if (Ref<GameCanvasControl> canvas = GameCanvasControl::Instance()) canvas->ActivateInstructionText();
}

void DebugPanelOptionsOld::PlayTurnLeftLevel() {
    Ref<GameLoader> gameLoader = GameLoader::Instance();
    Ref<TurnLeftLoader> turnLeftLoader = TurnLeftLoader::Instance();
    // Both loaders are checked before anything is changed, so a missing one leaves the turn-left
    // flag as it was.
    if (!gameLoader || !turnLeftLoader) return;
    gameLoader->SetIsTurnLeft(true);
    // From the 1-based number on the panel to a 0-based index: 3 becomes 2. Without the cheat
    // manager the launch still goes ahead, with no level chosen here.
    if (Ref<CheatManagerOld> cheats = CheatManagerOld::Instance()) cheats->SetTurnLeftLevel(TurnLeftLevelNumber - 1);
    turnLeftLoader->LaunchTurnLeftLevel();
}

void DebugPanelOptionsOld::ForceComplete() {
    Ref<LevelManager> level = LevelManager::Instance();
    Ref<GameCanvasControl> canvas = GameCanvasControl::Instance();
    // Checked before the car is touched, so its collider is not turned into a trigger without the
    // finish following.
    if (!level || !canvas) return;
    // The car goes through whatever is still in its way while the finish plays.
    if (GameUnit* car = level->Car()) {
        // The collider may sit on the car's own object or on a child; the object itself is tried
        // first. A car without one still finishes the level.
        Ref<Collider> collider = car->Owner().Get<Collider>();
        if (!collider) collider = car->Owner().GetInChildren<Collider>();
        if (collider) collider->SetTrigger(true);
    }
    canvas->HandleLevelComplete();
}

void DebugPanelOptionsOld::SetLevelDestination(int level) {
    _levelProgressManager->SetCurrentLevel(level);
    // LoadLevel prefers this number over the saved progress while a level is loaded, so both have
    // to be written.
    if (Ref<LevelManager> levelManager = LevelManager::Instance()) levelManager->currentLevelNumber = level;
}

void DebugPanelOptionsOld::LoadLevel() {
    Ref<LevelManager> levelManager = LevelManager::Instance();
    // With no level loaded, the saved progress is the fallback.
    const int level = levelManager ? levelManager->currentLevelNumber : _levelProgressManager->CurrentLevel();
    // The checkpoint has to be set before the launch on the next line.
    _levelProgressManager->SetCheckpoint(level, false, 0);
    if (Ref<GameLoader> gameLoader = GameLoader::Instance()) gameLoader->LaunchGame(true);
}

void DebugPanelOptionsOld::StartPoliceChase() {
    // Only a level has cars to chase.
    if (!LevelManager::Instance()) return;
    Velmora::DisposableActions::CompositeDisposable group;
    // Matches game units that carry the chase ability. What the filter sets up goes into the
    // group, so the group must outlive the last use of the filter.
    auto filter = Velmora::UnitFilter::UnitFilter<>::NewFilter<GameUnit>().With<PoliceChaseStarAbility>().Build(&group);
    // Only the first match starts a chase; with no match, the press does nothing.
    if (GameUnit* unit = filter->First())
        if (auto* police = unit->GetAbility<PoliceChaseStarAbility>()) police->StartChaseForCheats();
    // Releases the filter's share at once, as it is built anew for each press.
    group.Dispose();
}

}  // namespace Quorrel::Cheats
