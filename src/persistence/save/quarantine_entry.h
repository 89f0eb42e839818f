#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_value.h"

namespace Velmora::SaveProgress {

/// One value cut out of a save file because this build does not know its class, with where it came from, so that a
/// build that knows the class can put it back. Stored in the file's "$quarantine" array under these member names.
struct QuarantineEntry {
    /// The path of the object or list that held it; empty for the file's root.
    std::string ParentPath;
    /// The member's name; none for a list item.
    std::optional<std::string> FieldName;
    bool IsArrayItem = false;
    /// The value itself, "$type" included.
    JsonValue Payload;

    JsonValue ToJson() const;
    /// Throws for a tree that is not an entry.
    static QuarantineEntry FromJson(const JsonValue& json);
    static JsonValue ToJson(const std::vector<QuarantineEntry>& entries);
    /// Throws for a tree that is not a list of entries.
    static std::vector<QuarantineEntry> ListFromJson(const JsonValue& json);
};

}  // namespace Velmora::SaveProgress
