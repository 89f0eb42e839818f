#pragma once

#include "engine/async/task.h"
#include "engine/core/object.h"
#include "persistence/accounts/auth_interfaces.h"

enum class SignInStatus;

namespace Velmora::Auth {

/// The player's account with the platform's game services. One attempt runs at a time and ends after 10 seconds of
/// game time without an answer.
class GameServicesAuthProvider final : public Object, public IAuthProvider {
public:
    /// Names the provider in the saved sign-in record and in the save folder.
    static constexpr const char* ProviderId = "GameServices";
    static constexpr float TimeoutSeconds = 10;

    ~GameServicesAuthProvider() override;

    std::string Id() const override { return ProviderId; }
    std::string PlayerId() const override;
    std::string PlayerName() const override;
    /// A second call while an attempt runs is dropped without an answer.
    void Authenticate(std::function<void(AuthResult)> callback) override;
    void SignOut() override;

    bool InProgress() const { return _inProgress; }

private:
    void OnStatus(SignInStatus status, const std::optional<std::string>& error);
    /// Clears the attempt and stops listening.
    void EndAttempt();
    void Answer(bool success, std::optional<std::string> error);
    Task<> TimeOut(int attempt);

    bool _inProgress = false;
    std::function<void(AuthResult)> _pending;
    int _listener = 0;
    int _attempt = 0;
};

}  // namespace Velmora::Auth
