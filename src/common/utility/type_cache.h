#pragma once

#include <string_view>

#include "engine/reflect/type.h"

namespace Velmora::Utility {

/// The type of `T`, for generic code that names a type as data: the processor of a step, the class asked of the
/// configuration provider.
template <class T = void>
class TypeCache {
public:
    static const Type& Value() { return TypeOf<T>(); }
};

/// Types found by name in the type registry, each answer remembered for the rest of the run, a missing one too.
template <>
class TypeCache<void> {
public:
    /// A registered dotted name, or the `$type` form "Dotted.Name, Game"; null when the registry has no such class.
    static const Type* GetTypeByName(std::string_view name);
};

}  // namespace Velmora::Utility
