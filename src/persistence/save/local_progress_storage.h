#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "framework/update/updatable.h"
#include "persistence/save/progress_change_queue.h"
#include "persistence/save/progress_storage.h"

class IFileSystem;
class WorkerThread;
template <class T>
class Task;

namespace Velmora::Configs {
class IConfigProvider;
}
namespace Velmora::Auth {
class IAuthManager;
}
namespace Game {
class ILegacySaveLoader;
}

namespace Velmora::SaveProgress {

class ProgressConfig;

/// The device's copy of the save: every file of the signed-in account's folder held as text by key, read once at
/// start-up and written back a few files after each frame.
///
/// A file is replaced as one step, so a kill or a full disk leaves its old content or its new. A write the disk
/// refuses is logged once and tried again at the next change or `Push()`; meanwhile the key's own file is not
/// replaced while its backup or newer-version copy waits to be written. The old single-folder save is imported once,
/// over the account's files, and deleted only after every imported file is on the disk.
///
/// Syncing a file to the disk can take longer than a frame, so the files of a frame are written on a thread of their
/// own while the frame is drawn, and the frame's end waits for them: after each frame the disk holds what it wrote.
class LocalProgressStorage final : public Object,
                                   public ILocalProgressStorage,
                                   public IInitializableAsync,
                                   public Dunmarrow::TimeManagement::ILateUpdatable {
public:
    LocalProgressStorage();
    ~LocalProgressStorage() override;
    void Inject(Injector& inject) override;

    void CopyActiveToSidecar(const std::string& key, const std::string& suffix) override;
    std::optional<std::string> TryReadSidecar(const std::string& key, const std::string& suffix) const override;
    void DeleteSidecar(const std::string& key, const std::string& suffix) override;
    bool HasSidecar(const std::string& key, const std::string& suffix) const override;

    bool IsActive() const override { return true; }
    std::vector<std::pair<std::string, std::string>> Enumerate() const override;
    bool TryGetValue(const std::string& key, std::string& text) const override;
    /// A key that could name a file outside the save folder is refused and logged.
    void SetValue(const std::string& key, std::string text) override;
    void Remove(const std::string& key) override;
    /// Writes every pending key now.
    Task<> Push() override;

    /// Reads the account's folder, imports the old save folder when there is one, then writes after every frame.
    Task<> Initialize() override;
    /// Writes at most `BatchSize` files, and at most half of those pending.
    void OnLateUpdate() override;

    /// Whether every change so far has reached the disk.
    bool IsWritten() const { return _changeQueue.IsEmpty() && _failedQueue.IsEmpty() && _writing.empty(); }
    /// The file of a key, in the current account's folder.
    std::filesystem::path GetDiskPathForKey(const std::string& key) const;
    /// The current account's folder.
    std::filesystem::path SaveFolder() const;

private:
    /// One file to write or delete, and how that went.
    struct Write {
        std::string key;
        std::filesystem::path path;
        /// None deletes the file.
        std::optional<std::string> text;
        /// Writes of this batch that must reach the disk first: the key's backup and newer-version copies.
        std::vector<int> copies;
        bool failed = false;
        std::string error;
    };

    void Pull();
    void ImportLegacyFolder();
    /// Takes the key out of the queue into the batch to write, after its copies that wait. The key is a copy: the
    /// queue it comes from changes. Returns its place in the batch.
    int Plan(std::string key);
    /// Runs on the writing thread, or on this one; touches nothing but the batch and the disk.
    static void RunWrites(IFileSystem& files, std::vector<Write>& writes);
    /// Waits for the batch and settles each key: written, or waiting for a retry.
    void FinishWrites();
    /// Settles the batch once the frame is drawn, unless the storage is gone by then (its end settled it).
    static Task<void> FinishAtEndOfFrame(Ref<LocalProgressStorage> storage);
    /// Writes every planned file now, on this thread.
    void WriteNow();
    void OnWritten(const std::string& key);
    void OnFailed(const std::string& key, std::string_view reason);
    /// Puts the keys whose write failed back in the queue.
    void Retry();
    void DeleteLegacyFolderOnceWritten();

    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    Velmora::Auth::IAuthManager* _authManager = nullptr;
    Game::ILegacySaveLoader* _legacySaveLoader = nullptr;
    const ProgressConfig* _config = nullptr;
    std::map<std::string, std::string> _data;
    ProgressChangeQueue _changeQueue;
    /// Keys the disk refused, in the order they failed.
    ProgressChangeQueue _failedQueue;
    /// Keys the disk refuses now; only the first refusal of a spell is logged.
    std::unordered_set<std::string> _failing;
    /// Imported keys not yet on the disk; the old folder goes once there are none.
    std::set<std::string> _legacyKeys;
    bool _legacyFolderPending = false;
    /// The batch being written; only the writing thread touches it until `FinishWrites`.
    std::vector<Write> _writing;
    std::unique_ptr<WorkerThread> _writer;
};

}  // namespace Velmora::SaveProgress
