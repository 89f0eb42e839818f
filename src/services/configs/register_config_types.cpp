#include "services/configs/register_config_types.h"

#include "engine/reflect/type_registry.h"
#include "services/configs/composite_parts.h"
#include "services/configs/config_collection.h"
#include "services/configs/config_json_converter.h"
#include "services/configs/config_provider.h"
#include "services/configs/type_json_converter.h"
#include "services/configs/type_mappings.h"

void Services::RegisterConfigTypes() {
    using namespace Velmora::Configs;
    TypeRegistry::Add<Bool>();
    TypeRegistry::Add<Int>();
    TypeRegistry::Add<IntValue>();
    TypeRegistry::Add<Float>();
    TypeRegistry::Add<String>();
    TypeRegistry::Add<Icon>();
    TypeRegistry::Add<Model>();
    TypeRegistry::Add<Notification>();
    TypeRegistry::Add<Bestseller>();
    TypeRegistry::Add<Config>();
    TypeRegistry::Add<TypedConfig>();
    TypeRegistry::Add<ConfigCollection>();
    TypeRegistry::Add<ConfigProvider>();
    TypeRegistry::Add<TypeMappings>();
    TypeRegistry::Add<ConfigJsonConverter>();
    TypeRegistry::Add<RuntimeConfigJsonConverter>();
    TypeRegistry::Add<TypeJsonConverter>();
}
