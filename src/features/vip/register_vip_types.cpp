#include "features/vip/register_vip_types.h"

#include "engine/reflect/type_registry.h"
#include "features/vip/vip_manager.h"

void Vip::RegisterTypes() {
    TypeRegistry::Add<Velmora::Vip::VipManager>();
    TypeRegistry::Add<Velmora::Vip::VipManager::PersistentData>();
}
