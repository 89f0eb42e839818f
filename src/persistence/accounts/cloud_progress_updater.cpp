/*
 * Settles, once per start, which side's progress counts. Initialize reads both sides' "Saves"
 * record through SourceOf, then either moves the guest's folder into an account with no record on
 * either side or lets Synchronize copy the winning side over the other. Both paths write through
 * SetValue, and the pushes at the end send what was set. A guest, an offline player or a cloud not
 * yet synchronised ends the run before anything is copied.
 */
#include "persistence/accounts/cloud_progress_updater.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/file_system.h"
#include "engine/inject/injector.h"
#include "engine/json/json_exception.h"
#include "engine/json/json_serializer.h"
#include "engine/json/json_value.h"
#include "persistence/accounts/auth_interfaces.h"
#include "persistence/accounts/game_services_progress_storage.h"
#include "persistence/save/local_progress_storage.h"
#include "persistence/save/progress_utility.h"

namespace Velmora::CloudSaveProgress {

using Velmora::SaveProgress::IProgressStorage;
using Velmora::SaveProgress::ProgressUtility;

namespace {

constexpr const char* SavesKey = "Saves";

/// The text as a tree; null when it is not JSON or nests too deep.
JsonValue TryParse(const std::string& text) {
    try {
        return JsonSerializer::Parse(text);
    } catch (const JsonException&) {
        return nullptr;
    }
}

// Valid JSON that is not an object, such as "[1]" or "12", counts as damaged too, not only text
// that fails to parse.
bool IsDamaged(const std::string& text) {
    return !TryParse(text).is_object();
}

/// "Saves" goes last: a copy cut short then leaves the losing side's own, lower revision, and the next start copies
/// again instead of seeing a tie.
std::vector<std::pair<std::string, std::string>> SavesLast(std::vector<std::pair<std::string, std::string>> entries) {
    // The partition is stable, so the other keys keep their order: Saves, A, B becomes A, B,
    // Saves.
    std::ranges::stable_partition(entries, [](const auto& entry) { return entry.first != SavesKey; });
    return entries;
}

/// Whether the storage knows what the cloud holds: a cloud that could not be reached at start-up is not an empty one.
bool KnowsTheCloud(IProgressStorage* storage) {
    // The cast of a null pointer gives null, so having no active cloud passes as known and the run
    // goes on with the device alone.
    auto* cloud = dynamic_cast<GameServicesProgressStorage*>(storage);
    return !cloud || cloud->HasSynchronized();
}

}  // namespace

void CloudProgressUpdater::Inject(Injector& inject) {
    inject(_localStorage, _externalStorages, _authManager);
}

CloudProgressUpdater::ProgressSource CloudProgressUpdater::SourceOf(IProgressStorage* storage) {
    ProgressSource source{.Storage = storage};
    std::string text;
    if (!storage || !storage->TryGetValue(SavesKey, text)) return source;
    // Set before the text is parsed: an unreadable record still marks the account as used, which
    // keeps the guest's progress from being moved over it. Its revision stays 0, so it loses to an
    // intact record with a positive one.
    source.HasData = true;
    const JsonValue record = TryParse(text);
    if (record.is_object())
        if (auto revision = record.find("Revision"); revision != record.end() && revision->is_number_integer())
            source.Revision = revision->get<std::int64_t>();
    return source;
}

Task<> CloudProgressUpdater::Initialize() {
    const ProgressSource local = SourceOf(_localStorage);
    IProgressStorage* cloud = nullptr;
    // The first active storage is the only one compared and written; with none active, cloud stays
    // null and SourceOf gives an empty side for it.
    for (auto* storage : _externalStorages)
        if (storage && storage->IsActive()) {
            cloud = storage;
            break;
        }
    const ProgressSource external = SourceOf(cloud);

    if (_authManager->IsGuest() || _authManager->IsOffline()) return CompletedTask();
    if (!KnowsTheCloud(cloud)) {
        Log::Warning(
            "[CloudSave] The cloud could not be reached at start-up: this device plays its own progress and "
            "the cloud keeps its own.");
        return CompletedTask();
    }
    if (!local.HasData && !external.HasData)
        MoveGuestProgress(cloud);
    else
        Synchronize(local, external);

    (void)_localStorage->Push();
    // Not awaited, so start-up does not wait for the cloud's answer here.
    if (cloud) (void)cloud->Push();
    return CompletedTask();
}

void CloudProgressUpdater::MoveGuestProgress(IProgressStorage* external) {
    const auto folder = ProgressUtility::GetSaveFolderPath(_authManager->GuestProvider());
    if (!Device::Files().IsDirectory(folder)) return;
    const auto entries = SavesLast(ProgressUtility::EnumerateData(folder));
    for (const auto& [key, text] : entries) {
        _localStorage->SetValue(key, text);
        if (external) external->SetValue(key, text);
    }
    // The guest's folder goes only once its copy is on the disk.
    (void)_localStorage->Push();
    // Push gives no result to test, so the storage itself is asked whether everything was written
    // before the only other copy on the device is deleted.
    if (auto* local = dynamic_cast<Velmora::SaveProgress::LocalProgressStorage*>(_localStorage);
        local && !local->IsWritten()) {
        Log::Error(
            "[CloudSave] The guest's progress could not all be written into the account; the guest's folder "
            "is kept.");
        return;
    }
    Device::Files().RemoveAll(folder);
    Log::Info("[CloudSave] The guest's progress moved into the account.");
}

void CloudProgressUpdater::Synchronize(const ProgressSource& local, const ProgressSource& external) {
    // A tie goes to the device: revisions 7 and 7 copy device to cloud, 7 and 9 copy cloud to
    // device. A side without data loses whatever its revision.
    const bool localWins = local.HasData && (!external.HasData || local.Revision >= external.Revision);
    // Past this line both storages exist: the cloud wins only when it has data, which needs a
    // storage.
    if (localWins && !external.Storage) return;
    IProgressStorage* winner = localWins ? local.Storage : external.Storage;
    IProgressStorage* loser = localWins ? external.Storage : local.Storage;
    for (const auto& [key, text] : SavesLast(winner->Enumerate())) {
        std::string kept;
        // The winner's damaged text is held back only when the loser has a good one for the same
        // key; otherwise it is copied as it is. Keys that only the loser holds are left alone.
        if (IsDamaged(text) && loser->TryGetValue(key, kept) && !IsDamaged(kept)) {
            Log::Warning("[CloudSave] '{}' is damaged on the {} side; the good copy on the other is kept.", key,
                         localWins ? "device's" : "cloud's");
            continue;
        }
        loser->SetValue(key, text);
    }
}

}  // namespace Velmora::CloudSaveProgress
