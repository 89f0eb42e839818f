#pragma once

#include <vector>

#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "monetization/crash/crashlytics_reporter.h"

class IApplicationIdentityManager;
class ICrashReportSdk;

namespace Analytics {

/// Starts the crash-report SDK and tags every report with the player's id, the version and the build. Until the SDK
/// has found its dependencies, log lines and errors wait (and go out in order once it is ready) while keys are
/// dropped: the game's context keys are written again at the next level event.
class FirebaseCrashlyticsReporter final : public Object, public ICrashlyticsReporter, public IInitializableAsync {
public:
    void Inject(Injector& inject) override;
    void SetIdentity(IApplicationIdentityManager* identity) { _applicationIdentityManager = identity; }

    /// Ends when the SDK's answer has been handled. In the editor, or on a device without the SDK, the reporter never
    /// becomes ready.
    Task<> Initialize() override;

    bool IsInitialized() const override { return _isInitialized; }
    void SetUserId(const std::string& userId) override;
    void SetKey(const std::string& key, const std::string& value) override;
    void SetKey(const std::string& key, int value) override;
    void SetKey(const std::string& key, bool value) override;
    void SetKey(const std::string& key, float value) override;
    using ICrashlyticsReporter::SetKey;
    void Log(const std::string& message) override;
    void RecordException(std::exception_ptr exception) override;

private:
    void OnDependencies(ICrashReportSdk& sdk, int status);
    bool CanSend() const;
    static void Record(ICrashReportSdk& sdk, const std::exception_ptr& exception);

    IApplicationIdentityManager* _applicationIdentityManager = nullptr;
    bool _isInitialized = false;
    std::vector<std::string> _pendingLogs;
    std::vector<std::exception_ptr> _pendingExceptions;
};

}  // namespace Analytics
