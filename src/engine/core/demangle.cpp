/*
 * Demangles a class's runtime name and turns each `::` into a dot; a name that cannot be demangled
 * goes through the same replacement as it is.
 */
#include "engine/core/demangle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string DottedTypeName(const std::type_info& info) {
    int status = 0;
    // The demangler allocates its result with `malloc`, so it is released with `free`.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                                          &std::free);
    const std::string name = status == 0 && demangled ? demangled.get() : info.name();
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); i++) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            i++;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}
