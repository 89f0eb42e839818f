#pragma once

#include <string>
#include <vector>

#include "engine/device/application.h"
#include "engine/reflect/describe.h"
#include "services/configs/config.h"

namespace Velmora::Auth {

/// Where sign-in is offered, and where the request to delete an account's data goes. The address and the token are
/// deployment settings that ship empty; the token never reaches the log.
class AuthManagerConfig final : public Velmora::Configs::TypedConfig {
public:
    /// The deletion endpoint, an https address.
    std::string RemoveDataUrl;
    /// The whole value of the request's "Authorization" header: "Bearer " and the access token.
    std::string BearerToken;
    /// The platforms on which an account sign-in is tried; elsewhere the player is always the guest.
    std::vector<RuntimePlatform> Platforms;

    BOOST_DESCRIBE_CLASS(AuthManagerConfig, (Velmora::Configs::TypedConfig), (RemoveDataUrl, BearerToken, Platforms),
                         (), ())
};

}  // namespace Velmora::Auth
