#pragma once

#include <memory>

#include "engine/json/json_fwd.h"
#include "services/configs/extended_json_converter.h"

class JsonSerializer;

namespace Velmora::Configs {

class ITypeMappings;

/// Reads a value declared as an interface or an abstract class as the concrete class its JSON names: "$Type" through
/// the type mappings, else the serializer's own "$type". Text from outside the game may name any class, so the class
/// is built only when it derives from the declared one. Anything that cannot be read is logged and reads as null, so
/// one unknown value does not cost the whole record.
class TypeJsonConverter final : public Object {
public:
    void Inject(Injector& inject) override;
    void SetMappings(const ITypeMappings* mappings) { _typeMappings = mappings; }

    /// Interfaces and abstract classes.
    static bool Accepts(const Type& declared);
    std::unique_ptr<Object> Read(const JsonValue& json, const Type& declared, const JsonSerializer& serializer) const;

    BOOST_DESCRIBE_CLASS(TypeJsonConverter, (Object), (), (), ())

private:
    const Type& NamedType(const JsonValue& json, const Type& declared) const;

    ITypeMappings* _injectedMappings = nullptr;
    const ITypeMappings* _typeMappings = nullptr;
};

}  // namespace Velmora::Configs
