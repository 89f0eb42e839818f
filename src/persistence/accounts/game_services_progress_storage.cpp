/*
 * Gathers changes by key and sends them to the platform in batches. SetValue and Remove only
 * record a change; Push, called directly or from OnLateUpdate, writes the queue out and starts a
 * synchronisation, whose answer arrives through SyncAnswer in OnSyncCompleted. The flag
 * _syncInProgress keeps synchronisations apart, and _syncRequested makes a later frame run
 * another.
 */
#include "persistence/accounts/game_services_progress_storage.h"

#include "engine/async/wait.h"
#include "engine/core/frame_time.h"
#include "engine/device/device.h"
#include "engine/device/game_services.h"
#include "engine/inject/injector.h"
#include "framework/update/updatable_extensions.h"
#include "persistence/accounts/auth_interfaces.h"
#include "persistence/accounts/game_services_auth_provider.h"
#include "services/app/internet_connection_manager.h"

namespace Velmora::CloudSaveProgress {

using Dunmarrow::TimeManagement::UpdatableExtensions::DisableLateUpdates;
using Dunmarrow::TimeManagement::UpdatableExtensions::EnableLateUpdates;

GameServicesProgressStorage::GameServicesProgressStorage() : _alive(std::make_shared<int>(0)) {}

GameServicesProgressStorage::~GameServicesProgressStorage() {
    DisableLateUpdates(*this);
}

void GameServicesProgressStorage::Inject(Injector& inject) {
    inject(_authManager, _connection);
}

bool GameServicesProgressStorage::IsActive() const {
    return Device::HasGameServices() &&
           dynamic_cast<Velmora::Auth::GameServicesAuthProvider*>(_authManager->CurrentProvider()) != nullptr;
}

std::vector<std::pair<std::string, std::string>> GameServicesProgressStorage::Enumerate() const {
    if (!Device::HasGameServices()) return {};
    return Device::GameServices().Snapshot();
}

bool GameServicesProgressStorage::TryGetValue(const std::string& key, std::string& text) const {
    if (!Device::HasGameServices() || !Device::GameServices().HasKey(key)) return false;
    auto value = Device::GameServices().GetString(key);
    if (!value) return false;
    text = std::move(*value);
    return true;
}

void GameServicesProgressStorage::SetValue(const std::string& key, std::string text) {
    _pendingValues[key] = std::move(text);
    _changeQueue.Enqueue(key);
}

void GameServicesProgressStorage::Remove(const std::string& key) {
    // Erasing the text is what marks the key as removed: Push deletes a queued key that has no
    // pending text. Left in place, the old text would be sent again.
    _pendingValues.erase(key);
    _changeQueue.Enqueue(key);
}

Task<> GameServicesProgressStorage::Push() {
    // Inactive, the changes wait for the account to be back.
    if (!IsActive()) co_return;
    // A push during a synchronisation waits for it: it ends only once what it was given has reached the cloud.
    if (_syncInProgress) {
        _syncRequested = true;
        co_await WaitWhile([this] { return _syncInProgress; });
        // Checked again because the account may have changed during the wait.
        if (!IsActive()) co_return;
    }
    IGameServices& services = Device::GameServices();
    for (const auto& key : _changeQueue.Enumerate()) {
        auto value = _pendingValues.find(key.Value());
        if (value != _pendingValues.end())
            services.SetString(key.Value(), value->second);
        else
            services.Remove(key.Value());
    }
    _changeQueue.Clear();
    _syncRequested = false;
    // Raised before the call, since an answer given inside Synchronize would otherwise clear the
    // flag first and leave it set for good.
    _syncInProgress = true;
    services.Synchronize(SyncAnswer());
    co_await WaitWhile([this] { return _syncInProgress; });
}

Task<> GameServicesProgressStorage::Initialize() {
    if (IsActive() && _connection->IsConnected()) {
        IGameServices& services = Device::GameServices();
        _syncInProgress = true;
        // The listener hears synchronisations for as long as start-up waits, next to the direct
        // answer to the call below; either one ends the wait.
        const int listener = services.AddSyncListener(SyncAnswer());
        services.Synchronize(SyncAnswer());
        const double deadline = FrameTime::Now() + StartupSyncSeconds;
        co_await WaitUntil([this, deadline] { return !_syncInProgress || FrameTime::Now() >= deadline; });
        if (Device::HasGameServices()) Device::GameServices().RemoveSyncListener(listener);
        // After a timeout the flag must be dropped by hand, or every later Push would wait on it.
        // HasSynchronized stays false until a success arrives, even a late one.
        _syncInProgress = false;
    }
    // Late updates begin only now, so no frame pushes during the start-up synchronisation. They
    // are enabled for an inactive storage too, as the account may become active later.
    EnableLateUpdates(*this);
}

void GameServicesProgressStorage::OnLateUpdate() {
    if (_syncInProgress) return;
    if (!_changeQueue.IsEmpty() || _syncRequested) (void)Push();
}

void GameServicesProgressStorage::OnSyncCompleted(bool success) {
    _syncInProgress = false;
    if (success)
        _synchronized = true;
    else
        _syncRequested = true;
}

std::function<void(bool)> GameServicesProgressStorage::SyncAnswer() {
    // The platform may keep this function longer than the storage lives. The weak pointer expires
    // with _alive, and the answer is then dropped before the storage is touched.
    return [this, alive = std::weak_ptr(_alive)](bool success) {
        if (alive.lock()) OnSyncCompleted(success);
    };
}

}  // namespace Velmora::CloudSaveProgress
