/*
 * Adds the free pass's manager, config, reward receiver and UI classes to the type registry.
 */
#include "features/freepass/register_free_pass_types.h"

#include "engine/reflect/type_registry.h"
#include "features/freepass/free_pass_button.h"
#include "features/freepass/free_pass_control.h"
#include "features/freepass/free_pass_manager.h"
#include "features/freepass/free_pass_manager_config.h"
#include "features/freepass/free_pass_reward_button.h"
#include "features/freepass/free_pass_reward_view.h"
#include "features/freepass/free_pass_stage_reward_receiver.h"
#include "features/freepass/free_pass_timer.h"

void FreePass::RegisterTypes() {
    TypeRegistry::Add<FreePassManager>();
    // The saved record is nested in the manager but is a type of its own, so it needs its own
    // entry; registering the manager alone does not add it.
    TypeRegistry::Add<FreePassManager::PersistentData>();
    TypeRegistry::Add<FreePassManagerConfig>();
    TypeRegistry::Add<FreePassStageRewardReceiver>();
    TypeRegistry::Add<FreePassControl>();
    TypeRegistry::Add<FreePassButton>();
    TypeRegistry::Add<FreePassRewardButton>();
    TypeRegistry::Add<FreePassRewardView>();
    TypeRegistry::Add<FreePassTimer>();
}
