#pragma once

#include <map>
#include <memory>
#include <string>

#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "framework/update/updatable.h"
#include "persistence/save/progress_change_queue.h"
#include "persistence/save/progress_storage.h"

class IInternetConnectionManager;

namespace Velmora::Auth {
class IAuthManager;
}

namespace Velmora::CloudSaveProgress {

/// Mirrors every save text into the platform's cloud key-value storage while the player is signed in with the game
/// services: changes are gathered and sent after the frame, then synchronised, one synchronisation at a time.
class GameServicesProgressStorage final : public Object,
                                          public Velmora::SaveProgress::IExternalProgressStorage,
                                          public IInitializableAsync,
                                          public Dunmarrow::TimeManagement::ILateUpdatable {
public:
    /// How long start-up waits for the first synchronisation, in seconds of game time.
    static constexpr float StartupSyncSeconds = 10;

    GameServicesProgressStorage();
    ~GameServicesProgressStorage() override;
    void Inject(Injector& inject) override;

    /// Only while the current provider is the game-services account itself, not the offline stand-in for it.
    bool IsActive() const override;
    /// What the platform holds now; changes not yet pushed are not in it.
    std::vector<std::pair<std::string, std::string>> Enumerate() const override;
    bool TryGetValue(const std::string& key, std::string& text) const override;
    void SetValue(const std::string& key, std::string text) override;
    void Remove(const std::string& key) override;
    /// Sends the gathered changes and synchronises; while a synchronisation runs, only notes that another is owed.
    Task<> Push() override;

    /// Synchronises once when active and connected, for at most `StartupSyncSeconds`.
    Task<> Initialize() override;
    void OnLateUpdate() override;

    /// Whether a synchronisation has succeeded in this run. Until one has, an empty storage says nothing about the
    /// cloud: the player's progress may well be there.
    bool HasSynchronized() const { return _synchronized; }
    bool SyncInProgress() const { return _syncInProgress; }
    bool SyncRequested() const { return _syncRequested; }
    std::size_t PendingCount() const { return _changeQueue.GetCount(); }

private:
    void OnSyncCompleted(bool success);
    /// Calls `OnSyncCompleted` unless this storage is gone by the time the platform answers.
    std::function<void(bool)> SyncAnswer();

    Velmora::Auth::IAuthManager* _authManager = nullptr;
    IInternetConnectionManager* _connection = nullptr;
    bool _syncRequested = false;
    bool _syncInProgress = false;
    bool _synchronized = false;
    std::map<std::string, std::string> _pendingValues;
    Velmora::SaveProgress::ProgressChangeQueue _changeQueue;
    std::shared_ptr<int> _alive;
};

}  // namespace Velmora::CloudSaveProgress
