#pragma once

#include "publisher-common/identity/application_identity.h"

namespace Corvane::Application::Identity {

/// The fallback: a random id made on the first run and kept in the preference store, so that it stays the same
/// for this installation. Always succeeds, at once.
class RegularIdentity final : public IApplicationIdentity {
public:
    static constexpr const char* PreferenceKey = "Corvane.DeviceUniqueIdentifier";

    Task<IdentityResult> RequestAsync(CancellationToken token, TimeSpan timeout) override;

    static std::string DeviceUniqueIdentifier();
};

}  // namespace Corvane::Application::Identity
