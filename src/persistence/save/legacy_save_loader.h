#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/json/json_fwd.h"

namespace Game {

/// Reads the save folder of the builds before accounts, for the one-time import into the player's account.
class ILegacySaveLoader {
public:
    virtual ~ILegacySaveLoader() = default;
    /// One member per top-level save key; a key in a subfolder, "Achievement/first_ride", nests as
    /// {"Achievement": {"first_ride": …}}.
    virtual JsonValue Load() = 0;
};

/// The old folder is the data folder's "Saves". A file that is not JSON, or whose key collides with one read before,
/// is logged and left out, so that one damaged file does not hold the rest of the progress back; a file that cannot
/// be read at all ends the load with its `IOException`.
class LegacySaveLoader : public Object, public ILegacySaveLoader {
public:
    JsonValue Load() override;

    static std::filesystem::path LegacyFolder();
    /// Every save file below `folder` by key, with the sidecar files under the key and their suffix: files first,
    /// then each subfolder, in name order.
    static std::vector<std::pair<std::string, std::string>> ReadFolder(const std::filesystem::path& folder);
    /// Nests the texts by the parts of their keys.
    static JsonValue Assemble(const std::vector<std::pair<std::string, std::string>>& files);
};

}  // namespace Game
