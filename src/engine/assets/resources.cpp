/*
 * Keeps a use-counted cache of parsed JSON documents in front of the file system. Lookups go
 * through KeyOf, so different spellings of a path meet in one entry. TryLoad raises that entry's
 * count or reads, parses and stores the file; Load turns its null into an exception, and Release
 * lowers the count.
 */
#include "engine/assets/resources.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/asset.h"
#include "engine/core/exceptions.h"
#include "engine/device/application.h"
#include "engine/device/device.h"

namespace fs = std::filesystem;

const fs::path& Resources::Root() const {
    // Resolved on first use and then kept, so a root set beforehand means the application is not
    // asked.
    if (_root.empty()) {
        if (!Device::HasApplication())
            throw InvalidOperationException("There is no assets folder: no application is installed and none was set.");
        _root = Device::Application().AssetsFolder();
    }
    return _root;
}

std::string Resources::KeyOf(std::string_view path) {
    std::string key(path);
    // Both "configs/A.json" and "configs/./A" end up as the key "configs/A"; ".json" alone becomes
    // empty and is refused below.
    if (key.ends_with(".json")) key.resize(key.size() - 5);
    fs::path relative(key);
    if (key.empty() || relative.is_absolute())
        throw ArgumentException(fmt::format("'{}' is not a path inside the assets folder.", path));
    for (const auto& part : relative)
        if (part == "..") throw ArgumentException(fmt::format("'{}' is not a path inside the assets folder.", path));
    return relative.lexically_normal().generic_string();
}

fs::path Resources::FileOf(std::string_view path) const {
    return Root() / (KeyOf(path) + ".json");
}

bool Resources::Exists(std::string_view path) const {
    std::error_code error;
    // With the error code, a file system error reads as false instead of throwing; a path that
    // KeyOf refuses still throws.
    return fs::is_regular_file(FileOf(path), error);
}

int Resources::UseCount(std::string_view path) const {
    auto it = _loaded.find(KeyOf(path));
    return it == _loaded.end() ? 0 : it->second.uses;
}

std::shared_ptr<const Asset> Resources::TryLoad(std::string_view path) {
    std::string key = KeyOf(path);
    if (auto it = _loaded.find(key); it != _loaded.end()) {
        it->second.uses++;
        return it->second.asset;
    }

    fs::path file = FileOf(key);
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        std::error_code error;
        if (!fs::exists(file, error)) return nullptr;
        throw AssetException(fmt::format("The asset '{}' could not be read.", file.string()));
    }
    std::stringstream text;
    text << stream.rdbuf();
    _reads++;

    Asset::Json root;
    try {
        root = Asset::Json::parse(text.str());
    } catch (const std::exception& error) {
        throw AssetException(fmt::format("The asset '{}' is not valid JSON: {}", file.string(), error.what()));
    }
    auto asset = std::make_shared<const Asset>(key, file, std::move(root));
    // Stored only once parsing has succeeded, so a failed load leaves no entry and takes no use.
    _loaded[key] = {asset, 1};
    return asset;
}

std::shared_ptr<const Asset> Resources::Load(std::string_view path) {
    if (auto asset = TryLoad(path)) return asset;
    throw AssetException(fmt::format("The asset '{}' does not exist.", FileOf(path).string()));
}

void Resources::Release(std::string_view path) {
    auto it = _loaded.find(KeyOf(path));
    // After two loads the first release leaves 1 use and the second reaches 0 and erases the
    // entry. Remaining holders of the pointer keep their document, but the next load reads the
    // file again.
    if (it != _loaded.end() && --it->second.uses <= 0) _loaded.erase(it);
}
