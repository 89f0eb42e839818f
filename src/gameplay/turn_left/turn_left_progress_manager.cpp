/*
 * Holds the bonus crossings' progress in one record under a single save key. Initialize fetches
 * that record and, the first time, fills it from the older preference entries. After that the
 * getters read the record directly, and the setters change it in place and mark its key as dirty.
 */
#include "gameplay/turn_left/turn_left_progress_manager.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/inject/injector.h"
#include "engine/json/json_serializer.h"
#include "monetization/crash/crashlytics_reporter.h"
#include "persistence/save/progress_interfaces.h"

namespace Game {

// Starts with a default record, so the getters have something to read before Initialize runs.
TurnLeftProgressManager::TurnLeftProgressManager() : _data(std::make_shared<PersistentData>()) {}

void TurnLeftProgressManager::Inject(Injector& inject) {
    inject(_progressManager);
    inject.Optional(_crashReporter);
}

Task<> TurnLeftProgressManager::Initialize() {
    // Replaces the default record, so a rotation fetched before this point no longer belongs to
    // the saved data.
    _data = _progressManager->GetOrCreateValue<PersistentData>(SaveKey);
    if (!_data->MigratedFromPlayerPrefs) ImportPreferences();
    // A rotation nobody has started yet; the loader fills it and saves it once it draws from it.
    if (!_data->LoopedProgress) _data->LoopedProgress = std::make_shared<LoopedTurnLeftLevelsProgress>();
    co_return;
}

// Entries that are absent leave the record's values untouched, so a new player keeps -1 for the
// last level and 0 for the counts.
void TurnLeftProgressManager::ImportPreferences() {
    IPreferences& preferences = Device::Preferences();
    if (preferences.HasKey(LegacyCompletedLevelKey))
        _data->CompletedTurnLeftLevel = preferences.GetInt(LegacyCompletedLevelKey, -1);
    if (preferences.HasKey(LegacyCompletedNumKey))
        _data->CompletedTurnLeftLevelNum = preferences.GetInt(LegacyCompletedNumKey, 0);
    if (preferences.HasKey(LegacyTemporaryCountKey))
        _data->TemporaryCompletedLevelsCount = preferences.GetInt(LegacyTemporaryCountKey, 0);
    if (preferences.HasKey(LegacyLoopedProgressKey)) {
        const std::string text = preferences.GetString(LegacyLoopedProgressKey);
        if (!text.empty()) {
            try {
                // Parsed into a separate object that is assigned only once Populate succeeds, so a
                // text that breaks off halfway cannot leave a half-filled rotation in the record.
                auto looped = std::make_shared<LoopedTurnLeftLevelsProgress>();
                JsonSerializer().Populate(text, *looped);
                _data->LoopedProgress = looped;
            } catch (const std::exception& error) {
                // The rotation keeps what it had; the counts above are still worth keeping.
                Log::Error("[TurnLeftProgressManager] Failed to deserialize save: {}", error.what());
                if (_crashReporter) _crashReporter->RecordException(std::current_exception());
            }
        }
    }
    // Set even when the rotation could not be read. Otherwise the next start would import again
    // and overwrite newer progress with the old counts.
    _data->MigratedFromPlayerPrefs = true;
    SetDirty();
    // Committed at once together with the flag, unlike the setters, which only mark the record.
    _progressManager->StageAndCommitChanges();
    Log::Info("[TurnLeftProgressManager] Migration from PlayerPrefs completed");
}

// An unchanged value returns early, so the record is not marked for nothing; the two setters below
// do the same.
void TurnLeftProgressManager::SetCompletedTurnLeftLevel(int value) {
    if (value == _data->CompletedTurnLeftLevel) return;
    _data->CompletedTurnLeftLevel = value;
    SetDirty();
}

void TurnLeftProgressManager::SetCompletedTurnLeftLevelNum(int value) {
    if (value == _data->CompletedTurnLeftLevelNum) return;
    _data->CompletedTurnLeftLevelNum = value;
    SetDirty();
}

void TurnLeftProgressManager::SetTemporaryCompletedLevelsCount(int value) {
    if (value == _data->TemporaryCompletedLevelsCount) return;
    _data->TemporaryCompletedLevelsCount = value;
    SetDirty();
}

// Has no check for an equal value, because the loader edits the shared rotation in place and
// passes the same pointer back. Comparing pointers would find no difference and the change would
// go unmarked.
void TurnLeftProgressManager::SetLoopedProgress(std::shared_ptr<LoopedTurnLeftLevelsProgress> value) {
    _data->LoopedProgress = std::move(value);
    SetDirty();
}

void TurnLeftProgressManager::SetDirty() {
    _progressManager->SetDirty(SaveKey);
}

}  // namespace Game
