/*
 * Adds buttons that send the crash reporter a breadcrumb, a recorded error and an uncaught
 * exception. The reporter is required, while the context updater may be missing, and its button
 * then does nothing.
 */
#include "features/cheats/crashlytics_cheat_tab.h"

#include <stdexcept>

#include "engine/core/exceptions.h"
#include "engine/inject/injector.h"
#include "monetization/crash/crashlytics_context_updater.h"
#include "monetization/crash/crashlytics_reporter.h"

namespace Quorrel::Cheats {

void CrashlyticsCheatTab::Inject(Injector& inject) {
    CheatTab::Inject(inject);
    inject(_reporter);
    inject.Optional(_contextUpdater);
}

void CrashlyticsCheatTab::Initialize() {
    AddButton("Sync context keys", [this] {
        if (_contextUpdater) _contextUpdater->SyncGameState();
    });
    AddButton("Log breadcrumb", [this] { _reporter->Log("cheat_breadcrumb_test"); });
    AddButton("Record non-fatal", [this] {
        // make_exception_ptr wraps the exception without throwing it, so the game carries on after
        // the report.
        _reporter->RecordException(std::make_exception_ptr(InvalidOperationException("cheat_non_fatal_test")));
    });
    // Left uncaught on purpose: the crash reporter's own handling is what this shows.
    AddButton("Force crash", [] { throw InvalidOperationException("cheat_force_crash_test"); });
}

}  // namespace Quorrel::Cheats
