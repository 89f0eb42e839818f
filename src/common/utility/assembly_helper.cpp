/*
 * Resolves a type name to a registered class in three steps: reject a blank name, try the cache,
 * then search module by module. The first match is cached and returned. A `std::exception` from
 * one module is logged and the search goes on with the next, so the caller gets a null rather than
 * that error.
 */
#include "common/utility/assembly_helper.h"

#include <cctype>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"

namespace {

/// A code module as the lookup walks them: a name and its classes.
struct Module {
    std::string fullName;
    const std::vector<const Type*>& (*types)();
};

const std::vector<Module>& LoadedModules() {
    static const std::vector<Module> modules{{"Game", &TypeRegistry::All}};
    return modules;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes must match first, since `std::equal` reads as much of `b` as `a` is long.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

const Type* FindIn(const std::vector<const Type*>& types, std::string_view name, bool ignoreCase) {
    if (!ignoreCase) {
        const Type* type = TypeRegistry::Find(name);
        // The registry's answer counts only if this module lists the class.
        return type && std::ranges::find(types, type) != types.end() ? type : nullptr;
    }
    for (const Type* type : types)
        if (EqualIgnoringCase(type->Name(), name) || EqualIgnoringCase(TypeRegistry::NameOf(*type), name)) return type;
    return nullptr;
}

// Guards `typeCache`; held for the lookup and for the insert, not for the search between them.
std::mutex cacheLock;
std::unordered_map<std::string, const Type*> typeCache;

}  // namespace

const Type* AssemblyHelper::GetTypeFromAllAssemblies(std::string_view typeName, bool ignoreCase) {
    // `all_of` holds for no characters too, so this also catches the empty name.
    if (std::ranges::all_of(typeName, [](char c) { return std::isspace(static_cast<unsigned char>(c)); }))
        throw ArgumentException("Имя типа не должно быть пустым или содержать только пробелы. (Parameter 'typeName')");
    const std::string name(typeName);
    {
        std::lock_guard guard(cacheLock);
        if (auto cached = typeCache.find(name); cached != typeCache.end()) return cached->second;
    }
    for (const Module& module : LoadedModules()) {
        const std::vector<const Type*>* types;
        try {
            types = &module.types();
        } catch (const std::exception& error) {
            Log::Error("Ошибка загрузки типов из сборки '{}': {}", module.fullName, error.what());
            continue;
        }
        try {
            if (const Type* type = FindIn(*types, name, ignoreCase)) {
                std::lock_guard guard(cacheLock);
                typeCache.emplace(name, type);
                return type;
            }
        } catch (const std::exception& error) {
            Log::Error("Не удалось обработать сборку '{}': {}", module.fullName, error.what());
        }
    }
    // A miss is not cached: asking again searches and logs again.
    Log::Error("Тип '{}' не найден во всех загруженных сборках.", name);
    return nullptr;
}
