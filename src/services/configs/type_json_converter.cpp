/*
 * Creates objects whose concrete class is named in the JSON itself, for declared classes that
 * cannot be created directly. The name is resolved to a class, checked against the declared one,
 * and only then is the object made and filled. Any `Exception` on the way is logged and the value
 * reads as null.
 */
#include "services/configs/type_json_converter.h"

#include "common/utility/type_cache.h"
#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "engine/json/json_serializer.h"
#include "engine/json/json_value.h"
#include "engine/reflect/shape.h"
#include "services/configs/type_mappings.h"

namespace Velmora::Configs {

void TypeJsonConverter::Inject(Injector& inject) {
    inject(_injectedMappings);
    // `NamedType` looks at this pointer, not at the injected one, so the copy is what makes the
    // mappings take effect.
    _typeMappings = _injectedMappings;
}

bool TypeJsonConverter::Accepts(const Type& declared) {
    return !declared.CanCreate() || (declared.GetShape() && declared.GetShape()->isAbstract);
}

const Type& TypeJsonConverter::NamedType(const JsonValue& json, const Type& declared) const {
    const Type* type = nullptr;
    // "$Type" goes through the mappings and wins when both keys are present; "$type" is looked up
    // among the registered names.
    if (auto mapped = json.find("$Type"); mapped != json.end()) {
        // A value that is not text is looked up by its JSON form, so the number 5 matches a
        // mapping named "5".
        const std::string name = mapped->is_string() ? mapped->get<std::string>() : mapped->dump();
        const auto* mappings = _typeMappings ? &_typeMappings->Mappings() : nullptr;
        // Without mappings the iterator is a mere placeholder: the next test checks `mappings`
        // first and never compares it.
        auto found = mappings ? mappings->find(name) : decltype(mappings->find(name)){};
        if (!mappings || found == mappings->end()) throw KeyNotFoundException("no class is mapped to '" + name + "'");
        type = found->second;
    } else if (auto named = json.find("$type"); named != json.end()) {
        if (!named->is_string()) throw FormatException("$type must be text");
        type = Velmora::Utility::TypeCache<>::GetTypeByName(named->get<std::string>());
        if (!type) throw KeyNotFoundException("no class is registered as '" + named->get<std::string>() + "'");
    } else {
        throw FormatException("Type is not defined");
    }
    if (!type || !type->IsA(declared))
        throw InvalidCastException("'" + (type ? type->Name() : std::string("null")) + "' is not a " + declared.Name());
    return *type;
}

std::unique_ptr<Object> TypeJsonConverter::Read(const JsonValue& json, const Type& declared,
                                                const JsonSerializer& serializer) const {
    // Anything but a JSON object, null included, reads as null without a log line.
    if (!json.is_object()) return nullptr;
    try {
        const Type& type = NamedType(json, declared);
        if (!type.CanCreate()) throw InvalidOperationException(type.Name() + " cannot be created");
        std::unique_ptr<Object> object = type.Create();
        // If this throws, the half-filled object is destroyed and the caller gets null.
        serializer.FromJson(json, *object);
        return object;
    } catch (const Exception& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

}  // namespace Velmora::Configs
