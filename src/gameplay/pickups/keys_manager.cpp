/*
 * Schedules keys by counting drop-offs towards a rolled target, all in one saved record. A level
 * first asks whether it gets a key, then which segment carries it. Taking the key marks it
 * grabbed, and a later drop-off that finds the target reached rolls the next one. Each change
 * marks the record dirty; only the migration commits at once. Inject must come before Initialize
 * and any change, since the progress manager is used unchecked.
 */
#include "gameplay/pickups/keys_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/inject/injector.h"
#include "persistence/save/progress_interfaces.h"

namespace {

/// From this level on the key roll reads its bounds from a table of the keys held.
constexpr int LateLevel = 6;

struct RollBounds {
    int low, high;
};

// With one key held, level 3 gives 3 and 5, while level 6 reads 5 and 8 from the table. Counts
// outside the table use the general formula on late levels too.
RollBounds BoundsFor(int currentLevel, int keysHeld) {
    if (currentLevel >= LateLevel) {
        switch (keysHeld) {
            case 0: return {3, 6};
            case 1: return {5, 8};
            case 2: return {6, 8};
            default: break;
        }
    }
    return {keysHeld + 2, keysHeld + 4};
}

}  // namespace

KeysManager::KeysManager() : _data(std::make_shared<PersistentData>()) {}

void KeysManager::Inject(Injector& inject) {
    inject(_progressManager);
}

// Replaces the constructor's default record, so anything changed before this call is not carried
// over.
Task<> KeysManager::Initialize() {
    _data = _progressManager->GetOrCreateValue<PersistentData>(SAVE_KEY);
    if (!_data->MigratedFromPlayerPrefs) Migrate();
    co_return;
}

void KeysManager::Migrate() {
    const IPreferences& old = Device::Preferences();
    _data->NumberOfKey = old.GetInt("NumberOfKey", 0);
    _data->NextKeyGrabIndex = old.GetInt("NextKeyGrabIndex", 0);
    _data->CurrentKeyGrabIndex = old.GetInt("CurrentKeyGrabIndex", 0);
    _data->KeyGrabbed = old.GetInt("KeyGrabbed", 0) == 1;
    _data->AllKeyCollected = old.GetInt("AllKeyCollected", 0) == 1;
    _data->LastkeyGrabLevel = old.GetInt("LastkeyGrabLevel", 0);
    // Set before the commit, so it is saved together with the copied values and the next start
    // does not overwrite newer progress with the old preferences.
    _data->MigratedFromPlayerPrefs = true;
    SetDirty();
    _progressManager->StageAndCommitChanges();
    Log::Info("[KeysManager] Migration from PlayerPrefs completed.");
}

int KeysManager::CollectedKeysCount() const {
    return _data->AllKeyCollected ? KeysForBox : _data->NumberOfKey;
}

void KeysManager::SetAllKeysCollected(bool collected) {
    _data->AllKeyCollected = collected;
    SetDirty();
}

// Clears the grabbed mark and the drop-off count together, so the new target is counted from zero.
void KeysManager::ResetAndRollNextKeyGrabIndex(int currentLevel) {
    _data->KeyGrabbed = false;
    _data->CurrentKeyGrabIndex = 0;
    const RollBounds bounds = BoundsFor(currentLevel, _data->NumberOfKey);
    _data->NextKeyGrabIndex = Random().Range(bounds.low, bounds.high);
    SetDirty();
}

void KeysManager::AdvanceProgressAfterDropoff(int currentLevel) {
    _data->CurrentKeyGrabIndex++;
    // Reaching the target is not enough: while the key is not taken the count runs on past it and
    // the key stays due. A key taken early waits here until the count catches up.
    if (_data->CurrentKeyGrabIndex >= _data->NextKeyGrabIndex && _data->KeyGrabbed)
        ResetAndRollNextKeyGrabIndex(currentLevel);
    else
        SetDirty();
}

int KeysManager::OnKeyCollected(int currentLevel) {
    const int old = _data->NumberOfKey;
    _data->KeyGrabbed = true;
    _data->LastkeyGrabLevel = currentLevel;
    _data->NumberOfKey = old + 1;
    // The third key finds 2 held: the count wraps to 0, the flag is set, and 2 is still returned
    // as its slot. No key spawns until the flag is cleared.
    if (_data->NumberOfKey >= KeysForBox) {
        _data->AllKeyCollected = true;
        _data->NumberOfKey = 0;
    }
    SetDirty();
    return old;
}

// Asks whether this level's drop-offs can reach the target. With 1 counted, a target of 4 and 6
// segments, 1 + 3 reaches it. A level where the last key was taken gives no second one.
bool KeysManager::ShouldSpawnKeyOnLevel(int currentLevel, int numberOfSegments, bool playableAdsLevel) {
    if (playableAdsLevel) return false;
    // Two segments make one drop-off.
    return _data->CurrentKeyGrabIndex + numberOfSegments / 2 >= _data->NextKeyGrabIndex && !_data->AllKeyCollected &&
           !_data->KeyGrabbed && currentLevel != _data->LastkeyGrabLevel;
}

bool KeysManager::ShouldSpawnKeyOnSegment(int segmentIndex, int /*numberOfSegments*/) {
    // Drop-offs lie on the odd segments.
    if (segmentIndex < 0 || segmentIndex % 2 != 1) return false;
    // With 1 counted and a target of 4, segment 5 matches, as 1 + 2 + 1 is 4; segments 1 and 3
    // give 2 and 3.
    if (_data->CurrentKeyGrabIndex < _data->NextKeyGrabIndex)
        return _data->CurrentKeyGrabIndex + segmentIndex / 2 + 1 == _data->NextKeyGrabIndex;
    // An overdue key lies on the level's first drop-off.
    return segmentIndex == 1;
}

void KeysManager::SnapshotKeysAtLevelStart() {
    _data->KeysAtLevelStart = _data->NumberOfKey;
    SetDirty();
}

int KeysManager::GetKeysCollectedOnLevel() const {
    const int difference = _data->NumberOfKey - _data->KeysAtLevelStart;
    // The third key empties the row: taken from 2 it reads as 0 - 2, which is one key, not minus two.
    return difference < 0 ? difference + KeysForBox : difference;
}

void KeysManager::SetDirty() {
    _progressManager->SetDirty(SAVE_KEY);
}
