/*
 * Keeps the added classes under one mutex, by dotted name and by an optional stored name. `Add`
 * claims the names before it fills in the `Type`, so a clash throws before the class can be
 * created.
 */
#include "engine/reflect/type_registry.h"

#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/core/exceptions.h"

namespace {

struct Registry {
    std::mutex lock;
    std::vector<const Type*> all;
    std::unordered_map<std::string, const Type*> byName;
    std::unordered_map<const Type*, std::string> storedNames;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// The caller holds the lock. Claiming a name again for the same class passes; for another class it
// throws.
void Claim(Registry& registry, const std::string& name, const Type& type) {
    auto [entry, added] = registry.byName.emplace(name, &type);
    if (!added && entry->second != &type)
        throw DuplicateKeyException("Two classes are registered as " + name + ": " + entry->second->Name() + " and " +
                                    type.Name() + ".");
}

}  // namespace

const Type* TypeRegistry::Find(std::string_view name) {
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    auto found = registry.byName.find(std::string(name));
    return found == registry.byName.end() ? nullptr : found->second;
}

const std::vector<const Type*>& TypeRegistry::All() {
    return TheRegistry().all;
}

std::string_view TypeRegistry::NameOf(const Type& type) {
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    auto found = registry.storedNames.find(&type);
    // The view points into the `Type` or into a map entry; entries are never erased, so it stays
    // valid.
    return found == registry.storedNames.end() ? std::string_view(type.Name()) : std::string_view(found->second);
}

void TypeRegistry::Add(const Type& type, std::string_view name, Factory factory, const Shape* shape) {
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    // The first call wins, even when a later one brings a different name.
    if (std::ranges::find(registry.all, &type) != registry.all.end()) return;
    Claim(registry, type.Name(), type);
    // The stored name comes on top of the dotted one, so `Find` accepts both.
    if (!name.empty() && name != type.Name()) {
        Claim(registry, std::string(name), type);
        registry.storedNames.emplace(&type, name);
    }
    // Only the registry fills these in, once, before anyone creates or serializes the class.
    Type& filled = const_cast<Type&>(type);
    filled._factory = std::move(factory);
    filled._shape = shape;
    registry.all.push_back(&type);
}
