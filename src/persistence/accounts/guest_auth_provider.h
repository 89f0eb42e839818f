/*
 * Answers every sign-in with success before Authenticate returns, with no platform call and no
 * state to keep. The one constant serves as id, player id and name, and a null callback is simply
 * skipped.
 */
#pragma once

#include "engine/core/object.h"
#include "persistence/accounts/auth_interfaces.h"

namespace Velmora::Auth {

/// The player without an account, whose progress stays on the device.
class GuestAuthProvider final : public Object, public IAuthProvider {
public:
    static constexpr const char* GuestId = "Guest";

    std::string Id() const override { return GuestId; }
    std::string PlayerId() const override { return GuestId; }
    std::string PlayerName() const override { return GuestId; }
    void Authenticate(std::function<void(AuthResult)> callback) override {
        if (callback) callback({.Success = true, .Error = std::nullopt, .Provider = this});
    }
    void SignOut() override {}
};

}  // namespace Velmora::Auth
