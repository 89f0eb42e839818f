#pragma once

#include <memory>
#include <string>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "publisher-common/async/operation_result.h"

namespace Corvane::Application::Identity {

using IdentityResult = Common::Async::Operations::ResultOf<std::string>;

/// One way of learning the installation's identity. Ordinary failures are failed results, not errors.
class IApplicationIdentity {
public:
    virtual ~IApplicationIdentity() = default;
    virtual Task<IdentityResult> RequestAsync(CancellationToken token, TimeSpan timeout) = 0;
};

/// How hard `ApplicationIdentity` tries the plugin before it falls back to the device id.
struct Options {
    TimeSpan Timeout = TimeSpan::FromMilliseconds(500);
    CancellationToken Token;
    TimeSpan RetryInterval = TimeSpan::FromMilliseconds(100);
    int RetryAttempts = 3;
};

/// The one text that identifies this installation to ads, analytics and crash reports: the plugin's app-set id, or
/// the stored device id when the plugin fails or is too slow. Every line it logs starts "[ApplicationIdentity]: ".
class ApplicationIdentity {
public:
    static constexpr const char* Version = "3.0.0";

    /// Asks the plugin a few times, then the fallback, which always answers.
    static Task<IdentityResult> RequestAsync(Options options = {});
    /// Raised once by each request, with what it answers.
    static Event<IdentityResult>& Completed();

    /// The plugin's side, and the fallback; replaceable for tests.
    static IApplicationIdentity& Identity();
    static IApplicationIdentity& Default();
    static void SetIdentity(std::unique_ptr<IApplicationIdentity> identity);
    static void SetDefault(std::unique_ptr<IApplicationIdentity> identity);

    static void PrintVersion();
    static void Log(std::string_view message);
};

}  // namespace Corvane::Application::Identity
