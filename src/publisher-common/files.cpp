/*
 * Finds files by name pattern and writes text files. The upward, Assets and Plugins searches all
 * end in the single-folder Find, which checks the location and returns the first match as an
 * absolute path. ReplaceAllText prepares the folder and then hands over to WriteAllText, which
 * expects it to exist.
 */
#include "publisher-common/files.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "engine/device/application.h"
#include "publisher-common/file_search.h"
#include "publisher-common/paths.h"

namespace fs = std::filesystem;

namespace Corvane::Common {

using Async::Operations::OperationResult;
using Async::Operations::ResultOf;

// Directory order is unspecified, so with several matches any of them may come back. Filesystem
// errors are not turned into failed results here, unlike in the folder search.
ResultOf<std::string> Files::Find(std::string_view location, std::string_view pattern) {
    FileSearch::CheckArguments(location, pattern);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Paths::Normalize(location)))
        if (entry.is_regular_file() && FileSearch::Matches(entry.path().filename().string(), pattern))
            return std::make_shared<OperationResult<std::string>>(fs::absolute(entry.path()).generic_string());
    return std::make_shared<OperationResult<std::string>>(
        std::string(), false, fmt::format("File [{}] not found within at path [{}]", pattern, location));
}

ResultOf<std::string> Files::Find(std::string_view location, std::string_view pattern,
                                  std::uint32_t searchUpwardsLevel) {
    FileSearch::CheckArguments(location, pattern);
    return FileSearch::Climb(location, searchUpwardsLevel,
                             fmt::format("File [{}] not found within at path [{}] with upwards depth of [{}]", pattern,
                                         location, searchUpwardsLevel),
                             [&](const std::string& folder) { return Find(folder, pattern); });
}

// The name is used as a pattern, so "*" and "?" act as wildcards.
ResultOf<std::string> Files::FindInAssets(const IApplication& application, std::string_view fileName) {
    return Find(application.AssetsFolder().generic_string(), fileName);
}

// Throws when there is no Plugins folder, rather than giving a failed result.
ResultOf<std::string> Files::FindInPlugins(const IApplication& application, std::string_view fileName) {
    return Find((application.AssetsFolder() / "Plugins").generic_string(), fileName);
}

void Files::WriteAllText(std::string_view path, std::string_view text) {
    const std::string file = Paths::Normalize(path);
    // Binary mode keeps line endings as given on every platform; trunc drops the old content.
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    // A failed open skips the write and falls through to the throw below.
    if (stream) stream.write(text.data(), std::streamsize(text.size()));
    if (!stream) throw fs::filesystem_error("Cannot write the file", file, std::make_error_code(std::errc::io_error));
}

void Files::ReplaceAllText(std::string_view path, std::string_view text) {
    const std::optional<std::string> folder = Paths::GetDirectoryName(path);
    if (!folder) throw InvalidOperationException(fmt::format("The path [{}] names no folder", path));
    // An empty folder name, unlike none at all, is accepted: nothing has to be created.
    if (!folder->empty()) fs::create_directories(*folder);
    if (Paths::GetFileName(path).empty())
        throw ArgumentException(fmt::format("File name is null or empty. Path: {}", path));
    WriteAllText(path, text);
}

void Files::ReplaceAllText(std::string_view directoryPath, std::string_view filename, std::string_view text) {
    ReplaceAllText(Paths::Combine(directoryPath, filename), text);
}

}  // namespace Corvane::Common
