/*
 * Hands the level screens' types to the engine's type registry in one call; a further component
 * needs its own line here to be registered with them.
 */
#include "flow/level/register_level_flow_types.h"

#include "engine/reflect/type_registry.h"
#include "flow/level/cash_display.h"
#include "flow/level/game_canvas_control.h"
#include "flow/level/game_over_canvas_control.h"
#include "flow/level/level_progress_panel_control.h"
#include "flow/level/top_key_ui_control.h"
#include "flow/level/top_panel_control.h"

void FlowLevel::RegisterTypes() {
    TypeRegistry::Add<GameCanvasControl>();
    // The nested type gets an entry of its own.
    TypeRegistry::Add<GameCanvasControl::PersistentData>();
    TypeRegistry::Add<GameOverCanvasControl>();
    TypeRegistry::Add<CashDisplay>();
    TypeRegistry::Add<TopKeyUIControl>();
    TypeRegistry::Add<TopPanelControl>();
    TypeRegistry::Add<LevelProgressPanelControl>();
}
