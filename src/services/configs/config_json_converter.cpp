/*
 * Writes a config link as id text and resolves it through the provider, so a link that is read
 * back points at the indexed config itself, not a copy.
 */
#include "services/configs/config_json_converter.h"

#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "engine/reflect/type.h"
#include "services/configs/config.h"
#include "services/configs/config_provider.h"

namespace Velmora::Configs {

void ConfigJsonConverter::Inject(Injector& inject) {
    inject(_configProvider);
}

bool ConfigJsonConverter::Accepts(const Type& declared) const {
    return declared.IsA(TypeOf<Config>());
}

std::optional<std::string> ConfigJsonConverter::IdOf(const Object& target) const {
    if (const auto* config = dynamic_cast<const Config*>(&target)) return config->IdText();
    return std::nullopt;
}

Object* ConfigJsonConverter::Find(std::string_view id, const Type&) const {
    // `TryGet` is used because `Get` throws for an unknown id. A missing provider and an empty id
    // give null too, and are reported alike.
    Config* config = _configProvider ? _configProvider->TryGet(id) : nullptr;
    if (!config && ReportsMissing())
        Log::Error("Config with id '{}' not found. Make sure the config implements ISearchableConfig.", id);
    return config;
}

}  // namespace Velmora::Configs
