/*
 * Chooses the bonus crossing to play and loads its scene. CanLaunchTurnLeftLevel makes the choice
 * and stores it, LaunchTurnLeftLevel needs that stored choice, and the bonus scene reads it back
 * when it builds the crossing. Designed crossings are looked up by level in a map, while looped
 * ones come from a shuffled rotation that lives in the saved progress. The count of won levels is
 * held here and written through to the progress manager on each change.
 */
#include "gameplay/turn_left/turn_left_loader.h"

#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/inject/injector.h"
#include "flow/startup/scene_config.h"
#include "flow/startup/scene_manager.h"
#include "gameplay/level/game_loader.h"
#include "gameplay/level/level_data.h"
#include "gameplay/turn_left/turn_left_level_data.h"
#include "gameplay/turn_left/turn_left_progress_manager.h"
#include "services/configs/config_provider.h"

void TurnLeftLoader::Inject(Injector& inject) {
    inject(_progressManager, _configProvider);
    inject.Optional(_sceneManager);
}

// The saved count is copied once, here, so the progress record must have been read before this
// object is created.
void TurnLeftLoader::OnCreate() {
    _instance = this;
    _turnLeftConfig = _configProvider->TryGet<TurnLeftConfig>();
    _temporaryCompletedLevelsCount = _progressManager->TemporaryCompletedLevelsCount();
    if (turnLeftLevelsConfig)
        for (const auto& data : turnLeftLevelsConfig->TurnLeftLevelData) {
            if (!data) continue;
            // The first crossing listed for a level wins; emplace leaves it in place and the later
            // one is only logged.
            if (!_turnLeftDataByLevels.emplace(data->Level, data).second)
                Log::Error("[TurnLeftLoader] Two designed turn-left levels follow level {}", data->Level);
        }
    _loopedTurnLeftLevelsProgress = _progressManager->LoopedProgress();
    if (!_loopedTurnLeftLevelsProgress) InitLoopedProgress();
    // A fresh rotation has -1 as its current level, so one is drawn at once and
    // CanLaunchTurnLeftLevel has a crossing to offer.
    if (_loopedTurnLeftLevelsProgress->CurrentLevel < 0) SelectRandomLoopedLevel();
}

void TurnLeftLoader::OnDestroy() {
    if (_instance.Get() == this) _instance = nullptr;
}

int TurnLeftLoader::LoopedCount() const {
    return turnLeftLevelsConfig ? int(turnLeftLevelsConfig->LoopedTurnLeftLevelData.size()) : 0;
}

int TurnLeftLoader::DesignedLevelCount() const {
    return levelData ? int(levelData->levelInfos.size()) : 0;
}

// Lists every index of the pool as not yet played; the current level stays -1 until
// SelectRandomLoopedLevel draws one.
void TurnLeftLoader::InitLoopedProgress() {
    auto looped = std::make_shared<Game::LoopedTurnLeftLevelsProgress>();
    for (int i = 0; i < LoopedCount(); i++) looped->AvailableLevels.push_back(i);
    _loopedTurnLeftLevelsProgress = looped;
    _progressManager->SetLoopedProgress(looped);
}

void TurnLeftLoader::SelectRandomLoopedLevel() {
    // Without an endless pool there is nothing to draw, and the rotation stays as it is.
    if (LoopedCount() == 0) return;
    // A reference into the shared rotation, so the draw below changes it in place and the closing
    // SetLoopedProgress marks it for saving.
    auto& available = _loopedTurnLeftLevelsProgress->AvailableLevels;
    // An empty list means the round is over and all indices go back in. With a pool of three,
    // drawing 1 from 0, 1, 2 leaves 0 and 2; after two more draws the next call refills the list.
    if (available.empty())
        for (int i = 0; i < LoopedCount(); i++) available.push_back(i);
    const int i = Random().Range(0, int(available.size()));
    _loopedTurnLeftLevelsProgress->CurrentLevel = available[std::size_t(i)];
    available.erase(available.begin() + i);
    _progressManager->SetLoopedProgress(_loopedTurnLeftLevelsProgress);
}

// A designed crossing is filed under the level it follows: before level 6 the entry for 5 is
// looked up, and it is refused if 5 is the level stored at the last win.
bool TurnLeftLoader::CanLaunch(int levelProgress) const {
    return levelProgress != _progressManager->CompletedTurnLeftLevel() + 1 &&
           _turnLeftDataByLevels.contains(levelProgress - 1);
}

bool TurnLeftLoader::CanLaunchTurnLeftLevel(int levelProgress) {
    if (levelProgress >= DesignedLevelCount()) {
        // Without a config the threshold is 0, so the count never holds a looped crossing back.
        const int needed = _turnLeftConfig ? _turnLeftConfig->CompletedLevelsCountForLaunchTurnLeftLevel : 0;
        if (_temporaryCompletedLevelsCount < needed) return false;
        // No endless pool configured: no looped crossing to offer.
        if (LoopedCount() == 0) return false;
        // A rotation saved by a build with a longer pool starts over in this one.
        if (_loopedTurnLeftLevelsProgress->CurrentLevel >= LoopedCount()) {
            // The leftover indices may lie outside the shorter pool too, and the draw refills only
            // an empty list, so they are cleared first.
            _loopedTurnLeftLevelsProgress->AvailableLevels.clear();
            SelectRandomLoopedLevel();
        }
        const int current = _loopedTurnLeftLevelsProgress->CurrentLevel;
        if (current < 0 || current >= LoopedCount()) return false;
        // Asking does not advance the rotation. A new crossing is drawn only after a win, so one
        // that was not won is offered again.
        _selected = turnLeftLevelsConfig->LoopedTurnLeftLevelData[std::size_t(current)];
        return _selected != nullptr;
    }
    if (CanLaunch(levelProgress)) {
        _selected = _turnLeftDataByLevels.at(levelProgress - 1);
        return true;
    }
    return false;
}

void TurnLeftLoader::IncreaseCompletedLevelsCount() {
    _temporaryCompletedLevelsCount++;
    _progressManager->SetTemporaryCompletedLevelsCount(_temporaryCompletedLevelsCount);
}

// The count is saved first, then the draw replaces the current looped crossing and saves the
// rotation.
void TurnLeftLoader::ResetCompletedLevelsCount() {
    _temporaryCompletedLevelsCount = 0;
    _progressManager->SetTemporaryCompletedLevelsCount(0);
    SelectRandomLoopedLevel();
}

void TurnLeftLoader::LaunchTurnLeftLevel() {
    if (!_selected) throw InvalidOperationException("No turn-left level is selected to launch.");
    auto* scene = _configProvider->Get<Scripts::Scenes::SceneConfig>(TurnLeftScene);
    if (!scene || !_sceneManager) throw InvalidOperationException("The turn-left scene set is missing.");
    // Set only after the checks above, so a launch that throws there does not leave the game
    // loader marked for a bonus crossing.
    if (Ref<GameLoader> loader = GameLoader::Instance()) loader->SetIsTurnLeft(true);
    _sceneManager->Load(*scene, true);
}
