/*
 * Keeps car ownership, the selected car and the unlock progress in one saved record, with a set of
 * "group:id" keys beside it for lookups. `Initialize` must run first: it loads the record, fills
 * the set, copies old preference entries once and makes sure the starter car is owned. After that,
 * changes go to the record and mark the save dirty; only the migration commits at once. `Unlock`
 * updates the set, then the saved list, then tells the listeners.
 */
#include "collection/skins/character_skins_manager.h"

#include <algorithm>

#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/inject/injector.h"
#include "persistence/save/progress_interfaces.h"

namespace {

constexpr const char* LegacySelectedTypeKey = "SelectedCharType";
constexpr const char* LegacySelectedIdKey = "SelectedCharId";
constexpr const char* LegacyUnlockProgressKey = "UnlockCarProgress";

/// The old builds had a fourth VIP car, so their entries are read that far.
constexpr std::array<CharacterSkinsManager::CarGroup, 5> LegacyCarGroups = {
    {{"CashChar", 27}, {"ChestChar", 9}, {"PercentageChar", 9}, {"VIPChar", 4}, {"RaceModeChar", 3}}};

}  // namespace

// The VIP group is missing from `AllCarGroups`, so it is answered apart. The 0 for an unknown
// group makes `IsKnownCar` refuse every id in it.
int CharacterSkinsManager::CarsInGroup(std::string_view group) {
    for (const CarGroup& each : AllCarGroups)
        if (each.name == group) return each.count;
    // The VIP perks grant three cars.
    return group == VIPChar ? 3 : 0;
}

bool CharacterSkinsManager::IsKnownCar(std::string_view group, int id) {
    // Ids start at 0, so "CashChar" with 27 cars accepts 0 to 26 and refuses 27.
    return id >= 0 && id < CarsInGroup(group);
}

std::string CharacterSkinsManager::ToSkinKey(std::string_view group, int id) {
    return fmt::format("{}:{}", group, id);
}

void CharacterSkinsManager::Inject(Injector& inject) {
    inject(_progressManager);
}

Task<> CharacterSkinsManager::Initialize() {
    _data = _progressManager->GetOrCreateValue<PersistentData>(SAVE_KEY);
    // The set is filled before the migration, which adds to it and then rewrites the saved list
    // from it; in the other order the saved keys would be lost.
    _unlocked.clear();
    if (_data->UnlockedSkinKeys) _unlocked.insert(_data->UnlockedSkinKeys->begin(), _data->UnlockedSkinKeys->end());

    if (!_data->MigratedFromPlayerPrefs) {
        MigrateFromPlayerPrefs();
        // Set before the commit, so the flag is saved together with the copied data and later
        // starts skip the migration.
        _data->MigratedFromPlayerPrefs = true;
        SetDirty();
        _progressManager->StageAndCommitChanges();
        Log::Info("[CharacterSkinsManager] Migration from PlayerPrefs completed.");
    }

    // Does nothing when the starter car is already owned. It also restores that car when the
    // record came without a key list.
    Unlock(CashChar, 0);

    if (_data->SelectedType.empty()) {
        _data->SelectedType = CashChar;
        _data->SelectedId = 0;
        SetDirty();
    }
    return CompletedTask();
}

// Entries that are absent leave the record's own values in place, so a player without old
// preferences keeps the defaults.
void CharacterSkinsManager::MigrateFromPlayerPrefs() {
    IPreferences& preferences = Device::Preferences();
    if (preferences.HasKey(LegacySelectedTypeKey))
        _data->SelectedType = preferences.GetString(LegacySelectedTypeKey, CashChar);
    if (preferences.HasKey(LegacySelectedIdKey)) _data->SelectedId = preferences.GetInt(LegacySelectedIdKey, 0);
    // An old entry may name a car this build does not have; driving it would index past the model list.
    if (!IsKnownCar(_data->SelectedType, _data->SelectedId)) {
        Log::Warning(
            "[CharacterSkinsManager] The old selection {} is not a car of this game; the starter car is "
            "selected instead.",
            ToSkinKey(_data->SelectedType, _data->SelectedId));
        _data->SelectedType = CashChar;
        _data->SelectedId = 0;
    }
    if (preferences.HasKey(LegacyUnlockProgressKey))
        _data->UnlockCarProgress = preferences.GetFloat(LegacyUnlockProgressKey, 0);

    // The old VIP count is 4, so "VIPChar:3" can become owned although `IsKnownCar` accepts VIP
    // ids 0 to 2 only.
    for (const CarGroup& group : LegacyCarGroups) MigratePrefs(group.name, group.count);
    // `MigratePrefs` inserts into the set directly, without `Unlock`, so no unlock event is raised
    // and the list is written once here.
    SyncUnlockedListFromSet();
}

void CharacterSkinsManager::MigratePrefs(std::string_view group, int count) {
    IPreferences& preferences = Device::Preferences();
    for (int id = 0; id < count; id++) {
        // The old key has no colon: "CashChar3" holding 1 becomes the owned key "CashChar:3".
        const std::string key = fmt::format("{}{}", group, id);
        if (preferences.HasKey(key) && preferences.GetInt(key, 0) == 1) _unlocked.insert(ToSkinKey(group, id));
    }
}

CharacterSkinsManager::PersistentData& CharacterSkinsManager::Data() const {
    if (!_data) throw InvalidOperationException("The car skins are used before the start-up has read them.");
    return *_data;
}

// Replaces the whole list and creates it if it is absent. The order is that of text, so
// "CashChar:10" comes before "CashChar:2".
void CharacterSkinsManager::SyncUnlockedListFromSet() {
    std::optional<std::vector<std::string>>& keys = Data().UnlockedSkinKeys;
    if (!keys) keys.emplace();
    keys->assign(_unlocked.begin(), _unlocked.end());
    // Sorted, so that the file does not change its order from run to run.
    std::ranges::sort(*keys);
}

void CharacterSkinsManager::SetDirty() {
    _progressManager->SetDirty(SAVE_KEY);
}

bool CharacterSkinsManager::IsUnlocked(const std::string& group, int id) const {
    return _unlocked.contains(ToSkinKey(group, id));
}

void CharacterSkinsManager::Unlock(const std::string& group, int id) {
    // Called only for its exception: an unlock before start-up must fail before the set is
    // touched.
    Data();
    // A skin already owned ends here, with no save mark and no second event.
    if (!_unlocked.insert(ToSkinKey(group, id)).second) return;
    SyncUnlockedListFromSet();
    SetDirty();
    // Raised last, so a listener that asks `IsUnlocked` or reads the record already finds the skin
    // there.
    _onUnlocked(group, id);
}

std::pair<std::string, int> CharacterSkinsManager::GetSelected() const {
    const PersistentData& data = Data();
    // A save from a build with more cars keeps its selection on file, but this build drives the starter car.
    if (!IsKnownCar(data.SelectedType, data.SelectedId)) return {CashChar, 0};
    return {data.SelectedType, data.SelectedId};
}

void CharacterSkinsManager::SetSelected(const std::string& group, int id) {
    if (!IsKnownCar(group, id)) {
        Log::Warning("[CharacterSkinsManager] {} is not a car of this game and cannot be selected.",
                     ToSkinKey(group, id));
        return;
    }
    PersistentData& data = Data();
    // Selecting the current car again leaves the save unmarked.
    if (data.SelectedType == group && data.SelectedId == id) return;
    data.SelectedType = group;
    data.SelectedId = id;
    SetDirty();
}

float CharacterSkinsManager::GetUnlockCarProgress() const {
    return Data().UnlockCarProgress;
}

void CharacterSkinsManager::SetUnlockCarProgress(float value) {
    Data().UnlockCarProgress = std::clamp(value, 0.f, 1.f);
    SetDirty();
}

int CharacterSkinsManager::GetLockedCount(const std::string& group, int totalCount) const {
    int locked = 0;
    for (int id = 0; id < totalCount; id++)
        if (!IsUnlocked(group, id)) locked++;
    return locked;
}

int CharacterSkinsManager::GetRandomLockedId(const std::string& group, int totalCount) const {
    std::vector<int> locked;
    for (int id = 0; id < totalCount; id++)
        if (!IsUnlocked(group, id)) locked.push_back(id);
    if (locked.empty()) return 0;
    // The draw picks a position in the list, not an id: with cars 2 and 5 locked, position 1 gives
    // car 5.
    return locked[std::size_t(Random().Range(0, int(locked.size())))];
}

bool CharacterSkinsManager::AreAllCarsUnlocked() const {
    for (const CarGroup& group : AllCarGroups)
        if (group.count > 0 && GetLockedCount(std::string(group.name), group.count) > 0) return false;
    return true;
}

// The starter car has to be left out, because `Initialize` makes it owned for every player.
bool CharacterSkinsManager::HasAnyNonStarterCarUnlocked() const {
    for (const CarGroup& group : AllCarGroups) {
        const std::string name(group.name);
        for (int id = 0; id < group.count; id++)
            if (IsUnlocked(name, id) && !IsStarterCar(name, id)) return true;
    }
    return false;
}

bool CharacterSkinsManager::IsStarterCar(const std::string& group, int id) const {
    return group == CashChar && id == 0;
}

void CharacterSkinsManager::UnlockAllCars() {
    for (const CarGroup& group : AllCarGroups) {
        const std::string name(group.name);
        // Each newly owned car raises its own event and rewrites the list; cars already owned pass
        // silently.
        for (int id = 0; id < group.count; id++) Unlock(name, id);
    }
}
