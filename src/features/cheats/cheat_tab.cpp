/*
 * Shared base of the cheat tabs: adds and removes options on the injected debug panel.
 */
#include "features/cheats/cheat_tab.h"

#include "engine/core/exceptions.h"
#include "engine/inject/injector.h"

namespace Quorrel::Cheats {

void CheatTab::Inject(Injector& inject) {
    inject(_panel);
}

DebugOptionPtr CheatTab::AddButton(const std::string& name, std::function<void()> action, int priority) {
    // Name() is virtual, so options are grouped under the derived tab's name.
    return Panel().Add(
        {.name = name, .category = Name(), .kind = DebugOption::Kind::Button, .priority = priority, .action = action});
}

void CheatTab::RemoveOption(const DebugOptionPtr& option) {
    Panel().Remove(option);
}

DebugPanel& CheatTab::Panel() {
    // Fails with a clear message when a tab is used before Inject().
    if (!_panel) throw NullReferenceException("A cheat tab was used before the debug panel was handed to it.");
    return *_panel;
}

}  // namespace Quorrel::Cheats
