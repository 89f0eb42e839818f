#include "publisher-common/identity/application_identity.h"

#include <fmt/format.h>

#include "engine/async/wait.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "publisher-common/identity/platform_identity.h"
#include "publisher-common/identity/regular_identity.h"

namespace Corvane::Application::Identity {

namespace {

std::unique_ptr<IApplicationIdentity>& IdentitySlot() {
    static std::unique_ptr<IApplicationIdentity> identity = std::make_unique<PlatformIdentity>();
    return identity;
}

std::unique_ptr<IApplicationIdentity>& DefaultSlot() {
    static std::unique_ptr<IApplicationIdentity> identity = std::make_unique<RegularIdentity>();
    return identity;
}

Task<IdentityResult> Retrieve(Options options) {
    const int attempts = std::max(options.RetryAttempts, 1);
    const double start = Clock::Device().RealSeconds();
    for (int attempt = 1; attempt <= attempts; attempt++) {
        IdentityResult result = co_await ApplicationIdentity::Identity().RequestAsync(options.Token, options.Timeout);
        if (result->IsSuccess()) {
            ApplicationIdentity::Log(result->Result());
            ApplicationIdentity::Log(
                fmt::format("Time to retrieve identity: {}",
                            TimeSpan::FromSeconds(Clock::Device().RealSeconds() - start).ToString()));
            co_return result;
        }
        ApplicationIdentity::Log(fmt::format("({}) {}", attempt, result->Message().value_or("")));
        if (attempt < attempts) co_await RealSeconds(float(options.RetryInterval.TotalSeconds()), options.Token);
    }
    ApplicationIdentity::Log(fmt::format("Failed to request application identity after {} attempts. ", attempts) +
                             fmt::format("[{}] was requested as fallback", "RegularIdentity"));
    co_return co_await ApplicationIdentity::Default().RequestAsync(options.Token, options.Timeout);
}

}  // namespace

Task<IdentityResult> ApplicationIdentity::RequestAsync(Options options) {
    IdentityResult result = co_await Retrieve(std::move(options));
    Completed()(result);
    co_return result;
}

Event<IdentityResult>& ApplicationIdentity::Completed() {
    static Event<IdentityResult> completed;
    return completed;
}

IApplicationIdentity& ApplicationIdentity::Identity() {
    return *IdentitySlot();
}

IApplicationIdentity& ApplicationIdentity::Default() {
    return *DefaultSlot();
}

void ApplicationIdentity::SetIdentity(std::unique_ptr<IApplicationIdentity> identity) {
    IdentitySlot() = identity ? std::move(identity) : std::make_unique<PlatformIdentity>();
}

void ApplicationIdentity::SetDefault(std::unique_ptr<IApplicationIdentity> identity) {
    DefaultSlot() = identity ? std::move(identity) : std::make_unique<RegularIdentity>();
}

void ApplicationIdentity::PrintVersion() {
    Log(fmt::format("v.{}", Version));
}

void ApplicationIdentity::Log(std::string_view message) {
    ::Log::Info("[ApplicationIdentity]: {}", message);
}

}  // namespace Corvane::Application::Identity
