#include "monetization/crash/crashlytics_context_updater.h"

#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "monetization/crash/crashlytics_reporter.h"

namespace Analytics {

void CrashlyticsContextUpdater::Inject(Injector& inject) {
    Object::Inject(inject);
    inject.Optional(_crashlytics);
}

void CrashlyticsContextUpdater::SyncGameState() {
    if (!_crashlytics || !_crashlytics->IsInitialized()) return;
    if (_lastWindow.empty()) return;
    try {
        _crashlytics->SetKey("last_window", _lastWindow);
    } catch (const std::exception& error) {
        ::Log::Warning("[CrashlyticsContextUpdater] Failed to set 'last_window': {}", error.what());
    }
}

void CrashlyticsContextUpdater::SetLastWindow(const std::string& windowId) {
    _lastWindow = windowId;
    if (_crashlytics) _crashlytics->SetKey("last_window", _lastWindow);
}

void CrashlyticsContextUpdater::LogBreadcrumb(const std::string& message) {
    if (_crashlytics) _crashlytics->Log(message);
}

void CrashlyticsContextUpdater::SetKey(const std::string& key, const std::string& value) {
    if (_crashlytics) _crashlytics->SetKey(key, value);
}

}  // namespace Analytics
