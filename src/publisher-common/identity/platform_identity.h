#pragma once

#include "publisher-common/identity/application_identity.h"

namespace Corvane::Application::Identity {

/// Asks the device's plugin through a fresh `PluginIdentity` each time, and turns every error into a failed result.
/// A new request cancels the one before.
class PlatformIdentity final : public IApplicationIdentity {
public:
    Task<IdentityResult> RequestAsync(CancellationToken token, TimeSpan timeout) override;

private:
    CancellationTokenSource _current;
};

}  // namespace Corvane::Application::Identity
