/*
 * Makes two registry entries: one for the manager, one for its nested record.
 */
#include "collection/skins/register_skin_types.h"

#include "collection/skins/character_skins_manager.h"
#include "engine/reflect/type_registry.h"

void Skins::RegisterTypes() {
    TypeRegistry::Add<CharacterSkinsManager>();
    TypeRegistry::Add<CharacterSkinsManager::PersistentData>();
}
