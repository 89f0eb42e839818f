#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/object.h"

class Type;

namespace Velmora::SaveProgress {

/// Remembers which record class each top-level save key was last read as, so that code which only has a key's text
/// can still read it by its class.
class FileTypeRegistry : public Object {
public:
    /// An empty key or a missing class is ignored; a later call replaces the class.
    void Register(std::string_view topLevelKey, const Type* type);
    /// Null when the key was never read.
    const Type* Get(std::string_view topLevelKey) const;

private:
    std::map<std::string, const Type*, std::less<>> _typeByKey;
};

}  // namespace Velmora::SaveProgress
