/*
 * Initializes the injected tabs one after another, within the call itself, so the returned task is
 * already complete.
 */
#include "features/cheats/cheat_manager.h"

#include "engine/inject/injector.h"
#include "features/cheats/cheat_manager_old.h"
#include "features/cheats/cheat_tab.h"
#include "features/cheats/debug_panel_options.h"

namespace Quorrel::Cheats {

void CheatManager::Inject(Injector& inject) {
    inject(_tabs);
    // Optional: both pointers may stay null.
    inject.Optional(_cheatManagerOld);
    inject.Optional(_options);
}

Task<> CheatManager::Initialize() {
    for (ICheatTab* tab : _tabs) tab->Initialize();
    return CompletedTask();
}

}  // namespace Quorrel::Cheats
