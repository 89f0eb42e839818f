#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// What the crash-report SDK finds when it checks the libraries it needs.
enum class CrashReportDependencies {
    Available,
    UnavailableDisabled,
    UnavailableMissing,
    UnavailableUpdating,
    UnavailableOther
};

std::string_view NameOf(CrashReportDependencies status);

/// The crash-report SDK as the device offers it: custom keys, breadcrumb lines and non-fatal errors that travel with
/// the next report. The dependency check answers later, on the main thread.
class ICrashReportSdk {
public:
    using DependencyAnswer = std::function<void(CrashReportDependencies)>;

    virtual ~ICrashReportSdk() = default;

    virtual void CheckAndFixDependencies(DependencyAnswer answer) = 0;
    virtual void SetCollectionEnabled(bool on) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void Log(std::string_view message) = 0;
    /// A non-fatal error: the exception's class and message.
    virtual void RecordException(std::string_view type, std::string_view message) = 0;
};

namespace CrashReportSdk {
/// Null when the device has no such SDK.
ICrashReportSdk* Current();
/// Replaces the SDK; null removes it.
void Install(std::unique_ptr<ICrashReportSdk> sdk);
}  // namespace CrashReportSdk

/// The SDK's stand-in on this machine: it notes each call in the outbox "crash-reports" and finds its dependencies
/// available in the next frame.
class LocalCrashReportSdk final : public ICrashReportSdk {
public:
    void CheckAndFixDependencies(DependencyAnswer answer) override;
    void SetCollectionEnabled(bool on) override;
    void SetUserId(std::string_view id) override;
    void SetCustomKey(std::string_view key, std::string_view value) override;
    void Log(std::string_view message) override;
    void RecordException(std::string_view type, std::string_view message) override;

    static constexpr std::string_view Service = "crash-reports";

private:
    // Tells the posted answer whether this stand-in is still there.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
