#include "features/achievements/register_achievement_types.h"

#include "engine/reflect/type_registry.h"
#include "features/achievements/bills_collected_manager.h"
#include "features/achievements/gameplay_session_manager.h"

void Achievements::RegisterTypes() {
    TypeRegistry::Add<BillsCollectedManager>();
    TypeRegistry::Add<BillsCollectedManager::PersistentData>();
    TypeRegistry::Add<GameplaySessionManager>();
}
