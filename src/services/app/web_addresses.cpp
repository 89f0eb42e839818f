#include "services/app/web_addresses.h"

#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/json/json_serializer.h"
#include "engine/json/json_value.h"

WebAddresses WebAddresses::Load() {
    WebAddresses addresses;
    try {
        if (auto asset = Resources::Current().TryLoad(AssetPath)) {
            JsonSerializer().FromJson(asset->Root(), &addresses, ShapeOf<WebAddresses>());
            Resources::Current().Release(AssetPath);
        } else {
            Log::Warning("There is no '{}' asset, so no web address is known.", AssetPath);
        }
    } catch (...) {
        Log::Exception();
    }
    return addresses;
}
