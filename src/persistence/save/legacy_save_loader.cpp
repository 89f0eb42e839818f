#include "persistence/save/legacy_save_loader.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/device/file_system.h"
#include "engine/json/json_serializer.h"
#include "engine/json/json_value.h"

namespace Game {

namespace {

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
    if (text.size() < ending.size()) return false;
    return std::ranges::equal(text.substr(text.size() - ending.size()), ending, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

/// The key of a save file's name, or empty for any other file.
std::string KeyOf(const std::string& name) {
    if (EndsWithIgnoringCase(name, ".json")) return name.substr(0, name.size() - 5);
    if (EndsWithIgnoringCase(name, ".json.bak")) return name.substr(0, name.size() - 9) + ".bak";
    if (EndsWithIgnoringCase(name, ".json.future")) return name.substr(0, name.size() - 12) + ".future";
    return {};
}

void ReadInto(const std::filesystem::path& folder, const std::string& prefix,
              std::vector<std::pair<std::string, std::string>>& files) {
    IFileSystem& disk = Device::Files();
    std::vector<IFileSystem::Entry> entries = disk.List(folder);
    for (const IFileSystem::Entry& entry : entries) {
        if (entry.isDirectory) continue;
        std::string key = KeyOf(entry.name);
        if (key.empty()) continue;
        files.emplace_back(prefix + key, disk.Read(folder / entry.name));
    }
    for (const IFileSystem::Entry& entry : entries)
        if (entry.isDirectory) ReadInto(folder / entry.name, prefix + entry.name + "/", files);
}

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
    return Device::Application().DataFolder() / "Saves";
}

std::vector<std::pair<std::string, std::string>> LegacySaveLoader::ReadFolder(const std::filesystem::path& folder) {
    std::vector<std::pair<std::string, std::string>> files;
    if (Device::Files().IsDirectory(folder)) ReadInto(folder, {}, files);
    return files;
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
            JsonValue& next = (*place)[parts[i]];
            if (next.is_null()) next = JsonValue::object();
            clash = !next.is_object();
            place = &next;
        }
        if (clash || place->contains(parts.back())) {
            Log::Error("[SaveProgress] The old save '{}' collides with one read before and is left out.", key);
            continue;
        }
        (*place)[parts.back()] = std::move(value);
    }
    return result;
}

}  // namespace Game
