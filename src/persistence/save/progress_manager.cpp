/*
 * Loads saved JSON files into one root container at start-up and carries later changes back out to
 * the local and external storages. Writing has two steps: staging moves the container's dirty keys
 * into this class's own change queue, and committing turns each queued key into text for the
 * storages. Staging runs on each late update after start-up, while committing there also needs the
 * enabled flag, so a disabled service gathers keys until it is enabled. Values cut out as unknown
 * live in a map by key, outside the container, and rejoin their record only while it is
 * serialized. Initialize must run before records can be read or written.
 */
#include "persistence/save/progress_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "engine/json/json_serializer.h"
#include "engine/json/json_value.h"
#include "framework/update/updatable_extensions.h"
#include "persistence/accounts/auth_interfaces.h"
#include "persistence/save/app_version.h"
#include "persistence/save/app_version_transition.h"
#include "persistence/save/corrupt_save_keeper.h"
#include "persistence/save/progress_container.h"
#include "persistence/save/progress_serializer.h"
#include "persistence/save/progress_storage.h"
#include "persistence/save/quarantine_processor.h"
#include "persistence/save/save_file_format.h"
#include "services/app/app_callbacks_provider.h"
#include "services/configs/config_provider.h"
#include "services/time/time_manager.h"

namespace Velmora::SaveProgress {

namespace {

using Format = SaveFileFormat;

// Sidecars are entries of the same storage as the saves, so enumeration returns both. Without this
// test a backup would load as a record of its own.
bool IsSidecarKey(std::string_view key) {
    return key.ends_with(Format::BackupFileSuffix) || key.ends_with(Format::FutureFileSuffix);
}

}  // namespace

ProgressManager::ProgressManager() = default;
ProgressManager::~ProgressManager() {
    if (_started) Dunmarrow::TimeManagement::UpdatableExtensions::DisableLateUpdates(*this);
}

void ProgressManager::Inject(Injector& inject) {
    inject(_instantiator, _appCallbacks, _timeManager, _authManager, _serializer, _localStorage, _externalStorages,
           _quarantineProcessor);
    inject.Optional(_configProvider);
}

template <class Action>
void ProgressManager::ForeachExternalStorage(Action&& action) {
    for (IExternalProgressStorage* storage : _externalStorages)
        if (storage) action(*storage);
}

// Start-up.

Task<> ProgressManager::Initialize() {
    // A second call must not rebuild the container, since that would drop changes not yet
    // committed.
    if (_started) return CompletedTask();
    CreateMainContainer();

    std::shared_ptr<Object> saved;
    if (_mainContainer->TryGetValue(MainSaveKey, TypeOf<PersistentData>(), saved) && saved) {
        _persistentData = std::dynamic_pointer_cast<PersistentData>(saved);
        _firstLaunch = false;
    }
    // Also reached when a saved value was found but is not a PersistentData: the cast gives null,
    // a fresh record replaces it, and the run counts as a first launch after all.
    if (!_persistentData) {
        _persistentData = std::make_shared<PersistentData>();
        _mainContainer->SetValue(MainSaveKey, _persistentData);
        _firstLaunch = true;
    }

    // Set only once the container and the record exist, because the frame, pause and quit handlers
    // use both without a null check as soon as this is true.
    _started = true;
    Dunmarrow::TimeManagement::UpdatableExtensions::EnableLateUpdates(*this);
    _appCallbacks->AddListener(this);
    return CompletedTask();
}

void ProgressManager::CreateMainContainer() {
    AppVersion current;
    AppVersion::TryParse(AppVersion::CurrentText(), current);
    _versions = std::make_unique<AppVersionTransition>(*_localStorage, _externalStorages, _configProvider, current);
    _corruptKeeper = std::make_unique<CorruptSaveKeeper>(_authManager);

    JsonValue image = JsonValue::object();
    // The version step changes the storage while this walks it.
    for (const auto& [key, text] : _localStorage->Enumerate()) {
        if (IsSidecarKey(key)) continue;
        JsonValue root;
        try {
            root = JsonSerializer::Parse(text, key + Format::SaveFileExtension);
        } catch (const std::exception&) {
            // A parse failure becomes JSON null, so broken text and well-formed text that is not
            // an object, such as a bare number, share the branch below.
            root = nullptr;
        }
        if (!root.is_object()) {
            Log::Error("[SaveProgress] The save file '{}{}' is not a JSON object; the key starts afresh.", key,
                       Format::SaveFileExtension);
            KeepUnreadable(key);
            continue;
        }
        // The version step comes before the quarantine step, which asks it whether this key was
        // loaded from a future version. An empty result leaves the key out of the image.
        std::optional<JsonValue> used = _versions->Process(key, std::move(root));
        if (!used) continue;
        ProcessQuarantineOnRead(key, *used);
        image[key] = std::move(*used);
    }

    // Copied here because the image is moved into the container below.
    std::optional<JsonValue> activeMetadata;
    if (auto saves = image.find(MainSaveKey); saves != image.end() && saves->is_object()) activeMetadata = *saves;
    std::optional<JsonValue> futureMetadata;
    // Text that is missing, empty, unparsable or not an object leaves the future metadata unset
    // and does not stop start-up.
    if (auto text = _localStorage->TryReadSidecar(MainSaveKey, Format::FutureFileSuffix); text && !text->empty()) {
        try {
            JsonValue parsed = JsonSerializer::Parse(*text);
            if (parsed.is_object()) futureMetadata = std::move(parsed);
        } catch (const std::exception&) {
        }
    }

    _mainContainer = std::make_shared<ProgressContainer>();
    _instantiator->Inject(*_mainContainer);
    _mainContainer->Setup(Format::MainContainerId, std::move(image), std::move(activeMetadata),
                          std::move(futureMetadata));
    // Records that turn out unreadable later take the same path as files that failed to parse
    // above, so both share the one list of keys already kept.
    _mainContainer->SetUnreadableHandler([this](const std::string& key) { KeepUnreadable(key); });
}

void ProgressManager::KeepUnreadable(const std::string& key) {
    if (std::ranges::find(_keptUnreadable, key) != _keptUnreadable.end()) return;
    std::string bytes;
    // The bytes come from the storage, not from a parsed tree, so they are kept as stored. A key
    // without text returns before it is listed, so a later call can still keep it.
    if (!_localStorage->TryGetValue(key, bytes)) return;
    _keptUnreadable.push_back(key);
    _corruptKeeper->Keep(key, bytes);
}

void ProgressManager::ProcessQuarantineOnRead(const std::string& key, JsonValue& root) {
    try {
        std::vector<QuarantineEntry> entries;
        if (auto list = root.find(Format::QuarantinePropertyName); list != root.end()) {
            try {
                entries = QuarantineEntry::ListFromJson(*list);
            } catch (const std::exception&) {
                // A malformed list counts as empty. The property is erased either way, so that the
                // container never sees it as part of the record.
                entries.clear();
            }
            root.erase(Format::QuarantinePropertyName);
        }
        // Known entries go back first, then unknown values are cut from the result. What remains
        // in the old list and the new cuts are joined into one list for the key.
        _quarantineProcessor->SpliceKnown(root, entries);
        std::vector<QuarantineEntry> cut =
            _quarantineProcessor->ExtractUnknown(root, _versions->WasLoadedFromFuture(key));
        if (!cut.empty())
            Log::Warning(
                "[SaveProgress] The save file '{}{}' holds {} value(s) of a kind this build does not know; they "
                "stay in the file for a build that does.",
                key, Format::SaveFileExtension, cut.size());
        entries.insert(entries.end(), cut.begin(), cut.end());
        if (entries.empty())
            _quarantineByKey.erase(key);
        else
            _quarantineByKey[key] = std::move(entries);
    } catch (const std::exception&) {
        // A broken quarantine costs only what it held: the file loads with whatever was reached.
    }
}

// Reading and writing records.

bool ProgressManager::HasKey(const ProgressKey& key) {
    // Answers false before start-up, while reading a value throws: a caller must not mistake a
    // save that is not loaded yet for one that does not exist.
    return _mainContainer && _mainContainer->HasKey(key);
}

bool ProgressManager::TryGetValue(const ProgressKey& key, const Type& type, std::shared_ptr<Object>& result) {
    if (!_mainContainer) throw InvalidOperationException("the save service has not started");
    return _mainContainer->TryGetValue(key, type, result);
}

std::shared_ptr<Object> ProgressManager::GetOrCreateValue(const ProgressKey& key, const Type& type,
                                                          const std::function<std::shared_ptr<Object>()>& factory) {
    if (!_mainContainer) throw InvalidOperationException("the save service has not started");
    std::shared_ptr<Object> value = _mainContainer->GetOrCreateValue(key, type, factory);
    // The call may have created a record, which during a pause cannot wait for the next frame.
    WriteIfPaused();
    return value;
}

void ProgressManager::SetValue(const ProgressKey& key, std::shared_ptr<Object> value) {
    if (!_mainContainer) throw InvalidOperationException("the save service has not started");
    _mainContainer->SetValue(key, std::move(value));
    WriteIfPaused();
}

void ProgressManager::SetDirty(const ProgressKey& key) {
    // Before start-up there is no loaded record to mark, so the call is ignored.
    if (!_mainContainer) return;
    _mainContainer->SetDirty(key);
    WriteIfPaused();
}

void ProgressManager::Remove(const ProgressKey& key) {
    if (!_mainContainer) throw InvalidOperationException("the save service has not started");
    _mainContainer->Remove(key);
    WriteIfPaused();
}

bool ProgressManager::HasQuarantinedData(std::string_view topLevelKey) const {
    auto found = _quarantineByKey.find(topLevelKey);
    return found != _quarantineByKey.end() && !found->second.empty();
}

bool ProgressManager::IsLoadedDegraded(std::string_view topLevelKey) const {
    return _versions && _versions->IsLoadedDegraded(topLevelKey);
}

// Staging and commit.

void ProgressManager::IncrementRevision() {
    // Offline passes leave the revision alone but still move the timestamp.
    if (!_authManager->IsOffline()) _persistentData->Revision++;
    _persistentData->Timestamp = _timeManager->CurrentDateTime();
    // The record marks itself dirty so that its new revision and timestamp go out with the data
    // they describe.
    _mainContainer->SetDirty(MainSaveKey);
}

void ProgressManager::StageChanges() {
    // Without this return every frame would raise the revision and write the "Saves" record,
    // though nothing had changed.
    if (_mainContainer->ChangeQueue().IsEmpty()) return;
    IncrementRevision();
    // Taken after the increment so that "Saves" is included, and before the container stages its
    // own queue. If a frame dirties "Wallet" and "Achievement", the keys are those two and
    // "Saves", and the revision rises by one, not by two.
    std::vector<ProgressKey> keys = _mainContainer->ChangeQueue().Keys();
    _changeQueue.Enqueue(keys);
    MergePendingQuarantine(keys);
    _mainContainer->StageChanges();
}

void ProgressManager::StageAll() {
    // Unlike StageChanges there is no test for an empty queue, so this counts as a staging pass
    // even when nothing is dirty.
    IncrementRevision();
    std::vector<ProgressKey> keys;
    for (const std::string& key : _mainContainer->Keys()) keys.emplace_back(key);
    _changeQueue.Enqueue(keys);
    MergePendingQuarantine(keys);
    _mainContainer->StageAll();
}

void ProgressManager::MergePendingQuarantine(const std::vector<ProgressKey>& keys) {
    for (const ProgressKey& key : keys) {
        std::vector<QuarantineEntry> pending;
        // Consuming hands the entries over, and they are added to those cut at load instead of
        // replacing them.
        if (!_mainContainer->TryConsumePendingQuarantine(key.Value(), pending) || pending.empty()) continue;
        auto& list = _quarantineByKey[key.Value()];
        list.insert(list.end(), pending.begin(), pending.end());
    }
}

std::string ProgressManager::SerializeWithQuarantine(const std::string& key, JsonValue& node) {
    auto found = _quarantineByKey.find(key);
    if (!node.is_object() || found == _quarantineByKey.end() || found->second.empty())
        return _serializer->Serialize(node);
    // The node is the container's live data, so the property is added just for the dump and
    // removed on both the normal and the throwing path.
    node[Format::QuarantinePropertyName] = QuarantineEntry::ToJson(found->second);
    try {
        std::string text = _serializer->Serialize(node);
        node.erase(Format::QuarantinePropertyName);
        return text;
    } catch (...) {
        node.erase(Format::QuarantinePropertyName);
        throw;
    }
}

void ProgressManager::CommitChanges() {
    if (_changeQueue.IsEmpty()) return;
    for (const ProgressKey& progressKey : _changeQueue.Keys()) {
        const std::string& key = progressKey.Value();
        JsonValue& image = _mainContainer->Data();
        // The image decides what a queued key means: present is a write, absent is a removal. A
        // key set and then removed before the commit is therefore just removed.
        if (auto found = image.find(key); found != image.end()) {
            std::string text = SerializeWithQuarantine(key, *found);
            _localStorage->SetValue(key, text);
            ForeachExternalStorage([&](IExternalProgressStorage& storage) { storage.SetValue(key, text); });
            // The future sidecar is dealt with only after the new text has been handed to every
            // storage.
            if (_mainContainer->ConsumeFutureSidecarDeletion(key)) _versions->ConsumeFutureSidecar(key);
        } else {
            _quarantineByKey.erase(key);
            // The result is dropped on purpose: the sidecar goes below anyway, and a leftover
            // request must not reach a record created later under the same key.
            _mainContainer->ConsumeFutureSidecarDeletion(key);
            for (const char* suffix : {"", Format::BackupFileSuffix, Format::FutureFileSuffix})
                _localStorage->Remove(key + suffix);
            ForeachExternalStorage([&](IExternalProgressStorage& storage) {
                for (const char* suffix : {"", Format::BackupFileSuffix, Format::FutureFileSuffix})
                    storage.Remove(key + suffix);
            });
            // For the main key the loop above has already removed that sidecar.
            if (key != MainSaveKey) _versions->DeleteMainFutureSidecarIfUnused();
        }
    }
    // Reached only when every key went through. If a storage or the serializer throws, the queue
    // stays whole and the next commit repeats all its keys, including those already written.
    _changeQueue.Clear();
}

void ProgressManager::StageAndCommitChanges() {
    // The enabled flag is not consulted, so an explicit call writes even while the service is
    // disabled.
    if (!_started) return;
    StageChanges();
    CommitChanges();
}

void ProgressManager::Enable() {
    _enabled = true;
    StageAndCommitChanges();
}

void ProgressManager::Disable() {
    // Commits before the flag drops, so changes made up to this call are still written.
    StageAndCommitChanges();
    _enabled = false;
}

void ProgressManager::OnLateUpdate() {
    if (!_started) return;
    StageChanges();
    if (_enabled) CommitChanges();
}

Task<> ProgressManager::ForcePushAll() {
    std::vector<AnyTask> pushes;
    // All pushes are started before any is waited for, so a slow storage does not hold back the
    // others.
    if (_localStorage) pushes.push_back(_localStorage->Push());
    ForeachExternalStorage([&](IExternalProgressStorage& storage) { pushes.push_back(storage.Push()); });
    return WhenAll(pushes);
}

Task<> ProgressManager::RemoveAll() {
    if (!_started) throw InvalidOperationException("the save service has not started");
    _mainContainer->RemoveAll();
    StageChanges();
    CommitChanges();
    // The commit reaches sidecars only through queued keys, so those without a live record are
    // found here by name. Enumerate returns a snapshot, which allows removal inside the loop.
    auto removeSidecars = [](IProgressStorage& storage) {
        for (const auto& [key, text] : storage.Enumerate())
            if (IsSidecarKey(key)) storage.Remove(key);
    };
    removeSidecars(*_localStorage);
    ForeachExternalStorage(removeSidecars);
    co_await ForcePushAll();
}

// The application's moments.

void ProgressManager::OnPause() {
    if (!_started || !_enabled) return;
    _paused = true;
    StageChanges();
    CommitChanges();
    // External storages received the new texts in the commit, but only the local one is pushed
    // here.
    _localStorage->Push();
}

void ProgressManager::OnUnpause() {
    // Nothing is written here; the next late update takes over again.
    _paused = false;
}

void ProgressManager::WriteIfPaused() {
    // Outside a pause the change simply waits for the next late update, which gathers a whole
    // frame's changes into one pass.
    if (!_paused || !_enabled || !_started) return;
    StageChanges();
    CommitChanges();
    _localStorage->Push();
}

void ProgressManager::OnQuit() {
    if (!_started || !_enabled) return;
    // Stages every key, so records changed without being marked dirty are written too.
    StageAll();
    CommitChanges();
    ForcePushAll();
}

}  // namespace Velmora::SaveProgress
