/*
 * Connects the crash-reporter interface to the SDK and holds back early log lines and exceptions
 * until the SDK can take them. Initialize asks for the dependency check and waits for its answer;
 * OnDependencies then tags the session, marks the reporter ready and replays what was held. After
 * that, CanSend decides for each call whether it goes straight to the SDK. The typed SetKey forms
 * all end in the text form, which holds the only checks.
 */
#include "monetization/crash/firebase_crashlytics_reporter.h"

#include <fmt/format.h>

#include "engine/async/task_completion_source.h"
#include "engine/core/demangle.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/inject/injector.h"
#include "platform/crash/crash_report_sdk.h"
#include "services/app/application_identity_manager.h"

namespace Analytics {

namespace {

bool InEditor() {
    return Device::HasApplication() && Device::Application().IsEditor();
}

}  // namespace

void FirebaseCrashlyticsReporter::Inject(Injector& inject) {
    Object::Inject(inject);
    inject.Optional(_applicationIdentityManager);
}

Task<> FirebaseCrashlyticsReporter::Initialize() {
    if (InEditor()) co_return;
    ICrashReportSdk* sdk = CrashReportSdk::Current();
    if (!sdk) {
        ::Log::Warning("[FirebaseCrashlyticsReporter] This device has no crash-report SDK.");
        co_return;
    }
    TaskCompletionSource<> handled;
    // The callback holds a Ref and not a bare pointer, because the answer may come after this
    // object is gone. The result is set on every path through it, so Initialize also ends when the
    // dependencies are unavailable.
    sdk->CheckAndFixDependencies(
        [self = Ref<FirebaseCrashlyticsReporter>(this), handled](CrashReportDependencies status) {
            // The SDK is asked again for itself: the answer may come after it was replaced.
            if (FirebaseCrashlyticsReporter* reporter = self.Get(); reporter && CrashReportSdk::Current())
                reporter->OnDependencies(*CrashReportSdk::Current(), int(status));
            handled.TrySetResult();
        });
    co_await handled.GetTask();
}

void FirebaseCrashlyticsReporter::OnDependencies(ICrashReportSdk& sdk, int status) {
    // The status travels as an int, which keeps the SDK's enum out of the header; here it is
    // turned back.
    const auto dependencies = CrashReportDependencies(status);
    if (dependencies != CrashReportDependencies::Available) {
        ::Log::Error("[FirebaseCrashlyticsReporter] Could not resolve Firebase dependencies: {}", NameOf(dependencies));
        return;
    }
    sdk.SetCollectionEnabled(true);
    // The id may be absent or empty at this point. The tag is then skipped, and SetUserId can
    // still supply it later.
    if (_applicationIdentityManager && _applicationIdentityManager->CUID() &&
        !_applicationIdentityManager->CUID()->empty())
        sdk.SetUserId(*_applicationIdentityManager->CUID());
    if (Device::HasApplication()) {
        sdk.SetCustomKey("app_version", Device::Application().Version());
        sdk.SetCustomKey("build", Device::Application().BuildId());
    }
    sdk.Log("crashlytics_initialized");
    // Set before the replay, so a Log call made meanwhile goes to the SDK and does not grow the
    // list being walked.
    _isInitialized = true;
    // Lines go out before exceptions, so order is kept within each list but not between them: line
    // a, error e, line b are sent as a, b, e.
    for (const std::string& line : _pendingLogs) sdk.Log(line);
    for (const std::exception_ptr& exception : _pendingExceptions) Record(sdk, exception);
    _pendingLogs.clear();
    _pendingExceptions.clear();
    ::Log::Info("[FirebaseCrashlyticsReporter] Initialized");
}

bool FirebaseCrashlyticsReporter::CanSend() const {
    return _isInitialized && !InEditor() && CrashReportSdk::Current();
}

void FirebaseCrashlyticsReporter::SetUserId(const std::string& userId) {
    if (CanSend() && !userId.empty()) CrashReportSdk::Current()->SetUserId(userId);
}

void FirebaseCrashlyticsReporter::SetKey(const std::string& key, const std::string& value) {
    if (CanSend() && !key.empty()) CrashReportSdk::Current()->SetCustomKey(key, value);
}

// Numbers are sent as text, so 7 arrives as "7".
void FirebaseCrashlyticsReporter::SetKey(const std::string& key, int value) {
    SetKey(key, fmt::format("{}", value));
}

void FirebaseCrashlyticsReporter::SetKey(const std::string& key, bool value) {
    SetKey(key, std::string(value ? "true" : "false"));
}

void FirebaseCrashlyticsReporter::SetKey(const std::string& key, float value) {
    SetKey(key, fmt::format("{}", value));
}

void FirebaseCrashlyticsReporter::Log(const std::string& message) {
    if (InEditor() || message.empty()) return;
    if (CanSend())
        CrashReportSdk::Current()->Log(message);
    else
        _pendingLogs.push_back(message);
}

void FirebaseCrashlyticsReporter::RecordException(std::exception_ptr exception) {
    // A null pointer must be stopped here, since rethrowing it in Record would be undefined
    // behaviour.
    if (InEditor() || !exception) return;
    if (CanSend())
        Record(*CrashReportSdk::Current(), exception);
    else
        _pendingExceptions.push_back(std::move(exception));
}

// Rethrowing is how the type behind an exception_ptr is recovered. Typeid on the caught reference
// gives the actual class, so a std::runtime_error is not reported as std::exception. A thrown int
// lands in the last branch as "Unknown".
void FirebaseCrashlyticsReporter::Record(ICrashReportSdk& sdk, const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        sdk.RecordException(DottedTypeName(typeid(error)), error.what());
    } catch (...) {
        sdk.RecordException("Unknown", MessageOf(exception));
    }
}

}  // namespace Analytics
