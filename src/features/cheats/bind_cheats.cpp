#include "features/cheats/bind_cheats.h"

#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/inject/container.h"
#include "engine/reflect/type_registry.h"
#include "features/cheats/cheat_manager.h"
#include "features/cheats/cheat_manager_old.h"
#include "features/cheats/cheat_tab.h"
#include "features/cheats/debug_panel.h"
#include "features/cheats/debug_panel_options.h"

namespace Quorrel::Cheats {

void BindCheats(Container& container, SceneObject& root) {
    if (!Device::HasApplication() || !Device::Application().IsDebug()) return;
    container.Bind<DebugPanel>();
    container.Bind<DebugPanelOptions>();
    // A new tab only has to derive from the base and be registered: it is found here.
    for (const Type* type : TypeRegistry::All())
        if (type->IsA(TypeOf<CheatTab>()) && type->CanCreate()) container.Bind(*type);
    container.Bind<CheatManagerOld>().OnNewObject("CheatManagerOld", root);
    container.Bind<CheatManager>();
}

}  // namespace Quorrel::Cheats
