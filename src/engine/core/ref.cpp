/*
 * Turns a failed `Ref` access into an exception that names the class and tells a destroyed target
 * from a link never set.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <string>

#include "engine/core/demangle.h"
#include "engine/core/exceptions.h"

namespace detail {

void ThrowStaleRef(const std::type_info& pointerType, bool wasSet) {
    std::string name;
    // The pointer's type is passed because `T` may be incomplete; its pointee supplies the name.
    if (auto* pointer = dynamic_cast<const abi::__pointer_type_info*>(&pointerType))
        name = DottedTypeName(*pointer->__pointee);
    else
        name = DottedTypeName(pointerType);
    if (wasSet) throw NullReferenceException("The " + name + " has been destroyed but is still being used.");
    throw NullReferenceException("A link to a " + name + " was followed but never set.");
}

}  // namespace detail
