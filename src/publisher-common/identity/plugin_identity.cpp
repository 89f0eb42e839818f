#include "publisher-common/identity/plugin_identity.h"

#include <fmt/format.h>

#include <array>

#include "engine/async/task_completion_source.h"
#include "engine/device/device.h"
#include "platform/identity/app_id_provider.h"
#include "publisher-common/async/tasks.h"

namespace Corvane::Application::Identity {

using Common::Async::Operations::OperationResult;

namespace {

IdentityResult Failed(std::string message) {
    return std::make_shared<const OperationResult<std::string>>(std::string(), false, std::move(message));
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n\v\f") == text.npos;
}

}  // namespace

PluginIdentity::PluginIdentity() : _hasApplication(Device::HasApplication()), _provider(AppIdProvider::Current()) {}

bool PluginIdentity::IsValid(std::string_view identity) {
    if (IsBlank(identity)) return false;
    // Hyphen-minus, the Unicode dashes U+2010..U+2015 (three bytes each in UTF-8) and the digit 0.
    std::string rest;
    for (std::size_t i = 0; i < identity.size();) {
        const auto byte = static_cast<unsigned char>(identity[i]);
        if (byte == '-' || byte == '0') {
            i++;
        } else if (byte == 0xE2 && i + 2 < identity.size() && static_cast<unsigned char>(identity[i + 1]) == 0x80 &&
                   static_cast<unsigned char>(identity[i + 2]) >= 0x90 &&
                   static_cast<unsigned char>(identity[i + 2]) <= 0x95) {
            i += 3;
        } else {
            rest += identity[i++];
        }
    }
    return !IsBlank(rest);
}

Task<IdentityResult> PluginIdentity::RequestAsync(CancellationToken token, TimeSpan timeout) {
    if (!_hasApplication || !_provider)
        co_return Failed(fmt::format("Failed to initialize [{}] - [{}]: [{}], [{}]: [{}]]", "PluginIdentity",
                                     "_application", _hasApplication ? "Application" : "", "_provider",
                                     _provider ? "AppIdProvider" : ""));
    if (_running) co_return Failed("[RequestAsync] is already running");

    CancellationTokenSource linked;
    const int ticket = token.Register([linked] { linked.Cancel(); });
    if (timeout != Common::Async::Tasks::Infinite) linked.CancelAfter(float(timeout.TotalSeconds()));
    struct Cleanup {
        CancellationToken token;
        int ticket;
        bool& running;
        ~Cleanup() {
            token.Unregister(ticket);
            running = false;
        }
    } cleanup{token, ticket, _running};
    _running = true;

    TaskCompletionSource<std::string> answer;
    _provider->GetAppId(
        [answer](std::string identity) {
            if (IsValid(identity))
                answer.TrySetResult(std::move(identity));
            else
                answer.TrySetException(std::make_exception_ptr(
                    InvalidOperationException(fmt::format("Invalid identity [{}] received", identity))));
        },
        [answer](const std::string& error) {
            answer.TrySetException(
                std::make_exception_ptr(InvalidOperationException(IsBlank(error) ? "Unknown error" : error)));
        });
    std::string identity = co_await Common::Async::Tasks::WithCancellation(answer.GetTask(), linked.Token());
    if (!IsValid(identity)) co_return Failed(fmt::format("[{}] is invalid", identity));
    co_return std::make_shared<const OperationResult<std::string>>(identity, true, std::string());
}

}  // namespace Corvane::Application::Identity
