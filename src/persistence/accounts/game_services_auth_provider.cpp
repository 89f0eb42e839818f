/*
 * Turns the platform's sign-in events into one answer per accepted attempt. Authenticate stores
 * the callback, listens, starts the sign-in and arms a timer; whichever comes first, a final
 * status, an exception or the timer, calls EndAttempt and then Answer. That order matters: the
 * callback runs when the attempt is already closed, so it may start another.
 */
#include "persistence/accounts/game_services_auth_provider.h"

#include "engine/async/wait.h"
#include "engine/device/device.h"
#include "engine/device/game_services.h"

namespace Velmora::Auth {

GameServicesAuthProvider::~GameServicesAuthProvider() {
    if (_listener && Device::HasGameServices()) Device::GameServices().RemoveSignInListener(_listener);
}

std::string GameServicesAuthProvider::PlayerId() const {
    return Device::HasGameServices() ? Device::GameServices().LocalPlayerId() : std::string();
}

std::string GameServicesAuthProvider::PlayerName() const {
    return Device::HasGameServices() ? Device::GameServices().LocalPlayerName() : std::string();
}

void GameServicesAuthProvider::Authenticate(std::function<void(AuthResult)> callback) {
    if (_inProgress) return;
    if (!Device::HasGameServices() || !Device::GameServices().IsAvailable()) {
        if (callback)
            callback({.Success = false, .Error = "Game services is not available on this device", .Provider = this});
        return;
    }
    IGameServices& services = Device::GameServices();
    _inProgress = true;
    _pending = std::move(callback);
    // Listening starts before SignIn, so a status reported during that call is not missed.
    _listener = services.AddSignInListener(
        [this](SignInStatus status, const std::optional<std::string>& error) { OnStatus(status, error); });
    try {
        services.SignIn(true);
    } catch (const std::exception& error) {
        EndAttempt();
        Answer(false, std::string(error.what()));
        return;
    }
    (void)TimeOut(++_attempt);
}

void GameServicesAuthProvider::SignOut() {
    if (Device::HasGameServices()) Device::GameServices().SignOut();
}

void GameServicesAuthProvider::OnStatus(SignInStatus status, const std::optional<std::string>& error) {
    // SigningIn is only a progress report; the attempt stays open until a final status.
    if (status == SignInStatus::SigningIn) return;
    EndAttempt();
    if (status == SignInStatus::SignedIn)
        Answer(true, std::nullopt);
    else
        Answer(false, error);
}

void GameServicesAuthProvider::EndAttempt() {
    _inProgress = false;
    if (_listener && Device::HasGameServices()) Device::GameServices().RemoveSignInListener(_listener);
    _listener = 0;
}

void GameServicesAuthProvider::Answer(bool success, std::optional<std::string> error) {
    // The callback is taken out of the field before it is called, so a new attempt started inside
    // it can store its own without being overwritten.
    auto callback = std::exchange(_pending, nullptr);
    if (callback) callback({.Success = success, .Error = std::move(error), .Provider = this});
}

Task<> GameServicesAuthProvider::TimeOut(int attempt) {
    co_await Seconds(TimeoutSeconds);
    // The number tells a stale timer from the current one. If attempt 1 is answered after 3
    // seconds and attempt 2 starts at 4, the first timer wakes at 10, sees 1 against 2 and leaves;
    // attempt 2 keeps its full time until 14.
    if (!_inProgress || attempt != _attempt) co_return;
    EndAttempt();
    Answer(false, std::nullopt);
}

}  // namespace Velmora::Auth
