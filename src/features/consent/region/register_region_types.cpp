/*
 * Puts RegionAddresses in the type registry; a further class needs its own Add line.
 */
#include "features/consent/region/register_region_types.h"

#include "engine/reflect/type_registry.h"
#include "features/consent/region/region_addresses.h"

namespace UCM::RegionUtility {

void RegisterTypes() {
    TypeRegistry::Add<Runtime::RegionAddresses>();
}

}  // namespace UCM::RegionUtility
