#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Where a sign-in stands, as the platform reports it.
enum class SignInStatus { SigningIn, SignedIn, SignedOut, Failed };

/// The platform's game services: the player's account and a small key-value storage in the cloud that follows it.
/// Answers come on the main thread in a later frame. Main thread only.
class IGameServices {
public:
    /// The status and, for a failure, the platform's description of it.
    using StatusListener = std::function<void(SignInStatus, const std::optional<std::string>& error)>;
    using SyncListener = std::function<void(bool success)>;

    virtual ~IGameServices() = default;

    /// Whether this device offers game services at all.
    virtual bool IsAvailable() const = 0;
    /// Returns a number that `RemoveSignInListener` takes.
    virtual int AddSignInListener(StatusListener listener) = 0;
    virtual void RemoveSignInListener(int listener) = 0;
    /// Starts a sign-in whose outcome reaches the listeners; throws when it cannot even start.
    virtual void SignIn(bool interactive) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    /// Empty unless signed in.
    virtual std::string LocalPlayerId() const = 0;
    virtual std::string LocalPlayerName() const = 0;

    /// Exchanges the device's copy of the cloud storage with the cloud; `onComplete` and every sync listener hear how
    /// it went.
    virtual void Synchronize(SyncListener onComplete) = 0;
    virtual int AddSyncListener(SyncListener listener) = 0;
    virtual void RemoveSyncListener(int listener) = 0;

    // The device's copy of the signed-in player's cloud storage; changes reach the cloud at the next synchronisation.
    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string_view text) = 0;
    virtual void Remove(std::string_view key) = 0;
    virtual std::vector<std::pair<std::string, std::string>> Snapshot() const = 0;
};
