/*
 * Registers the three HUD components in one call, so that a caller needs none of their headers.
 */
#include "flow/hud/register_hud_types.h"

#include "engine/reflect/type_registry.h"
#include "flow/hud/check_point_ui_view.h"
#include "flow/hud/game_space_ui.h"
#include "flow/hud/police_chase_view.h"

void FlowHud::RegisterTypes() {
    TypeRegistry::Add<CheckPointUIView>();
    TypeRegistry::Add<GameSpaceUI>();
    TypeRegistry::Add<PoliceChaseView>();
}
