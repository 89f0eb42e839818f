#include "features/race/register_race_types.h"

#include "engine/reflect/type_registry.h"
#include "features/race/race_manager.h"

void RaceEvent::RegisterTypes() {
    TypeRegistry::Add<RaceManager>();
    TypeRegistry::Add<RaceManager::PersistentData>();
    TypeRegistry::Add<RaceManager::FakePlayerPersistentData>();
}
