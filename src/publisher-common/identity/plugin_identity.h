#pragma once

#include <memory>
#include <string_view>

#include "publisher-common/identity/application_identity.h"

class IAppIdProvider;

namespace Corvane::Application::Identity {

/// One request to the device's identity plugin, bounded by a time limit. It throws for the plugin's errors, a
/// refused identity and the time limit; `PlatformIdentity` makes results of them.
class PluginIdentity final : public IApplicationIdentity {
public:
    /// Looks for the application and the plugin now; either may be missing.
    PluginIdentity();

    Task<IdentityResult> RequestAsync(CancellationToken token, TimeSpan timeout) override;

    /// Not blank, and not only dashes and zeros: an all-zero id is what a device gives when it has none.
    static bool IsValid(std::string_view identity);

private:
    bool _hasApplication = false;
    IAppIdProvider* _provider = nullptr;
    bool _running = false;
};

}  // namespace Corvane::Application::Identity
