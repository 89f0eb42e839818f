/*
 * Turns an id cell of a table into a config: `Setup` reads the arguments from the note's payload,
 * then `ConvertGeneric` finds the config or creates it, and fills it through `PopulateConfig`.
 */
#include "services/online-tables/table_record_converter.h"

#include "common/tables/parse_field.h"
#include "engine/core/exceptions.h"
#include "engine/inject/injector.h"
#include "engine/reflect/type.h"
#include "engine/reflect/type_registry.h"
#include "services/configs/config_provider.h"

void ConfigConverter::Inject(Injector& inject) {
    inject(_configProvider);
}

void ConfigConverter::Annotate(ShapeNotes& notes) {
    notes.Member("Id").Add(ParseField("Id"));
}

void ConfigConverter::Setup(const std::vector<std::string>& payload) {
    // Resetting first keeps arguments of an earlier payload from leaking into a shorter one.
    _args = {};
    if (payload.size() > 0) _args.IdPrefix = payload[0];
    if (payload.size() > 1) _args.IdPostfix = payload[1];
    if (payload.size() > 2) _args.CreateIfNotFound = payload[2] == "true" || payload[2] == "True";
    if (payload.size() > 3 && !payload[3].empty()) {
        _args.ConfigType = TypeRegistry::Find(payload[3]);
        if (!_args.ConfigType) throw ArgumentException("no class is registered as '" + payload[3] + "'");
    }
}

Velmora::Configs::Config* ConfigConverter::ConvertGeneric() {
    // Prefix "item_", cell "sword" and postfix "_1" look up "item_sword_1".
    const std::string id = _args.IdPrefix + Id + _args.IdPostfix;
    Velmora::Configs::Config* config = _configProvider ? _configProvider->TryGet(id) : nullptr;
    if (!config) {
        // Creating needs both the flag and a registered class; otherwise an unknown id gives null.
        if (!_args.CreateIfNotFound || !_args.ConfigType) return nullptr;
        std::unique_ptr<Object> made = _args.ConfigType->Create();
        config = dynamic_cast<Velmora::Configs::Config*>(made.get());
        if (!config) throw InvalidCastException(_args.ConfigType->Name() + " is not a config");
        config->Id = Velmora::Utility::UniqueIdentifier(id);
        config->AssetName = id;
        // `_made` takes ownership, since the caller gets just a raw pointer.
        _made.push_back(std::move(made));
    }
    PopulateConfig(*config);
    return config;
}
