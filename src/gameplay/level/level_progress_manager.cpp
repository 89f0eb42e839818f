/*
 * Keeps the current level and its check point in one shared record, fetched from the progress
 * manager under SAVE_KEY. The manager must be injected before Initialize runs, because Initialize
 * swaps the default record for the stored one, brings over the older preference entries once and
 * then clamps both numbers. From then on the setters change the record in place and mark its key
 * dirty; only the migration also commits at once.
 */
#include "gameplay/level/level_progress_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/inject/injector.h"
#include "persistence/save/progress_interfaces.h"

LevelProgressManager::LevelProgressManager() : _data(std::make_shared<PersistentData>()) {}

void LevelProgressManager::Inject(Injector& inject) {
    inject(_progressManager);
}

Task<> LevelProgressManager::Initialize() {
    _data = _progressManager->GetOrCreateValue<PersistentData>(SAVE_KEY);
    if (!_data->MigratedFromPlayerPrefs) {
        // The level goes first because the check point's key is built from it: a migrated level 7
        // makes the next call look up "CheckPoint-Level-7".
        MigrateLevel();
        MigrateCheckpoint();
    }
    // A damaged or hand-edited file may hold anything; the game counts levels from 1.
    if (_data->CurrentLevel <= 0) _data->CurrentLevel = 1;
    if (_data->Checkpoint < 0) _data->Checkpoint = 0;
    co_return;
}

void LevelProgressManager::MigrateLevel() {
    _data->CurrentLevel = std::max(1, Device::Preferences().GetInt(LegacyLevelKey, 1));
    _data->MigratedFromPlayerPrefs = true;
    SetDirty();
    Log::Info("[LevelProgressManager] Migration from PlayerPrefs completed");
}

void LevelProgressManager::MigrateCheckpoint() {
    const int level = std::max(1, _data->CurrentLevel);
    const std::string key = fmt::format(LegacyCheckpointKeyFormat, level);
    if (Device::Preferences().HasKey(key)) SetCheckpoint(level, false, std::max(0, Device::Preferences().GetInt(key)));
    SetDirty();
    _progressManager->StageAndCommitChanges();
    Log::Info("[LevelProgressManager] Checkpoints migration from PlayerPrefs completed");
}

void LevelProgressManager::SetCurrentLevel(int value) {
    const int level = std::max(1, value);
    // Setting the level already being played keeps its check point and tells no listener.
    if (level == _data->CurrentLevel) return;
    _data->CurrentLevel = level;
    // The check points counted belong to the level just left: a longer next level would otherwise start mid-route.
    _data->Checkpoint = 0;
    SetDirty();
    // Fired last, so a listener that reads back finds the new level with check point 0.
    _onCurrentLevelChanged.Invoke(level);
}

int LevelProgressManager::GetCheckpoint(int levelNumber, bool isTurnLeft) const {
    if (levelNumber <= 0 || isTurnLeft) return 0;
    return levelNumber == _data->CurrentLevel ? _data->Checkpoint : 0;
}

void LevelProgressManager::SetCheckpoint(int levelNumber, bool isTurnLeft, int checkpoint) {
    if (levelNumber <= 0 || isTurnLeft) return;
    _data->Checkpoint = levelNumber == _data->CurrentLevel ? checkpoint : 0;
    SetDirty();
}

void LevelProgressManager::SetDirty() {
    _progressManager->SetDirty(SAVE_KEY);
}
