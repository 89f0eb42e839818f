/*
 * Finds types by name through a static map, so a repeated name skips the registry search.
 */
#include "common/utility/type_cache.h"

#include <string>
#include <unordered_map>

#include "engine/json/json_serializer.h"

namespace Velmora::Utility {

const Type* TypeCache<void>::GetTypeByName(std::string_view name) {
    static std::unordered_map<std::string, const Type*> types;
    auto [entry, added] = types.try_emplace(std::string(name), nullptr);
    // Null is a valid remembered answer, so `added` decides.
    if (added) entry->second = JsonSerializer::FindType(name);
    return entry->second;
}

}  // namespace Velmora::Utility
