/*
 * Loads the service addresses from a JSON asset through the struct's reflected shape, so a new
 * address must also be named in its `BOOST_DESCRIBE_STRUCT` list.
 */
#include "features/consent/region/region_addresses.h"

#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/json/json_serializer.h"
#include "engine/json/json_value.h"

namespace UCM::RegionUtility::Runtime {

RegionAddresses RegionAddresses::Load() {
    RegionAddresses addresses;
    try {
        if (auto asset = Resources::Current().TryLoad(AssetPath)) {
            JsonSerializer().FromJson(asset->Root(), &addresses, ShapeOf<RegionAddresses>());
            // The asset can go now, since `addresses` owns its strings.
            Resources::Current().Release(AssetPath);
        } else {
            Log::Warning("There is no '{}' asset, so the player's country cannot be looked up.", AssetPath);
        }
    } catch (...) {
        Log::Exception();
    }
    return addresses;
}

}  // namespace UCM::RegionUtility::Runtime
