#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/json/json_value.h"
#include "persistence/save/app_version.h"
#include "persistence/save/migration_json_converter.h"
#include "persistence/save/progress_change_queue.h"
#include "persistence/save/quarantine_entry.h"

class Container;
class Type;

namespace Velmora::SaveProgress {

class FileMerger;
class FileTypeRegistry;
class ILocalProgressStorage;
class IMigratorRegistry;
class IProgressSerializer;
class QuarantineProcessor;

/// One level of the save key tree. It holds the records that callers were given (or child containers for deeper
/// keys) next to their JSON image, which mirrors what is on disk: callers change records and mark keys dirty, and
/// staging turns the dirty records into the image. In the root container every image member is a whole file; a child
/// container's image is a member of its parent's image. Keys are relative to the container they are given to.
class ProgressContainer : public Object {
public:
    static constexpr const char* MainContainerId = "Main";

    /// Called for every middle container of a key on the way to its tail.
    using MiddleAction = void (*)(ProgressContainer& container, const std::string& part);
    /// Marks `part` dirty in `container`: what the writing operations do on the way down.
    static void SetDirtyDelegate(ProgressContainer& container, const std::string& part);

    void Inject(Injector& inject) override;

    /// The root: it owns the image.
    void Setup(std::string id, JsonValue data);
    /// The root of the save, with the "Saves" records of the files in use and of the newer build's files.
    void Setup(std::string id, JsonValue data, std::optional<JsonValue> activeMainMetadataRoot,
               std::optional<JsonValue> futureMainMetadataRoot);
    /// Told the top-level key of a record that cannot be read as its class; the key then reads as absent.
    void SetUnreadableHandler(std::function<void(const std::string& topLevelKey)> handler) {
        _onUnreadable = std::move(handler);
    }

    const std::string& Id() const { return _id; }
    /// The image: changes to a child's image show in its parent's.
    JsonValue& Data();
    ProgressChangeQueue& ChangeQueue() { return _changeQueue; }
    bool IsRoot() const { return _parent == nullptr; }

    /// Whether the image has the key; a record that was made but not staged yet does not count.
    bool HasKey(const ProgressKey& key);
    /// The live record, read from the image as `type` on first use (a newer build's content merged in first).
    bool TryGetValue(const ProgressKey& key, const Type& type, std::shared_ptr<Object>& result);
    std::shared_ptr<Object> GetOrCreateValue(const ProgressKey& key, const Type& type,
                                             const std::function<std::shared_ptr<Object>()>& factory);
    void SetValue(const ProgressKey& key, std::shared_ptr<Object> value);
    /// Ignored for a key without a live value.
    void SetDirty(const ProgressKey& key);
    void Remove(const ProgressKey& key);
    void RemoveAll();
    /// The keys of the live values, in the order they became live.
    std::vector<std::string> Keys() const { return _order; }

    void StageChanges();
    void StageAll();

    bool ConsumeFutureSidecarDeletion(const std::string& key);
    bool TryConsumePendingQuarantine(const std::string& key, std::vector<QuarantineEntry>& list);

private:
    ProgressContainer& Root();
    ProgressContainer& GetTargetContainer(const ProgressKey& key, std::string& tail, MiddleAction forEachMiddle);
    ProgressContainer& GetOrCreateChildContainer(const std::string& id);
    bool TryGetOwnValue(const std::string& tail, const Type& type, std::shared_ptr<Object>& result);
    void PutLive(const std::string& key, std::shared_ptr<Object> value);
    void DropLive(const std::string& key);

    void Stage(const std::string& key, const std::shared_ptr<Object>& value);
    void StageContainerRoot(const std::string& key, ProgressContainer& child);

    /// The merge of a whole file with its future sidecar at its first read.
    std::optional<JsonValue> TryMergeWithFuture(const std::string& key, JsonValue& active, const Type& type,
                                                bool& consumeFutureSidecar);
    /// The merge itself, for a whole file or one sub-key of a file: both sides migrated, values of unknown class cut
    /// out and kept in `kept`.
    std::optional<JsonValue> MergeSides(const std::string& fileKey, JsonValue active, JsonValue future,
                                        const Type& type, bool rollback, std::vector<QuarantineEntry>& kept);
    /// A file of sub-keys takes its newer build's content one sub-key at a time, as each is first read.
    void PrepareSubKeyMerges(ProgressContainer& child);
    bool FutureIsAhead(const JsonValue& future, AppVersion& futureVersion) const;
    std::optional<JsonValue> MergeSubKey(const std::string& tail, const Type& type);
    void TrackPendingQuarantine(const std::string& key, JsonValue& root);
    void ReportUnreadable(const std::string& tail, const std::exception& error);

    // Services.
    IProgressSerializer* _serializer = nullptr;
    IMigratorRegistry* _migratorRegistry = nullptr;
    FileTypeRegistry* _fileTypeRegistry = nullptr;
    FileMerger* _fileMerger = nullptr;
    QuarantineProcessor* _quarantineProcessor = nullptr;
    ILocalProgressStorage* _localStorage = nullptr;
    Container* _instantiator = nullptr;
    MigrationJsonConverter _migrations;

    std::string _id;
    ProgressContainer* _parent = nullptr;
    JsonValue _ownData = JsonValue::object();
    ProgressChangeQueue _changeQueue;
    std::unordered_map<std::string, std::shared_ptr<Object>> _data;
    std::vector<std::string> _order;
    std::set<std::string> _futureSidecarsPendingDeletion;
    std::map<std::string, std::vector<QuarantineEntry>> _pendingQuarantineByKey;
    std::optional<JsonValue> _activeMainMetadataRoot;
    std::optional<JsonValue> _futureMainMetadataRoot;
    std::function<void(const std::string&)> _onUnreadable;
    std::string _appVersionText;
    AppVersion _appVersion;

    // A file of sub-keys whose newer build's content is still to be merged.
    std::optional<JsonValue> _futureRoot;
    bool _rollback = false;
    std::set<std::string> _futureSubKeysPending;
};

}  // namespace Velmora::SaveProgress
