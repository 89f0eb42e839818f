/*
 * Maps accounts to save folders and the files in them to storage keys. Enumeration walks a folder
 * tree depth first, strips the file endings and reads each match whole, with keys relative to the
 * start folder and parts joined by '/'. The escaping and key checks work on text alone and never
 * touch the disk.
 */
#include "persistence/save/progress_utility.h"

#include <algorithm>
#include <cctype>

#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/device/file_system.h"
#include "persistence/accounts/auth_interfaces.h"

namespace Velmora::SaveProgress {

namespace {

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
    if (text.size() < ending.size()) return false;
    return std::ranges::equal(text.substr(text.size() - ending.size()), ending, [](char a, char b) {
        // The casts matter because tolower is undefined for negative char values other than EOF,
        // which bytes above 127 can be.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

void Collect(const std::string& prefix, const std::filesystem::path& folder,
             std::vector<std::pair<std::string, std::string>>& pairs) {
    IFileSystem& files = Device::Files();
    if (!files.IsDirectory(folder)) return;
    const auto entries = files.List(folder);
    for (const auto& entry : entries) {
        if (entry.isDirectory) continue;
        std::string base;
        // "Wallet.JSON" gives "Wallet", and "Wallet.JSON.BAK" gives "Wallet.bak": the sidecar
        // suffix is always written in lower case, whatever the file's own case, so that callers
        // can compare keys exactly.
        std::string key;
        if (EndsWithIgnoringCase(entry.name, ProgressUtility::SAVE_FILE_EXTENSION))
            key = entry.name.substr(0, entry.name.size() - 5);
        else if (ProgressUtility::TryStripSidecarSuffix(entry.name, ".bak", base))
            key = base + ".bak";
        else if (ProgressUtility::TryStripSidecarSuffix(entry.name, ".future", base))
            key = base + ".future";
        else
            continue;  // temporary files of an interrupted write among them
        pairs.emplace_back(prefix + key, files.Read(folder / entry.name));
    }
    // A second pass over the same listing, so that a folder's own files all come before those of
    // its subfolders.
    for (const auto& entry : entries)
        if (entry.isDirectory) Collect(prefix + entry.name + "/", folder / entry.name, pairs);
}

}  // namespace

std::filesystem::path ProgressUtility::LegacySaveDirectory() {
    return Device::Application().DataFolder() / SAVE_FOLDER_NAME;
}

std::filesystem::path ProgressUtility::GetSaveFolderPath(const Velmora::Auth::IAuthProvider& provider) {
    return Device::Application().DataFolder() / (std::string(SAVE_FOLDER_NAME) + "." + EscapeFolderPart(provider.Id()) +
                                                 "." + EscapeFolderPart(provider.PlayerId()));
}

std::string ProgressUtility::EscapeFolderPart(std::string_view part) {
    std::string escaped;
    escaped.reserve(part.size());
    for (char c : part) {
        // The percent sign is escaped too, so that different ids never share a folder: "a/b"
        // becomes "a%2Fb", while an id that is literally "a%2Fb" becomes "a%252Fb".
        switch (c) {
            case '%': escaped += "%25"; break;
            case '/': escaped += "%2F"; break;
            case '\\': escaped += "%5C"; break;
            case '\0': escaped += "%00"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

bool ProgressUtility::IsSafeKey(std::string_view key) {
    if (key.starts_with('/') || key.find('\\') != key.npos || key.find('\0') != key.npos) return false;
    // Compares whole parts between slashes: "a/../b" is refused, but "a/..b" passes. An empty key
    // is a single empty part and passes as well.
    for (std::size_t start = 0;;) {
        const std::size_t slash = key.find('/', start);
        const std::string_view part = key.substr(start, slash == key.npos ? key.npos : slash - start);
        if (part == "..") return false;
        if (slash == key.npos) return true;
        start = slash + 1;
    }
}

std::vector<std::pair<std::string, std::string>> ProgressUtility::EnumerateData(
    const std::filesystem::path& directory) {
    return EnumerateData(directory, directory);
}

std::vector<std::pair<std::string, std::string>> ProgressUtility::EnumerateData(
    const std::filesystem::path& startDirectory, const std::filesystem::path& targetDirectory) {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::string prefix;
    // With start "Saves" and target "Saves/Achievement" the prefix is "Achievement/", so a file
    // gets the same key as in a walk of the whole start folder. Equal paths need no prefix.
    if (targetDirectory != startDirectory) {
        prefix = targetDirectory.lexically_relative(startDirectory).generic_string();
        std::replace(prefix.begin(), prefix.end(), '\\', '/');
        while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
        if (!prefix.empty()) prefix += '/';
    }
    Collect(prefix, targetDirectory, pairs);
    return pairs;
}

bool ProgressUtility::TryStripSidecarSuffix(std::string_view fileName, std::string_view suffix, std::string& baseName) {
    // The suffix ".bak" makes the ending ".json.bak", so "Wallet.bak" does not match. On a
    // mismatch the base name is left untouched.
    const std::string ending = std::string(SAVE_FILE_EXTENSION) + std::string(suffix);
    if (!EndsWithIgnoringCase(fileName, ending)) return false;
    baseName = std::string(fileName.substr(0, fileName.size() - ending.size()));
    return true;
}

}  // namespace Velmora::SaveProgress
