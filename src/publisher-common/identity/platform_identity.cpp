#include "publisher-common/identity/platform_identity.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "publisher-common/identity/plugin_identity.h"

namespace Corvane::Application::Identity {

using Common::Async::Operations::OperationResult;

Task<IdentityResult> PlatformIdentity::RequestAsync(CancellationToken token, TimeSpan timeout) {
    _current.Cancel();
    _current = CancellationTokenSource();
    CancellationTokenSource linked = _current;
    const int ticket = token.Register([linked] { linked.Cancel(); });
    std::optional<std::string> failure;
    IdentityResult result;
    try {
        auto identity = std::make_shared<PluginIdentity>();
        result = co_await identity->RequestAsync(linked.Token(), timeout);
    } catch (const OperationCanceledException&) {
        failure = "OperationCanceledException";
    } catch (...) {
        failure = fmt::format("Unexpected exception: {}", MessageOf(std::current_exception()));
    }
    token.Unregister(ticket);
    if (failure) co_return std::make_shared<const OperationResult<std::string>>(std::string(), false, failure);
    co_return result;
}

}  // namespace Corvane::Application::Identity
