/*
 * Makes one `Type` per class on first request and keeps it, which is what allows comparison by
 * address. `Type::Of` looks in the map under the lock and otherwise runs the constructor, which
 * calls `Of` again for the bases.
 */
#include "engine/reflect/type.h"

#include <cxxabi.h>

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/core/demangle.h"
#include "engine/core/exceptions.h"
#include "engine/core/object.h"

namespace {

// A type is made on first use, from whichever thread asks; making one makes its bases, hence the recursive lock.
std::recursive_mutex& Lock() {
    static std::recursive_mutex lock;
    return lock;
}

std::unordered_map<std::type_index, std::unique_ptr<Type>>& Types() {
    static std::unordered_map<std::type_index, std::unique_ptr<Type>> types;
    return types;
}

/// The direct public bases that the compiler recorded for the class, in declaration order.
std::vector<const std::type_info*> BasesOf(const std::type_info& info) {
    std::vector<const std::type_info*> bases;
    // The ABI uses this form for a single public, non-virtual base, so there is no access flag to
    // test. A class without bases matches neither form and gives an empty list.
    if (auto* single = dynamic_cast<const abi::__si_class_type_info*>(&info)) {
        bases.push_back(single->__base_type);
    } else if (auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&info)) {
        for (unsigned i = 0; i < multiple->__base_count; i++) {
            const abi::__base_class_type_info& base = multiple->__base_info[i];
            if (base.__offset_flags & abi::__base_class_type_info::__public_mask) bases.push_back(base.__base_type);
        }
    }
    return bases;
}

}  // namespace

const Type& Type::Of(const std::type_info& info) {
    std::lock_guard guard(Lock());
    auto& types = Types();
    if (auto found = types.find(info); found != types.end()) return *found->second;
    // Added to the map only after its bases have been. The map holds pointers, so the returned
    // reference survives later insertions.
    std::unique_ptr<Type> type(new Type(info));
    return *types.emplace(info, std::move(type)).first->second;
}

Type::Type(const std::type_info& info) : _name(DottedTypeName(info)) {
    for (const std::type_info* base : BasesOf(info)) _bases.push_back(&Of(*base));
    // If D derives from B and C, and both from A, the list becomes B, A, C.
    for (const Type* base : _bases) {
        if (std::ranges::find(_ancestors, base) == _ancestors.end()) _ancestors.push_back(base);
        for (const Type* further : base->_ancestors)
            if (std::ranges::find(_ancestors, further) == _ancestors.end()) _ancestors.push_back(further);
    }
}

std::string_view Type::ShortName() const {
    std::string_view name = _name;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); i++) {
        if (name[i] == '<') depth++;
        if (name[i] == '>') depth--;
        // Dots inside template arguments do not count: "A.B<C.D>" gives "B<C.D>".
        if (name[i] == '.' && depth == 0) start = i + 1;
    }
    return name.substr(start);
}

bool Type::IsA(const Type& other) const {
    return this == &other || std::ranges::find(_ancestors, &other) != _ancestors.end();
}

std::unique_ptr<Object> Type::Create() const {
    if (!_factory)
        throw InvalidOperationException("The class " + _name + " cannot be created: it is abstract or not registered.");
    return _factory();
}
