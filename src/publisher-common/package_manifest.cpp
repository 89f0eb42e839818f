#include "publisher-common/package_manifest.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/exceptions.h"

namespace fs = std::filesystem;

namespace Corvane::Common {

namespace {

std::optional<fs::path> FindManifestFile(const fs::path& sourceFile) {
    std::error_code error;
    for (fs::path folder = sourceFile.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        // A project's root ends the climb: its own manifest belongs to no package.
        if (fs::is_directory(folder / "Assets", error) || fs::is_directory(folder / "Packages", error))
            return std::nullopt;
        if (fs::is_regular_file(folder / "package.json", error)) return folder / "package.json";
        if (folder == folder.parent_path()) break;
    }
    return std::nullopt;
}

std::optional<PackageManifest::Data> Read(const fs::path& file) {
    try {
        std::ifstream stream(file, std::ios::binary);
        const nlohmann::json json = nlohmann::json::parse(stream);
        PackageManifest::Data data;
        for (auto [key, field] :
             {std::pair{"name", &data.name}, {"displayName", &data.displayName}, {"version", &data.version}})
            if (json.contains(key) && json.at(key).is_string()) *field = json.at(key).get<std::string>();
        return data;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::string PackageManifest::Data::ToString() const {
    return fmt::format("Data {{ name = {}, displayName = {}, version = {} }}", name, displayName, version);
}

PackageManifest::PackageManifest(std::source_location caller)
    : PackageManifest(fs::path(caller.file_name() != nullptr ? caller.file_name() : "")) {}

PackageManifest::PackageManifest(const fs::path& sourceFile) {
    if (sourceFile.empty()) return;
    if (const std::optional<fs::path> manifest = FindManifestFile(fs::absolute(sourceFile))) _data = Read(*manifest);
}

std::string PackageManifest::Name() const {
    return _data ? _data->name : "Undefined";
}

std::string PackageManifest::DisplayName() const {
    return _data ? _data->displayName : Name();
}

std::string PackageManifest::Version() const {
    if (!_data) return "0.0.0.1";
    std::string digits;
    for (char c : _data->version)
        if ((c >= '0' && c <= '9') || c == '.') digits += c;
    std::vector<int> parts;
    for (std::size_t start = 0;;) {
        const std::size_t dot = std::min(digits.find('.', start), digits.size());
        int part = 0;
        const auto [end, error] = std::from_chars(digits.data() + start, digits.data() + dot, part);
        if (error != std::errc() || end != digits.data() + dot)
            throw FormatException(fmt::format("[{}] is not a version", _data->version));
        parts.push_back(part);
        if (dot == digits.size()) break;
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4)
        throw FormatException(fmt::format("[{}] is not a version of two to four numbers", _data->version));
    return fmt::format("{}", fmt::join(parts, "."));
}

std::string PackageManifest::Identity() const {
    return fmt::format("{} {}", DisplayName(), Version());
}

std::string PackageManifest::ToString() const {
    return _data ? _data->ToString() : "No manifest data";
}

}  // namespace Corvane::Common
