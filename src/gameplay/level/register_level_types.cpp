#include "gameplay/level/register_level_types.h"

#include "engine/reflect/type_registry.h"
#include "gameplay/level/game_loader.h"
#include "gameplay/level/level_progress_manager.h"

namespace Level {

void RegisterTypes() {
    TypeRegistry::Add<LevelProgressManager>();
    TypeRegistry::Add<LevelProgressManager::PersistentData>();
    TypeRegistry::Add<GameLoader>();
}

}  // namespace Level
