/*
 * Keeps a map from save key to record class; Register fills it, and Get looks keys up without
 * building a string, thanks to the transparent comparator.
 */
#include "persistence/save/file_type_registry.h"

namespace Velmora::SaveProgress {

void FileTypeRegistry::Register(std::string_view topLevelKey, const Type* type) {
    if (topLevelKey.empty() || !type) return;
    _typeByKey.insert_or_assign(std::string(topLevelKey), type);
}

const Type* FileTypeRegistry::Get(std::string_view topLevelKey) const {
    auto found = _typeByKey.find(topLevelKey);
    return found == _typeByKey.end() ? nullptr : found->second;
}

}  // namespace Velmora::SaveProgress
