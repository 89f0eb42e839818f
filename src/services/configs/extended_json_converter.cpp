/*
 * Combines several converters into one link resolver and hands each link to the first that accepts
 * its class. A class that none accepts throws, whereas an accepting converter may still answer
 * with no id or null.
 */
#include "services/configs/extended_json_converter.h"

#include <algorithm>

#include "engine/core/exceptions.h"
#include "engine/reflect/type.h"

namespace Velmora::Configs {

JsonConverters::JsonConverters(std::vector<ExtendedJsonConverter*> converters) : _converters(std::move(converters)) {
    std::erase(_converters, nullptr);
    // Orders 0, 1, 0 become first, third, second: equal orders keep the sequence they were given
    // in.
    std::stable_sort(_converters.begin(), _converters.end(), [](auto* a, auto* b) { return a->Order() < b->Order(); });
}

const ExtendedJsonConverter* JsonConverters::For(const Type& declared) const {
    for (auto* converter : _converters)
        if (converter->Accepts(declared)) return converter;
    return nullptr;
}

std::optional<std::string> JsonConverters::IdOf(const Object& target) const {
    // Writing picks by the object's run-time class, reading by the declared one.
    const auto* converter = For(target.GetType());
    if (!converter) throw InvalidOperationException("no JSON converter stores links to " + target.GetType().Name());
    return converter->IdOf(target);
}

Object* JsonConverters::Find(std::string_view id, const Type& declared) const {
    const auto* converter = For(declared);
    if (!converter) throw InvalidOperationException("no JSON converter reads links to " + declared.Name());
    return converter->Find(id, declared);
}

JsonOptions JsonConverters::Options(std::map<std::string, const Type*, std::less<>> typeMappings) const {
    // The options point back to this object, which must outlive their use.
    return JsonOptions{.references = this, .typeMappings = std::move(typeMappings)};
}

}  // namespace Velmora::Configs
