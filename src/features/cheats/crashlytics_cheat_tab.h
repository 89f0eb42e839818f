#pragma once

#include "features/cheats/cheat_tab.h"

namespace Analytics {
class ICrashlyticsReporter;
class CrashlyticsContextUpdater;
}  // namespace Analytics

namespace Quorrel::Cheats {

/// Sends test reports to the crash reporter, to see them arrive: a breadcrumb, a non-fatal error and a real crash.
class CrashlyticsCheatTab final : public CheatTab {
public:
    std::string Name() const override { return "Crashlytics"; }
    void Initialize() override;
    void Inject(Injector& inject) override;

private:
    Analytics::ICrashlyticsReporter* _reporter = nullptr;
    Analytics::CrashlyticsContextUpdater* _contextUpdater = nullptr;
};

}  // namespace Quorrel::Cheats
