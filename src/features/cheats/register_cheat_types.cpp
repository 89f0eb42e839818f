/*
 * Makes the cheat types known to the type registry in one call. The order of the calls matters for
 * the tabs, since the panel lists them in the order they were added.
 */
#include "features/cheats/register_cheat_types.h"

#include "engine/reflect/type_registry.h"
#include "features/cheats/achievement_cheat_tab.h"
#include "features/cheats/ads_cheat_tab.h"
#include "features/cheats/cheat_manager.h"
#include "features/cheats/cheat_manager_old.h"
#include "features/cheats/collectable_cheats.h"
#include "features/cheats/crashlytics_cheat_tab.h"
#include "features/cheats/debug_panel.h"
#include "features/cheats/debug_panel_options.h"
#include "features/cheats/debug_panel_options_old.h"
#include "features/cheats/debug_panel_window.h"
#include "features/cheats/fps_display.h"
#include "features/cheats/merge_cheat_tab.h"
#include "features/cheats/time_cheat_tab.h"
#include "features/cheats/wallet_cheat_tab.h"

// The function belongs to the top-level Cheats namespace while the types live in Quorrel::Cheats,
// hence the using directive.
void Cheats::RegisterTypes() {
    using namespace Quorrel::Cheats;
    TypeRegistry::Add<DebugPanel>();
    TypeRegistry::Add<CheatManager>();
    // Added under an explicit name, where the other calls here pass none.
    TypeRegistry::Add<CheatManagerOld>("Quorrel.Cheats.CheatManagerOld");
    TypeRegistry::Add<CollectableCheats>();
    TypeRegistry::Add<FPSDisplay>();
    TypeRegistry::Add<DebugPanelWindow>();
    TypeRegistry::Add<DebugPanelOptions>();

    // In the order the panel lists them.
    TypeRegistry::Add<AchievementCheatTab>();
    TypeRegistry::Add<AdsCheatTab>();
    TypeRegistry::Add<CrashlyticsCheatTab>();
    TypeRegistry::Add<WalletCheatTab>();
    TypeRegistry::Add<TimeCheatTab>();
    TypeRegistry::Add<MergeCheatTab>();
    // Stands last, so its entries come after those of the tabs above.
    TypeRegistry::Add<DebugPanelOptionsOld>();
}
