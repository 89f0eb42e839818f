/*
 * Adds nine types to TypeRegistry in a single call, one Add line for each, and keeps no state of
 * its own. A further type for this list needs both its header included above and its own Add line
 * in the function below.
 */
#include "flow/home/register_home_types.h"

#include "engine/reflect/type_registry.h"
#include "flow/home/ab_manager.h"
#include "flow/home/best_prize.h"
#include "flow/home/chest_best_prize_display_control.h"
#include "flow/home/chest_prize_claim_panel_control.h"
#include "flow/home/home_panel_control.h"
#include "flow/home/percentage_car_claim_panel_control.h"
#include "flow/home/reward_scene.h"
#include "flow/home/set_color_key_box.h"
#include "flow/home/ui_coin_box.h"

void FlowHome::RegisterTypes() {
    TypeRegistry::Add<PercentageCarClaimPanelControl>();
    TypeRegistry::Add<RewardScene>();
    TypeRegistry::Add<BestPrize>();
    TypeRegistry::Add<UICoinBox>();
    TypeRegistry::Add<SetColorKeyBox>();
    TypeRegistry::Add<ChestBestPrizeDisplayControl>();
    TypeRegistry::Add<ChestPrizeClaimPanelControl>();
    TypeRegistry::Add<HomePanelControl>();
    TypeRegistry::Add<ABManager>();
}
