#pragma once

#include <string>

#include "engine/core/object.h"

namespace Analytics {

class ICrashlyticsReporter;

/// Keeps the crash reporter's game-state keys current, so that a crash report shows where the player was. The game
/// analytics drives it at its start-up, at every level start and finish, and on window and skin changes.
class CrashlyticsContextUpdater final : public Object {
public:
    void Inject(Injector& inject) override;
    void SetReporter(ICrashlyticsReporter* reporter) { _crashlytics = reporter; }

    /// Writes the game-state keys, once the reporter is ready; keys dropped before that come back at the next call.
    /// For now that is the last window; the level, balance, mode, scene and skin keys join it as their sources appear.
    void SyncGameState();
    /// None becomes the empty text.
    void SetLastWindow(const std::string& windowId);
    void LogBreadcrumb(const std::string& message);
    void SetKey(const std::string& key, const std::string& value);

private:
    ICrashlyticsReporter* _crashlytics = nullptr;
    std::string _lastWindow;
};

}  // namespace Analytics
