/*
 * Fills the type registry with the classes of this feature in one call. The level achievements'
 * configs name their handler class through AchievementType(), so a config and its handler are
 * added side by side. Registration creates no instances here; it only makes the types known to
 * code that walks or queries the registry.
 */
#include "features/achievements/register_achievement_types.h"

#include "engine/reflect/type_registry.h"
#include "features/achievements/achievement_manager.h"
#include "features/achievements/achievement_manager_config.h"
#include "features/achievements/achievement_persistent_data.h"
#include "features/achievements/bills_collected_manager.h"
#include "features/achievements/car_unlock_achievement.h"
#include "features/achievements/collected_bills_achievement.h"
#include "features/achievements/game_services_achievement_provider.h"
#include "features/achievements/gameplay_session_manager.h"
#include "features/achievements/level_complete_achievement.h"

void Achievements::RegisterTypes() {
    using namespace Velmora::Achievements;
    TypeRegistry::Add<BillsCollectedManager>();
    // The nested save classes are types of their own and need their own entry beside the class
    // that owns them.
    TypeRegistry::Add<BillsCollectedManager::PersistentData>();
    TypeRegistry::Add<GameplaySessionManager>();

    TypeRegistry::Add<AchievementManager>();
    TypeRegistry::Add<AchievementConfig>();
    TypeRegistry::Add<AchievementManagerConfig>();
    TypeRegistry::Add<AchievementPersistentData>();
    TypeRegistry::Add<GameServicesAchievementProvider>();
    TypeRegistry::Add<GameServicesAchievementProvider::PersistentData>();

    // One pair per kind of achievement, config first and then handler; a new kind needs both
    // lines.
    TypeRegistry::Add<CarUnlockAchievementConfig>();
    TypeRegistry::Add<CarUnlockAchievement>();
    TypeRegistry::Add<AllCarsUnlockedAchievementConfig>();
    TypeRegistry::Add<AllCarsUnlockedAchievement>();
    TypeRegistry::Add<LevelCompleteAchievementConfig>();
    TypeRegistry::Add<LevelCompleteAchievement>();
    TypeRegistry::Add<LocationLevelCompleteAchievementConfig>();
    TypeRegistry::Add<LocationLevelCompleteAchievement>();
    TypeRegistry::Add<CollectedBillsAchievementConfig>();
    TypeRegistry::Add<CollectedBillsAchievement>();
}
