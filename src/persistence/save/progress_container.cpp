/*
 * Keeps a save as a tree of containers over one JSON image that the root owns. A read returns the
 * live object from `_data`, or deserializes the image and keeps the result; a write puts a live
 * object in and marks its name in `_changeQueue` at each level down to it, and `StageChanges` or
 * `StageAll` later turns live objects back into JSON. The first read of a record also merges in
 * the newer build's sidecar. Sidecars to delete and quarantined values to store then wait per key
 * for the caller to consume. `Inject` and `Setup` must come before the first read.
 */
#include "persistence/save/progress_container.h"

#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "engine/json/json_exception.h"
#include "engine/json/json_serializer.h"
#include "engine/reflect/type.h"
#include "persistence/save/file_merger.h"
#include "persistence/save/file_type_registry.h"
#include "persistence/save/migrator_registry.h"
#include "persistence/save/progress_serializer.h"
#include "persistence/save/progress_storage.h"
#include "persistence/save/quarantine_processor.h"
#include "persistence/save/save_file_format.h"

namespace Velmora::SaveProgress {

namespace {

using Format = SaveFileFormat;

/// Whether reading failed because of what the file holds, as opposed to a fault of this build.
template <class Action>
auto ReadingContent(Action&& action) {
    // Both kinds of content failure leave as `JsonException`, the type `TryGetOwnValue` catches;
    // other exceptions pass through to whoever asked for the value.
    try {
        return action();
    } catch (const JsonException&) {
        throw;
    } catch (const JsonValue::exception& error) {
        // A migration step met a member of the wrong kind.
        throw JsonException("", "", error.what());
    }
}

/// Prefixes a path inside one sub-key with the sub-key's own place in its file.
std::string PathInFile(const std::string& subKey, const std::string& path) {
    std::string prefix = QuarantineProcessor::MemberPath("", subKey);
    if (path.empty()) return prefix;
    // A path of `[0].Id` follows the prefix directly and `Id` gets a dot before it; an empty path
    // stands for the sub-key itself.
    return path.front() == '[' ? prefix + path : prefix + "." + path;
}

}  // namespace

// Passed to `GetTargetContainer` by the methods that change something: each container on the way
// marks the next part, so `StageChanges` at the root can follow the marks down to the change.
void ProgressContainer::SetDirtyDelegate(ProgressContainer& container, const std::string& part) {
    container._changeQueue.Enqueue(part);
}

void ProgressContainer::Inject(Injector& inject) {
    inject(_serializer, _fileTypeRegistry, _fileMerger, _quarantineProcessor, _localStorage, _instantiator);
    inject.Optional(_migratorRegistry);
    _migrations.SetRegistry(_migratorRegistry);
}

void ProgressContainer::Setup(std::string id, JsonValue data) {
    Setup(std::move(id), std::move(data), std::nullopt, std::nullopt);
}

void ProgressContainer::Setup(std::string id, JsonValue data, std::optional<JsonValue> activeMainMetadataRoot,
                              std::optional<JsonValue> futureMainMetadataRoot) {
    _id = std::move(id);
    // The image must be an object, as later code looks up members in it; anything else starts as
    // an empty save.
    _ownData = data.is_object() ? std::move(data) : JsonValue::object();
    _activeMainMetadataRoot = std::move(activeMainMetadataRoot);
    _futureMainMetadataRoot = std::move(futureMainMetadataRoot);
    _appVersionText = AppVersion::CurrentText();
    AppVersion::TryParse(_appVersionText, _appVersion);
}

JsonValue& ProgressContainer::Data() {
    // A child looks its image up in its parent's every time: the parent's members move when members are added.
    return _parent ? _parent->Data()[_id] : _ownData;
}

ProgressContainer& ProgressContainer::Root() {
    return _parent ? _parent->Root() : *this;
}

void ProgressContainer::PutLive(const std::string& key, std::shared_ptr<Object> value) {
    auto [entry, added] = _data.insert_or_assign(key, std::move(value));
    if (added) _order.push_back(key);
}

void ProgressContainer::DropLive(const std::string& key) {
    if (_data.erase(key)) std::erase(_order, key);
}

// For parts a, b and c called on the root, it steps to a and then b, calls `forEachMiddle` with
// (root, a) and (a, b), and returns b's container with c in `tail`. Missing containers are made on
// the way, for lookups too, but lookups pass no callback and so mark nothing.
ProgressContainer& ProgressContainer::GetTargetContainer(const ProgressKey& key, std::string& tail,
                                                         MiddleAction forEachMiddle) {
    auto parts = key.Parts();
    if (parts.empty()) throw ArgumentException("Invalid key");
    ProgressContainer* current = this;
    for (std::size_t i = 0; i + 1 < parts.size(); i++) {
        const std::string& part = parts[i];
        ProgressContainer& child = current->GetOrCreateChildContainer(part);
        if (forEachMiddle) forEachMiddle(*current, part);
        current = &child;
    }
    tail = parts.back();
    return *current;
}

ProgressContainer& ProgressContainer::GetOrCreateChildContainer(const std::string& id) {
    // A part is either a record or a container: a live record or a stored non-object under this
    // name throws instead of being replaced.
    if (_data.contains(id)) {
        auto child = std::dynamic_pointer_cast<ProgressContainer>(_data[id]);
        if (!child) throw InvalidCastException("the save key part '" + id + "' holds a record, not sub-keys");
        return *child;
    }
    JsonValue& image = Data();
    if (auto found = image.find(id); found != image.end()) {
        if (!found->is_object()) throw InvalidCastException("the saved '" + id + "' is not an object of sub-keys");
    } else {
        image[id] = JsonValue::object();
    }
    auto child = std::make_shared<ProgressContainer>();
    _instantiator->Inject(*child);
    child->_id = id;
    child->_parent = this;
    child->_appVersionText = _appVersionText;
    child->_appVersion = _appVersion;
    PutLive(id, child);
    // Only the root's children stand for whole files with sidecars. The call needs `_id` and
    // `_parent` set, because the child reaches its image through them.
    if (IsRoot()) PrepareSubKeyMerges(*child);
    return *child;
}

bool ProgressContainer::HasKey(const ProgressKey& key) {
    std::string tail;
    ProgressContainer& target = GetTargetContainer(key, tail, nullptr);
    return target.Data().contains(tail);
}

bool ProgressContainer::TryGetValue(const ProgressKey& key, const Type& type, std::shared_ptr<Object>& result) {
    std::string tail;
    ProgressContainer& target = GetTargetContainer(key, tail, nullptr);
    return target.TryGetOwnValue(tail, type, result);
}

bool ProgressContainer::TryGetOwnValue(const std::string& tail, const Type& type, std::shared_ptr<Object>& result) {
    // `type` counts only on the first read; later calls get the same live object whatever type
    // they name.
    if (_data.contains(tail)) {
        result = _data[tail];
        return true;
    }
    result = nullptr;
    // A sub-key may exist only in the newer build's file, so its absence from the image does not
    // yet mean there is no value.
    bool subKeyMerge = !IsRoot() && _futureRoot && _futureSubKeysPending.contains(tail);
    if (!Data().contains(tail) && !subKeyMerge) return false;

    std::optional<JsonValue> merged;
    bool consumeFutureSidecar = false;
    if (IsRoot()) {
        _fileTypeRegistry->Register(tail, &type);
        JsonValue& active = Data()[tail];
        if (active.is_object()) {
            if (_localStorage->HasSidecar(tail, Format::FutureFileSuffix))
                merged = TryMergeWithFuture(tail, active, type, consumeFutureSidecar);
            // The marker lives only until the first read.
            active.erase(Format::RollbackPendingPropertyName);
        }
    } else if (subKeyMerge) {
        merged = MergeSubKey(tail, type);
        // The sub-key stays in `_futureSubKeysPending`, so the next read tries the merge again.
        if (!merged && !Data().contains(tail)) return false;
    }
    if (merged) {
        Data()[tail] = std::move(*merged);
        // The merged record carries the quarantine list of both sides; it is moved aside before
        // the record is deserialized. For a sub-key, `MergeSubKey` has already handed its entries
        // to the parent.
        if (IsRoot()) TrackPendingQuarantine(tail, Data()[tail]);
    }

    std::shared_ptr<Object> value;
    try {
        value = ReadingContent([&] { return _serializer->Deserialize(Data()[tail], type); });
    } catch (const JsonException& error) {
        ReportUnreadable(tail, error);
        return false;
    }
    PutLive(tail, value);
    result = value;

    // Reached only once the merged record has been read: an unreadable one returned above and left
    // the sidecar unmarked. The merge exists only in memory so far, so the key is queued to be
    // staged.
    if (merged && IsRoot()) {
        if (consumeFutureSidecar) _futureSidecarsPendingDeletion.insert(tail);
        _changeQueue.Enqueue(tail);
    } else if (merged) {
        _changeQueue.Enqueue(tail);
        // The parent is marked too, or `StageChanges` from the root would not come down here.
        _parent->_changeQueue.Enqueue(_id);
        _futureSubKeysPending.erase(tail);
        // One sidecar serves the file's sub-keys together. If it holds A and B, reading A leaves B
        // pending, and only the read of B gives the sidecar up; after a rollback it is kept.
        if (_futureSubKeysPending.empty() && !_rollback) _parent->_futureSidecarsPendingDeletion.insert(_id);
    }
    return true;
}

void ProgressContainer::ReportUnreadable(const std::string& tail, const std::exception& error) {
    std::string topLevelKey = tail;
    // Climbs to the child of the root, whose id names the file: for a value c in container b
    // inside a, the result is a. A root value keeps its own name.
    for (ProgressContainer* level = this; level->_parent; level = level->_parent) topLevelKey = level->_id;
    Log::Error("[SaveProgress] The saved value '{}' of the file '{}{}' cannot be read: {}.", tail, topLevelKey,
               Format::SaveFileExtension, error.what());
    ProgressContainer& root = Root();
    if (root._onUnreadable) root._onUnreadable(topLevelKey);
    // Read as absent from now on: the next record made for it starts afresh.
    Data().erase(tail);
}

std::shared_ptr<Object> ProgressContainer::GetOrCreateValue(const ProgressKey& key, const Type& type,
                                                            const std::function<std::shared_ptr<Object>()>& factory) {
    std::string tail;
    ProgressContainer& target = GetTargetContainer(key, tail, nullptr);
    std::shared_ptr<Object> found;
    if (target.TryGetOwnValue(tail, type, found)) return found;
    std::shared_ptr<Object> made = factory();
    target.SetValue(tail, made);
    // `SetValue` on the target marked only the last part; the full key also marks the containers
    // above it.
    SetDirty(key);
    return made;
}

void ProgressContainer::SetValue(const ProgressKey& key, std::shared_ptr<Object> value) {
    std::string tail;
    ProgressContainer& target = GetTargetContainer(key, tail, SetDirtyDelegate);
    target.PutLive(tail, std::move(value));
    target._changeQueue.Enqueue(tail);
}

void ProgressContainer::SetDirty(const ProgressKey& key) {
    std::string tail;
    ProgressContainer& target = GetTargetContainer(key, tail, SetDirtyDelegate);
    // A value that was never read cannot have changed, and its JSON in the image is still the
    // current one.
    if (target._data.contains(tail)) target._changeQueue.Enqueue(tail);
}

void ProgressContainer::Remove(const ProgressKey& key) {
    std::string tail;
    ProgressContainer& target = GetTargetContainer(key, tail, SetDirtyDelegate);
    target.DropLive(tail);
    target.Data().erase(tail);
    target._futureSidecarsPendingDeletion.erase(tail);
    target._pendingQuarantineByKey.erase(tail);
    // Otherwise the next read would bring the removed sub-key back from the newer build's file.
    target._futureSubKeysPending.erase(tail);
    target._changeQueue.Enqueue(tail);
}

void ProgressContainer::RemoveAll() {
    JsonValue& image = Data();
    // Both lists are needed: a stored value may never have been read, and a live one may never
    // have been staged.
    for (const auto& [name, value] : image.items()) _changeQueue.Enqueue(name);
    for (const std::string& key : _order) _changeQueue.Enqueue(key);
    _data.clear();
    _order.clear();
    _futureSidecarsPendingDeletion.clear();
    _pendingQuarantineByKey.clear();
    _futureSubKeysPending.clear();
    _futureRoot.reset();
    image = JsonValue::object();
}

void ProgressContainer::StageChanges() {
    for (const ProgressKey& key : _changeQueue.Keys()) {
        const std::string& name = key.Value();
        auto found = _data.find(name);
        // A queued name without a live object was removed; the other paths here queue a name only
        // when it is live.
        if (found == _data.end()) {
            Data().erase(name);
        } else if (auto child = std::dynamic_pointer_cast<ProgressContainer>(found->second)) {
            child->StageChanges();
            StageContainerRoot(name, *child);
        } else {
            Stage(name, found->second);
        }
    }
    // Cleared last: if a record throws while it is staged, the names stay marked for the next
    // attempt.
    _changeQueue.Clear();
}

void ProgressContainer::StageAll() {
    // Goes by live objects and not by marks, so it also picks up changes nobody reported; values
    // never read keep their stored JSON.
    for (const std::string& key : std::vector(_order)) {
        std::shared_ptr<Object> value = _data[key];
        if (auto child = std::dynamic_pointer_cast<ProgressContainer>(value)) {
            child->StageAll();
            StageContainerRoot(key, *child);
        } else {
            Stage(key, value);
        }
    }
    _changeQueue.Clear();
}

void ProgressContainer::StageContainerRoot(const std::string& key, ProgressContainer& child) {
    // Deeper down, a child's image already lives inside its parent's.
    if (!IsRoot()) return;
    child.Data()[Format::AppVersionPropertyName] = _appVersionText;
    (void)key;
}

void ProgressContainer::Stage(const std::string& key, const std::shared_ptr<Object>& value) {
    JsonValue token = _serializer->Tokenize(value.get());
    if (token.is_object()) {
        if (value && _migratorRegistry) {
            const auto& methods = _migratorRegistry->Methods();
            // The version is the number of steps: a type with three is stamped 3, and `Migrate`
            // then starts past the last step.
            if (auto steps = methods.find(&value->GetType()); steps != methods.end())
                token[Format::VersionPropertyName] = steps->second.size();
        }
        if (IsRoot()) token[Format::AppVersionPropertyName] = _appVersionText;
    } else {
        token = nullptr;
    }
    Data()[key] = std::move(token);
}

bool ProgressContainer::ConsumeFutureSidecarDeletion(const std::string& key) {
    return _futureSidecarsPendingDeletion.erase(key) > 0;
}

bool ProgressContainer::TryConsumePendingQuarantine(const std::string& key, std::vector<QuarantineEntry>& list) {
    auto found = _pendingQuarantineByKey.find(key);
    if (found == _pendingQuarantineByKey.end()) {
        list.clear();
        return false;
    }
    list = std::move(found->second);
    _pendingQuarantineByKey.erase(found);
    return true;
}

void ProgressContainer::TrackPendingQuarantine(const std::string& key, JsonValue& root) {
    auto list = root.find(Format::QuarantinePropertyName);
    if (list == root.end() || !list->is_array()) return;
    try {
        // The whole list is parsed before the record is touched; if one entry throws, nothing is
        // added and the list stays where it was.
        std::vector<QuarantineEntry> entries = QuarantineEntry::ListFromJson(*list);
        if (!entries.empty()) {
            auto& pending = _pendingQuarantineByKey[key];
            pending.insert(pending.end(), entries.begin(), entries.end());
        }
        root.erase(Format::QuarantinePropertyName);
    } catch (const std::exception& error) {
        Log::Error(
            "[SaveProgress] Failed to track pending quarantine for '{}': {}. Quarantine left embedded in save "
            "root.",
            key, error.what());
    }
}

std::optional<JsonValue> ProgressContainer::TryMergeWithFuture(const std::string& key, JsonValue& active,
                                                               const Type& type, bool& consumeFutureSidecar) {
    consumeFutureSidecar = false;
    std::optional<std::string> text = _localStorage->TryReadSidecar(key, Format::FutureFileSuffix);
    if (!text || text->empty()) return std::nullopt;
    try {
        JsonValue future = JsonSerializer::Parse(*text, key + Format::SaveFileExtension + Format::FutureFileSuffix);
        if (!future.is_object()) throw FormatException("the newer build's file is not an object");

        // Read before the marker is erased: a rollback lets the merge go ahead even with a sidecar
        // from a version still ahead, and later keeps that sidecar.
        bool rollback = active.contains(Format::RollbackPendingPropertyName);
        active.erase(Format::RollbackPendingPropertyName);

        AppVersion futureVersion;
        // A sidecar from 2.0 waits while 1.5 runs and is merged once 2.0 itself runs, since only a
        // greater version counts as ahead.
        if (!rollback && FutureIsAhead(future, futureVersion)) {
            Log::Info(
                "[SaveProgress] Skipping future-merge for '{}': future '{}' is still ahead of current '{}'. "
                "Waiting for full upgrade.",
                key, futureVersion.ToString(), _appVersionText);
            return std::nullopt;
        }

        std::vector<QuarantineEntry> kept;
        // Copied now because `MergeSides` drops both lists from the sides it merges, and `future`
        // is moved into it.
        JsonValue futureQuarantine = future.value(Format::QuarantinePropertyName, JsonValue());
        JsonValue activeQuarantine = active.value(Format::QuarantinePropertyName, JsonValue());
        // `active` goes in as a copy, so a failed merge leaves the image's values as they were.
        std::optional<JsonValue> merged = MergeSides(key, active, std::move(future), type, rollback, kept);
        if (!merged) return std::nullopt;

        // The union of both sides' quarantined values, then what this merge cut out.
        JsonValue all = JsonValue::array();
        for (const JsonValue* side : {&futureQuarantine, &activeQuarantine})
            if (side->is_array())
                for (const auto& item : *side) all.push_back(item);
        for (const auto& entry : kept) all.push_back(entry.ToJson());
        if (!all.empty()) (*merged)[Format::QuarantinePropertyName] = std::move(all);

        (*merged)[Format::AppVersionPropertyName] = _appVersionText;
        // Only a request so far: the caller marks the sidecar after the merged record could be
        // read.
        consumeFutureSidecar = !rollback;
        if (rollback)
            Log::Info(
                "[SaveProgress] Merged current-schema fields from future state into rolled-back '{}' for type "
                "'{}'. Future sidecar kept for upgrade-back.",
                key, type.Name());
        else
            Log::Info("[SaveProgress] Merged quarantined future state into '{}' for type '{}'.", key, type.Name());
        return merged;
    } catch (const std::exception& error) {
        Log::Error("[SaveProgress] Future-merge failed for '{}': {}. Future sidecar kept; using active as-is.", key,
                   error.what());
        return std::nullopt;
    }
}

std::optional<JsonValue> ProgressContainer::MergeSides(const std::string& fileKey, JsonValue active, JsonValue future,
                                                       const Type& type, bool rollback,
                                                       std::vector<QuarantineEntry>& kept) {
    bool hasActive = active.is_object();
    // Both sides are brought to the current form first, so that the search for unknown members and
    // the merger meet the same layout on each.
    if (hasActive) active = _migrations.ApplyMigrations(std::move(active), type);
    future = _migrations.ApplyMigrations(std::move(future), type);
    if (hasActive) active.erase(Format::QuarantinePropertyName);
    future.erase(Format::QuarantinePropertyName);

    auto keep = [&](std::vector<QuarantineEntry> entries) { kept.insert(kept.end(), entries.begin(), entries.end()); };
    if (hasActive) keep(_quarantineProcessor->ExtractUnknown(active, false));
    keep(_quarantineProcessor->ExtractUnknown(future, rollback));

    // By default each side is its own metadata. Files other than the main save use the main save's
    // roots when `Setup` received them, and each side without one falls back on its own.
    const JsonValue* futureMetadata = &future;
    const JsonValue* backupMetadata = hasActive ? &active : nullptr;
    if (fileKey != Format::MainSaveKey) {
        if (_futureMainMetadataRoot) futureMetadata = &*_futureMainMetadataRoot;
        if (_activeMainMetadataRoot) backupMetadata = &*_activeMainMetadataRoot;
    }
    JsonValue merged =
        _fileMerger->Merge(&future, hasActive ? &active : nullptr, &type, futureMetadata, backupMetadata);
    keep(_quarantineProcessor->ExtractUnknown(merged, rollback));
    return merged;
}

bool ProgressContainer::FutureIsAhead(const JsonValue& future, AppVersion& futureVersion) const {
    // When either version does not parse, nobody can tell, and the merge goes ahead.
    AppVersion current;
    auto stored = future.find(Format::AppVersionPropertyName);
    return stored != future.end() && stored->is_string() &&
           AppVersion::TryParse(stored->get_ref<const std::string&>(), futureVersion) &&
           AppVersion::TryParse(_appVersionText, current) && futureVersion > current;
}

// Parses the sidecar once for a whole file of sub-keys but merges none of them yet: a sub-key's
// type is known only when it is asked for, so `TryGetOwnValue` merges them one by one.
void ProgressContainer::PrepareSubKeyMerges(ProgressContainer& child) {
    JsonValue& image = child.Data();
    bool rollback = image.contains(Format::RollbackPendingPropertyName);
    // The marker is for this run only and must never be written with the file.
    image.erase(Format::RollbackPendingPropertyName);
    const std::string& key = child._id;
    if (!_localStorage->HasSidecar(key, Format::FutureFileSuffix)) return;
    std::optional<std::string> text = _localStorage->TryReadSidecar(key, Format::FutureFileSuffix);
    if (!text || text->empty()) return;
    try {
        JsonValue future = JsonSerializer::Parse(*text, key + Format::SaveFileExtension + Format::FutureFileSuffix);
        if (!future.is_object()) throw FormatException("the newer build's file is not an object");
        AppVersion futureVersion;
        if (!rollback && FutureIsAhead(future, futureVersion)) {
            Log::Info(
                "[SaveProgress] Skipping future-merge for '{}': future '{}' is still ahead of current '{}'. "
                "Waiting for full upgrade.",
                key, futureVersion.ToString(), _appVersionText);
            return;
        }
        if (auto quarantine = future.find(Format::QuarantinePropertyName);
            quarantine != future.end() && quarantine->is_array()) {
            std::vector<QuarantineEntry> entries = QuarantineEntry::ListFromJson(*quarantine);
            auto& pending = _pendingQuarantineByKey[key];
            pending.insert(pending.end(), entries.begin(), entries.end());
        }
        // `MergeSubKey` runs later, when the marker has left the image, so the child remembers it.
        child._rollback = rollback;
        child._futureSubKeysPending.clear();
        // Names with a leading `$` and values that are not objects are not taken as sub-keys to
        // merge.
        for (const auto& [name, value] : future.items())
            if (!name.starts_with('$') && value.is_object()) child._futureSubKeysPending.insert(name);
        child._futureRoot = std::move(future);
        // With nothing to merge, no later read would give the sidecar up, so it is done here.
        if (child._futureSubKeysPending.empty() && !rollback) {
            _futureSidecarsPendingDeletion.insert(key);
            _changeQueue.Enqueue(key);
        }
    } catch (const std::exception& error) {
        Log::Error("[SaveProgress] Future-merge failed for '{}': {}. Future sidecar kept; using active as-is.", key,
                   error.what());
    }
}

std::optional<JsonValue> ProgressContainer::MergeSubKey(const std::string& tail, const Type& type) {
    const std::string label = _id + "/" + tail;
    try {
        JsonValue& image = Data();
        JsonValue active = image.contains(tail) ? image[tail] : JsonValue();
        JsonValue future = (*_futureRoot)[tail];
        std::vector<QuarantineEntry> kept;
        // Runs on the parent because `Setup` gives the metadata roots to the root container, and
        // the file's key, not the sub-key's, decides which metadata applies.
        std::optional<JsonValue> merged =
            _parent->MergeSides(_id, std::move(active), std::move(future), type, _rollback, kept);
        if (!merged) return std::nullopt;
        if (!kept.empty()) {
            // Quarantine is kept per file, so the entries go to the parent under this container's
            // id, with the sub-key put in front of their paths.
            auto& pending = _parent->_pendingQuarantineByKey[_id];
            for (QuarantineEntry& entry : kept) {
                entry.ParentPath = PathInFile(tail, entry.ParentPath);
                pending.push_back(std::move(entry));
            }
        }
        Log::Info("[SaveProgress] Merged {} future state into '{}' for type '{}'.",
                  _rollback ? "current-schema fields from" : "quarantined", label, type.Name());
        return merged;
    } catch (const std::exception& error) {
        Log::Error("[SaveProgress] Future-merge failed for '{}': {}. Future sidecar kept; using active as-is.", label,
                   error.what());
        return std::nullopt;
    }
}

}  // namespace Velmora::SaveProgress
