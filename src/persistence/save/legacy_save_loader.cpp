/*
 * Turns a folder of old save files into one JSON object. Load finds the folder, reads it into
 * pairs of key and text, and Assemble parses each text and nests it by the slashes in its key.
 */
#include "persistence/save/legacy_save_loader.h"

#include "engine/core/log.h"
#include "engine/json/json_serializer.h"
#include "engine/json/json_value.h"
#include "persistence/save/progress_utility.h"

namespace Game {

namespace {

// "Achievement/first_ride" gives two parts and a key without a slash gives one. The list is never
// empty, so Assemble may call back() on it.
std::vector<std::string> PartsOf(const std::string& key) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t slash; (slash = key.find('/', start)) != std::string::npos; start = slash + 1)
        parts.push_back(key.substr(start, slash - start));
    parts.push_back(key.substr(start));
    return parts;
}

}  // namespace

JsonValue LegacySaveLoader::Load() {
    return Assemble(ReadFolder(LegacyFolder()));
}

std::filesystem::path LegacySaveLoader::LegacyFolder() {
    return Velmora::SaveProgress::ProgressUtility::LegacySaveDirectory();
}

std::vector<std::pair<std::string, std::string>> LegacySaveLoader::ReadFolder(const std::filesystem::path& folder) {
    return Velmora::SaveProgress::ProgressUtility::EnumerateData(folder);
}

JsonValue LegacySaveLoader::Assemble(const std::vector<std::pair<std::string, std::string>>& files) {
    JsonValue result = JsonValue::object();
    for (const auto& [key, text] : files) {
        JsonValue value;
        try {
            value = JsonSerializer::Parse(text, key);
        } catch (const std::exception& error) {
            Log::Error("[SaveProgress] The old save '{}' is not JSON and is left out: {}", key, error.what());
            continue;
        }
        std::vector<std::string> parts = PartsOf(key);
        JsonValue* place = &result;
        bool clash = false;
        for (std::size_t i = 0; i + 1 < parts.size() && !clash; i++) {
            // Indexing creates a missing member as null, which the next line turns into an object.
            // Any other value there is a clash: after "Achievement" was read as 5,
            // "Achievement/first_ride" has nowhere to go.
            JsonValue& next = (*place)[parts[i]];
            if (next.is_null()) next = JsonValue::object();
            clash = !next.is_object();
            place = &next;
        }
        // The clash test goes first, as place may then point to a value that is not an object.
        if (clash || place->contains(parts.back())) {
            Log::Error("[SaveProgress] The old save '{}' collides with one read before and is left out.", key);
            continue;
        }
        (*place)[parts.back()] = std::move(value);
    }
    return result;
}

}  // namespace Game
