#pragma once

#include "engine/core/object.h"
#include "persistence/accounts/auth_interfaces.h"

namespace Velmora::Auth {

/// Stands in, while the device cannot sign in, for the account signed in last time: it carries that account's id and
/// player id, so its progress stays in that account's folder.
class OfflineAuthProvider final : public Object, public IAuthProvider {
public:
    std::string Id() const override { return _id; }
    std::string PlayerId() const override { return _playerId; }
    std::string PlayerName() const override { return _playerName; }
    void Authenticate(std::function<void(AuthResult)> callback) override {
        if (callback) callback({.Success = true, .Error = std::nullopt, .Provider = this});
    }
    void SignOut() override {}

    void SetId(std::string id) { _id = std::move(id); }
    void SetPlayerId(std::string playerId) { _playerId = std::move(playerId); }
    void SetPlayerName(std::string playerName) { _playerName = std::move(playerName); }

private:
    std::string _id = "Offline";
    std::string _playerId;
    std::string _playerName;
};

}  // namespace Velmora::Auth
