#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "common/events/disposable_action.h"

namespace Velmora::Auth {

class IAuthProvider;

/// What a sign-in attempt answered.
struct AuthResult {
    bool Success = false;
    /// Null when no reason was given.
    std::optional<std::string> Error;
    /// Null when no provider was asked.
    IAuthProvider* Provider = nullptr;
};

/// One way of being somebody: the platform's game services, the local guest, or the last account while offline.
class IAuthProvider {
public:
    virtual ~IAuthProvider() = default;

    virtual std::string Id() const = 0;
    /// Empty when the provider has none.
    virtual std::string PlayerId() const = 0;
    virtual std::string PlayerName() const = 0;
    /// Answers once, perhaps later; a null callback is allowed.
    virtual void Authenticate(std::function<void(AuthResult)> callback) = 0;
    virtual void SignOut() = 0;
};

/// Whose progress the game is playing. The save folder is named after the current provider's `Id` and `PlayerId`.
class IAuthManager {
public:
    virtual ~IAuthManager() = default;

    /// Raised whenever the current provider changes.
    virtual Velmora::DisposableActions::DisposableAction<>& OnAuthProviderChanged() = 0;
    virtual IAuthProvider& GuestProvider() = 0;
    virtual IAuthProvider& OfflineProvider() = 0;
    /// Null until the first attempt has finished.
    virtual IAuthProvider* CurrentProvider() const = 0;
    virtual bool InProgress() const = 0;
    /// The current provider is the guest.
    virtual bool IsGuest() const = 0;
    /// The current provider is the offline stand-in for the account signed in last time.
    virtual bool IsOffline() const = 0;
    virtual void Authenticate() = 0;
    virtual void SignOut() = 0;
    virtual void DelAccount(const std::string& uuid, const std::string& appId,
                            const std::map<std::string, std::string>& firebaseData) = 0;
};

}  // namespace Velmora::Auth
