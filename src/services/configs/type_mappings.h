#pragma once

#include <map>
#include <string>

#include "engine/core/object.h"
#include "engine/reflect/describe.h"

class Type;

namespace Velmora::Configs {

/// The classes that a "$Type" member of hand-written JSON may name.
class ITypeMappings {
public:
    virtual ~ITypeMappings() = default;
    virtual const std::map<std::string, const Type*, std::less<>>& Mappings() const = 0;
};
BOOST_DESCRIBE_STRUCT(ITypeMappings, (), ())

/// The game's mappings: none, so every "$Type" in a config object fails to read.
class TypeMappings final : public Object, public ITypeMappings {
public:
    const std::map<std::string, const Type*, std::less<>>& Mappings() const override { return _mappings; }

    BOOST_DESCRIBE_CLASS(TypeMappings, (Object, ITypeMappings), (), (), ())

private:
    std::map<std::string, const Type*, std::less<>> _mappings;
};

}  // namespace Velmora::Configs
