/*
 * Keeps the lifetime and per-level bill counts in one saved record and raises an event with the
 * new total. Initialize loads the record and brings in counts from older preference entries, each
 * migration under its own flag. From then on Add updates both counts, marks the save dirty and
 * notifies. Before Initialize, reads give 0 and Add does nothing.
 */
#include "features/achievements/bills_collected_manager.h"

#include <algorithm>
#include <climits>

#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/inject/injector.h"
#include "persistence/save/progress_interfaces.h"

namespace {

/// Counts are plain ints on file; a sum that would pass the limit stops there instead of wrapping to a loss.
int SaturatingAdd(int a, int b) {
    // The sum is taken in 64 bits, where two ints cannot overflow, and clamped afterwards:
    // 2147483647 + 5 stays 2147483647.
    return int(std::clamp(std::int64_t(a) + b, std::int64_t(INT_MIN), std::int64_t(INT_MAX)));
}

std::string LegacyKeyOf(int level) {
    return fmt::format("{}{}{}", BillsCollectedManager::CollectedCoinsAmountKey, BillsCollectedManager::LevelSuffix,
                       level);
}

}  // namespace

void BillsCollectedManager::Inject(Injector& inject) {
    inject(_progressManager);
}

Task<> BillsCollectedManager::Initialize() {
    _data = _progressManager->GetOrCreateValue<PersistentData>(SaveKey);
    if (!_data->BillsPerLevel) _data->BillsPerLevel.emplace();

    // With separate flags, a save that has had one migration runs just the other. The old
    // preference entries stay in place, so the flags are what prevents a repeat.
    if (!_data->MigratedFromPerLevelPrefs) {
        MigrateLifetimeTotal();
        _data->MigratedFromPerLevelPrefs = true;
        _progressManager->SetDirty(SaveKey);
    }
    if (!_data->MigratedBillsPerLevelFromPlayerPrefs) {
        MigrateBillsPerLevel();
        _data->MigratedBillsPerLevelFromPlayerPrefs = true;
        _progressManager->SetDirty(SaveKey);
    }
    return CompletedTask();
}

void BillsCollectedManager::MigrateLifetimeTotal() {
    const IPreferences& preferences = Device::Preferences();
    int sum = 0;
    for (int level = 1; level <= LegacyLevelCount; level++)
        if (const std::string key = LegacyKeyOf(level); preferences.HasKey(key))
            sum = SaturatingAdd(sum, preferences.GetInt(key));
    // Takes the larger value instead of adding: old levels holding 30 and 12 give 42, which
    // replaces a saved 40 but leaves a saved 50.
    if (sum > _data->LifetimeTotal) _data->LifetimeTotal = sum;
}

void BillsCollectedManager::MigrateBillsPerLevel() {
    const IPreferences& preferences = Device::Preferences();
    for (int level = 1; level <= LegacyLevelCount; level++) {
        const std::string key = LegacyKeyOf(level);
        if (!preferences.HasKey(key)) continue;
        const int value = preferences.GetInt(key);
        // A missing entry reads as 0, so old values of 0 or below add nothing, and a saved count
        // can be raised here but not lowered.
        if (value <= GetCollectedCountForLevel(level)) continue;
        if (LevelBillsEntry* entry = EntryOf(level))
            entry->Count = value;
        else
            _data->BillsPerLevel->push_back({level, value});
    }
}

LevelBillsEntry* BillsCollectedManager::EntryOf(int levelNumber) const {
    if (!_data || !_data->BillsPerLevel) return nullptr;
    auto found = std::ranges::find(*_data->BillsPerLevel, levelNumber, &LevelBillsEntry::Level);
    return found == _data->BillsPerLevel->end() ? nullptr : &*found;
}

int BillsCollectedManager::LifetimeTotal() const {
    return _data ? _data->LifetimeTotal : 0;
}

int BillsCollectedManager::GetCollectedCountForLevel(int levelNumber) const {
    if (levelNumber <= 0) return 0;
    const LevelBillsEntry* entry = EntryOf(levelNumber);
    return entry ? entry->Count : 0;
}

void BillsCollectedManager::Add(int count, int levelNumber) {
    if (count <= 0 || levelNumber <= 0 || !_data) return;
    _data->LifetimeTotal = SaturatingAdd(_data->LifetimeTotal, count);
    if (LevelBillsEntry* entry = EntryOf(levelNumber))
        entry->Count = SaturatingAdd(entry->Count, count);
    else
        _data->BillsPerLevel->push_back({levelNumber, count});
    _progressManager->SetDirty(SaveKey);
    // Listeners run last, so one that reads the manager back sees the new counts already stored.
    _onTotalChanged(_data->LifetimeTotal);
}
