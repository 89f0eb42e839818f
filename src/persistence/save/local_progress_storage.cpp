/*
 * Holds the save as text by key in `_data` and carries each change to the disk through two queues
 * and a batch. `SetValue` and `Remove` change the map at once and queue the key; `Plan` moves
 * queued keys into `_writing`, `RunWrites` does the disk work, and `FinishWrites` sorts the
 * outcome into written and failed keys. Sidecars are ordinary entries under the key plus a suffix.
 * `_writing` belongs to the worker while it runs, so a new batch is planned only after
 * `FinishWrites` has emptied the old one.
 */
#include "persistence/save/local_progress_storage.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/core/worker_thread.h"
#include "engine/device/device.h"
#include "engine/device/file_system.h"
#include "engine/engine.h"
#include "engine/inject/injector.h"
#include "engine/json/json_value.h"
#include "framework/update/updatable_extensions.h"
#include "persistence/accounts/auth_interfaces.h"
#include "persistence/save/legacy_save_loader.h"
#include "persistence/save/progress_config.h"
#include "persistence/save/progress_utility.h"
#include "services/configs/config_provider.h"

namespace Velmora::SaveProgress {

namespace {

bool EndsWith(std::string_view text, std::string_view ending) {
    return text.ends_with(ending);
}

}  // namespace

LocalProgressStorage::LocalProgressStorage() = default;

LocalProgressStorage::~LocalProgressStorage() {
    // No late update may start a new batch once the last one is settled, as the worker uses this
    // object's `_writing`. Keys still queued are not written here; `Push` does that.
    Dunmarrow::TimeManagement::UpdatableExtensions::DisableLateUpdates(*this);
    FinishWrites();
}

void LocalProgressStorage::Inject(Injector& inject) {
    inject(_configProvider, _authManager);
    inject.Optional(_legacySaveLoader);
}

void LocalProgressStorage::CopyActiveToSidecar(const std::string& key, const std::string& suffix) {
    auto found = _data.find(key);
    if (found == _data.end()) return;
    SetValue(key + suffix, found->second);
}

std::optional<std::string> LocalProgressStorage::TryReadSidecar(const std::string& key,
                                                                const std::string& suffix) const {
    auto found = _data.find(key + suffix);
    if (found == _data.end()) return std::nullopt;
    return found->second;
}

void LocalProgressStorage::DeleteSidecar(const std::string& key, const std::string& suffix) {
    Remove(key + suffix);
}

bool LocalProgressStorage::HasSidecar(const std::string& key, const std::string& suffix) const {
    return _data.contains(key + suffix);
}

std::vector<std::pair<std::string, std::string>> LocalProgressStorage::Enumerate() const {
    return {_data.begin(), _data.end()};
}

bool LocalProgressStorage::TryGetValue(const std::string& key, std::string& text) const {
    auto found = _data.find(key);
    if (found == _data.end()) return false;
    text = found->second;
    return true;
}

void LocalProgressStorage::SetValue(const std::string& key, std::string text) {
    if (!ProgressUtility::IsSafeKey(key)) {
        Log::Error("[SaveProgress] The key '{}' would name a file outside the save folder; it is not saved.", key);
        return;
    }
    // Refused keys rejoin the queue ahead of this one, so a change to one key also gives them
    // another attempt.
    Retry();
    _data[key] = std::move(text);
    _changeQueue.Enqueue(key);
}

void LocalProgressStorage::Remove(const std::string& key) {
    if (!ProgressUtility::IsSafeKey(key)) {
        Log::Error("[SaveProgress] The key '{}' would name a file outside the save folder; it is not removed.", key);
        return;
    }
    Retry();
    // The queued key now has no text, which is how `Plan` knows to delete its file.
    _data.erase(key);
    _changeQueue.Enqueue(key);
}

Task<> LocalProgressStorage::Push() {
    // `Plan` leaves a key in the queue when the batch already holds it, so the loop below would
    // not end if a key changed again were still in an unfinished batch. Finishing first also lets
    // that batch's failures join this attempt through `Retry`.
    FinishWrites();
    Retry();
    while (!_changeQueue.IsEmpty()) Plan(_changeQueue.Enumerate().front().Value());
    WriteNow();
    // Done does not mean written: a refused file leaves its key in `_failedQueue`, and `IsWritten`
    // stays false.
    return CompletedTask();
}

Task<> LocalProgressStorage::Initialize() {
    _config = &_configProvider->Get<ProgressConfig>();
    Pull();
    Dunmarrow::TimeManagement::UpdatableExtensions::EnableLateUpdates(*this);
    co_return;
}

// With `BatchSize` 10 and six queued keys without copies, the limit falls 6, 5, 4, 3 as the index
// climbs, so three are planned and three wait for later frames. Before `Initialize` sets the
// config the limit is 0.
void LocalProgressStorage::OnLateUpdate() {
    FinishWrites();
    // The count is read again before every write, so a pass writes at most half of what was pending.
    for (int i = 0; i < std::min(_config ? _config->BatchSize : 0, int(_changeQueue.GetCount())); i++)
        Plan(_changeQueue.Enumerate().front().Value());
    if (_writing.empty()) return;
    if (!Engine::Exists()) {
        WriteNow();
        return;
    }
    if (!_writer) _writer = std::make_unique<WorkerThread>();
    // The file system is fetched on this thread, and the worker gets `_writing` by reference:
    // nothing else may touch the batch until `Wait` returns.
    _writer->Run([this, &files = Device::Files()] { RunWrites(files, _writing); });
    FinishAtEndOfFrame(*this);
}

Task<> LocalProgressStorage::FinishAtEndOfFrame(Ref<LocalProgressStorage> storage) {
    co_await EndOfFrame();
    if (storage) storage->FinishWrites();
}

std::filesystem::path LocalProgressStorage::SaveFolder() const {
    Velmora::Auth::IAuthProvider* provider = _authManager->CurrentProvider();
    return ProgressUtility::GetSaveFolderPath(provider ? *provider : _authManager->GuestProvider());
}

std::filesystem::path LocalProgressStorage::GetDiskPathForKey(const std::string& key) const {
    const std::filesystem::path folder = SaveFolder();
    // The key `main.bak` loses its last 4 characters and becomes `main.json.bak`, beside
    // `main.json`; `main.future` loses 7 in the same way.
    if (EndsWith(key, ".bak")) return folder / (key.substr(0, key.size() - 4) + ".json.bak");
    if (EndsWith(key, ".future")) return folder / (key.substr(0, key.size() - 7) + ".json.future");
    return folder / (key + ".json");
}

void LocalProgressStorage::Pull() {
    // The account's own files first: keys the old folder does not have must not read as absent in this launch.
    for (auto& [key, text] : ProgressUtility::EnumerateData(SaveFolder())) _data[key] = std::move(text);
    if (_legacySaveLoader && Device::Files().IsDirectory(ProgressUtility::LegacySaveDirectory())) ImportLegacyFolder();
}

void LocalProgressStorage::ImportLegacyFolder() {
    JsonValue legacy;
    try {
        legacy = _legacySaveLoader->Load();
    } catch (const std::exception& error) {
        Log::Error("[SaveProgress] The old save folder could not be imported; it is kept for the next start: {}",
                   error.what());
        return;
    }
    if (!legacy.is_object()) {
        Log::Error("[SaveProgress] The old save folder did not read as an object; it is kept for the next start.");
        return;
    }
    // Set only after the folder was read as an object, so a failed load does not lead to its
    // deletion.
    _legacyFolderPending = true;
    for (const auto& [key, value] : legacy.items()) {
        if (!ProgressUtility::IsSafeKey(key)) {
            Log::Error(
                "[SaveProgress] The old save holds the key '{}', which would name a file outside the save "
                "folder; it is left out.",
                key);
            continue;
        }
        _data[key] = value.dump(2);
        _legacyKeys.insert(key);
    }
    // Each imported file is written at once; one the disk refuses waits for a retry, and the old folder with it.
    FinishWrites();
    for (const std::string& key : _legacyKeys) Plan(key);
    WriteNow();
    // An old save that yields no keys writes nothing, so `OnWritten` does not run and the folder
    // must be dropped from here.
    DeleteLegacyFolderOnceWritten();
}

int LocalProgressStorage::Plan(std::string key) {
    // Places are indexes because the vector may move its elements as it grows; entries are only
    // appended, so an index holds for the whole batch.
    if (auto planned = std::ranges::find(_writing, key, &Write::key); planned != _writing.end())
        return int(planned - _writing.begin());
    Write write{.key = key, .path = GetDiskPathForKey(key)};
    // Keys with these endings take no copies of their own, which ends the recursion after one
    // level.
    if (!EndsWith(key, ".bak") && !EndsWith(key, ".future")) {
        // The copies come first: replacing the file while its backup is unwritten could lose both.
        for (const char* suffix : {BackupSuffix, FutureSuffix}) {
            const std::string sidecar = key + suffix;
            const bool planned = std::ranges::find(_writing, sidecar, &Write::key) != _writing.end();
            const bool pending = _changeQueue.Contains(sidecar) || _failedQueue.Contains(sidecar);
            // A sidecar that waits in a queue to be deleted has no text in `_data` and does not
            // hold the key back.
            if (planned || (pending && _data.contains(sidecar))) write.copies.push_back(Plan(sidecar));
        }
    }
    // The batch owns a copy of the text, so a `SetValue` during the write changes the map and not
    // what the worker reads.
    if (auto found = _data.find(key); found != _data.end()) write.text = found->second;
    _changeQueue.Remove(key);
    _writing.push_back(std::move(write));
    return int(_writing.size()) - 1;
}

void LocalProgressStorage::RunWrites(IFileSystem& files, std::vector<Write>& writes) {
    for (Write& write : writes) {
        // Copies sit earlier in the batch, so their outcome is already known here.
        for (int copy : write.copies)
            if (writes[copy].failed) {
                write.failed = true;
                write.error = fmt::format("its copy '{}' is not written yet", writes[copy].key);
                break;
            }
        if (write.failed) continue;
        // An exception becomes a field of this write: the rest of the batch still runs, and
        // `FinishWrites` reports it on its own thread.
        try {
            if (write.text)
                files.WriteAtomically(write.path, *write.text);
            else
                files.Remove(write.path);
        } catch (const std::exception& error) {
            write.failed = true;
            write.error = error.what();
        }
    }
}

void LocalProgressStorage::WriteNow() {
    if (_writing.empty()) return;
    RunWrites(Device::Files(), _writing);
    FinishWrites();
}

void LocalProgressStorage::FinishWrites() {
    if (_writing.empty()) return;
    if (_writer) _writer->Wait();
    // The batch is emptied before its keys are settled, so the end-of-frame call and the next late
    // update cannot settle it twice.
    for (const Write& write : std::exchange(_writing, {})) {
        if (write.failed)
            OnFailed(write.key, write.error);
        else
            OnWritten(write.key);
    }
}

// A key changed again while its file was written is back in the change queue, and stays there.
void LocalProgressStorage::OnWritten(const std::string& key) {
    _failedQueue.Remove(key);
    if (_failing.erase(key) && _failing.empty())
        Log::Info("[SaveProgress] '{}' is saved again, and nothing waits.", key);
    if (_legacyKeys.erase(key)) DeleteLegacyFolderOnceWritten();
}

void LocalProgressStorage::OnFailed(const std::string& key, std::string_view reason) {
    // Kept out of `_changeQueue`, or each late update would try the refusing disk again;
    // `SetValue`, `Remove` and `Push` bring it back.
    _failedQueue.Enqueue(key);
    // A full or failing disk refuses one file after another: the first refusal is said, the rest wait with it.
    const bool first = _failing.empty();
    if (_failing.insert(key).second && first)
        Log::Error(
            "[SaveProgress] Could not save '{}': {}. It will be tried again, with whatever else cannot be "
            "written until then.",
            key, reason);
}

void LocalProgressStorage::Retry() {
    while (!_failedQueue.IsEmpty()) _changeQueue.Enqueue(_failedQueue.Dequeue());
}

void LocalProgressStorage::DeleteLegacyFolderOnceWritten() {
    if (!_legacyFolderPending || !_legacyKeys.empty()) return;
    try {
        Device::Files().RemoveAll(ProgressUtility::LegacySaveDirectory());
        _legacyFolderPending = false;
        Log::Info("[SaveProgress] The old save folder is imported and deleted.");
    } catch (const std::exception& error) {
        Log::Warning("[SaveProgress] The old save folder is imported but could not be deleted: {}", error.what());
    }
}

}  // namespace Velmora::SaveProgress
