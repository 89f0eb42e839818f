#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/device/game_services.h"
#include "engine/device/platform_settings.h"

/// The platform's game services on this machine, answering as `platform.json`'s `gameServices` says. Each player's
/// cloud storage is one file in `cloudDir`, so two data folders that name one `cloudDir` are one player's two devices.
/// The device's copy lives in memory: it starts empty and fills at the first synchronisation.
///
/// A synchronisation never replaces the cloud's set by one whose "Saves" record has a lower "Revision": the device's
/// copy then takes the cloud's set instead, so a device that could not reach the cloud at start-up cannot overwrite
/// progress made elsewhere.
class FolderGameServices final : public Object, public IGameServices {
public:
    explicit FolderGameServices(GameServicesSettings settings);
    ~FolderGameServices() override;

    bool IsAvailable() const override;
    int AddSignInListener(StatusListener listener) override;
    void RemoveSignInListener(int listener) override;
    void SignIn(bool interactive) override;
    void SignOut() override;
    bool IsSignedIn() const override;
    std::string LocalPlayerId() const override;
    std::string LocalPlayerName() const override;

    void Synchronize(SyncListener onComplete) override;
    int AddSyncListener(SyncListener listener) override;
    void RemoveSyncListener(int listener) override;

    bool HasKey(std::string_view key) const override;
    std::optional<std::string> GetString(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view text) override;
    void Remove(std::string_view key) override;
    std::vector<std::pair<std::string, std::string>> Snapshot() const override;

    /// The file that holds the player's cloud storage.
    std::filesystem::path CloudFile() const;

private:
    struct State;
    // Answers are posted to a later frame and hold the state weakly, so that they do nothing once the device is gone.
    std::shared_ptr<State> _state;
};
