/*
 * Records crash-reporting calls as JSON notes in the outbox and holds the installed SDK in one
 * static owner. Nearly all calls finish within the call; only the dependency check answers later,
 * through the main-thread queue, and no other call here waits for it.
 */
#include "platform/crash/crash_report_sdk.h"

#include "engine/async/main_thread.h"
#include "engine/device/device.h"
#include "engine/device/outbox.h"
#include "engine/json/json_value.h"

namespace {

std::unique_ptr<ICrashReportSdk>& Installed() {
    static std::unique_ptr<ICrashReportSdk> sdk;
    return sdk;
}

void Note(JsonValue call) {
    Device::Outbox().Record(LocalCrashReportSdk::Service, call);
}

}  // namespace

std::string_view NameOf(CrashReportDependencies status) {
    switch (status) {
        case CrashReportDependencies::Available: return "Available";
        case CrashReportDependencies::UnavailableDisabled: return "UnavailableDisabled";
        case CrashReportDependencies::UnavailableMissing: return "UnavailableMissing";
        case CrashReportDependencies::UnavailableUpdating: return "UnavailableUpdating";
        // Leaves the switch for the common return below, which also serves a value outside the
        // enum. Without a `default`, a compiler can warn when a new status is not listed.
        case CrashReportDependencies::UnavailableOther: break;
    }
    return "UnavailableOther";
}

// The pointer stays owned by the static and is valid only until the next `Install`, so ask again
// rather than keep it.
ICrashReportSdk* CrashReportSdk::Current() {
    return Installed().get();
}

void CrashReportSdk::Install(std::unique_ptr<ICrashReportSdk> sdk) {
    Installed() = std::move(sdk);
}

void LocalCrashReportSdk::CheckAndFixDependencies(DependencyAnswer answer) {
    Note({{"call", "check_dependencies"}});
    MainThread::Post([alive = std::weak_ptr<bool>(_alive), answer = std::move(answer)] {
        // The answer is dropped if the SDK has gone meanwhile or no callback was given. It needs
        // nothing else of the SDK, so `this` is not captured.
        if (alive.lock() && answer) answer(CrashReportDependencies::Available);
    });
}

void LocalCrashReportSdk::SetCollectionEnabled(bool on) {
    // The switch is only noted: the calls below write their notes whether it is on or off.
    Note({{"call", "collection"}, {"on", on}});
}

void LocalCrashReportSdk::SetUserId(std::string_view id) {
    Note({{"call", "user_id"}, {"id", id}});
}

void LocalCrashReportSdk::SetCustomKey(std::string_view key, std::string_view value) {
    Note({{"call", "custom_key"}, {"name", key}, {"value", value}});
}

void LocalCrashReportSdk::Log(std::string_view message) {
    Note({{"call", "log"}, {"message", message}});
}

void LocalCrashReportSdk::RecordException(std::string_view type, std::string_view message) {
    Note({{"call", "exception"}, {"type", type}, {"message", message}});
}
