#pragma once

#include <string>
#include <string_view>

/// What may not reach the log or the outbox: the values of fields named like keys, tokens and passwords.
namespace Secrets {

/// "apiKey", "sdk_key", "token", "refreshToken", "password", "secret", "Authorization", "signature" and the like;
/// not "keys" or "monkey_count". Case and separators are ignored.
bool IsSecretName(std::string_view name);

/// The address with the values of secret query fields, and any user name and password, replaced by "***".
std::string RedactUrl(std::string_view url);

}  // namespace Secrets
