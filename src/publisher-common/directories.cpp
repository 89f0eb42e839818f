/*
 * Searches, copies, tests and deletes folder trees. Searches check their arguments through
 * FileSearch first and answer with a result object, while the other functions let filesystem
 * errors propagate. The upward search runs the single-folder one on each ancestor through Climb.
 * The two IsEmpty overloads follow different rules, and DeleteIfEmpty relies on the stricter one.
 */
#include "publisher-common/directories.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <filesystem>

#include "publisher-common/file_search.h"
#include "publisher-common/paths.h"

namespace fs = std::filesystem;

namespace Corvane::Common {

using Async::Operations::OperationResult;
using Async::Operations::ResultOf;

namespace {

ResultOf<std::string> Failed(std::string message) {
    return std::make_shared<OperationResult<std::string>>(std::string(), false, std::move(message));
}

// Compares backwards from the last character; the length test comes first because std::equal reads
// as many characters of the name as the ending has. "Icon.META" ends with ".meta", and an empty
// ending fits every name.
bool EndsWithNoCase(std::string_view name, std::string_view ending) {
    return name.size() >= ending.size() &&
           std::equal(ending.rbegin(), ending.rend(), name.rbegin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

// The result is the parent of the match: a hit on "/a/b/Lib" gives "/a/b".
ResultOf<std::string> Directories::Find(std::string_view location, std::string_view pattern) {
    FileSearch::CheckArguments(location, pattern);
    try {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Paths::Normalize(location)))
            if (entry.is_directory() && FileSearch::Matches(entry.path().filename().string(), pattern))
                return std::make_shared<OperationResult<std::string>>(entry.path().parent_path().generic_string());
    } catch (const fs::filesystem_error& error) {
        // Only these two errors become failed results; others are rethrown. Either way the search
        // ends, even if a match lay further on.
        if (error.code() == std::errc::permission_denied) return Failed("UnauthorizedAccessException");
        if (error.code() == std::errc::filename_too_long) return Failed("PathTooLongException");
        throw;
    }
    return Failed(fmt::format("Directory not found at [{}]", location));
}

ResultOf<std::string> Directories::Find(std::string_view location, std::string_view pattern,
                                        std::uint32_t searchUpwardsLevel) {
    FileSearch::CheckArguments(location, pattern);
    return FileSearch::Climb(
        location, searchUpwardsLevel,
        fmt::format("Directory not found at [{}] and within [{}] steps upwards", location, searchUpwardsLevel),
        [&](const std::string& folder) { return Find(folder, pattern); });
}

void Directories::Copy(std::string_view source, std::string_view target) {
    const fs::path from(Paths::Normalize(source));
    // Unlike remove_all, fs::remove throws on a folder with entries, which is what protects a
    // filled target.
    if (fs::exists(Paths::Normalize(target))) fs::remove(Paths::Normalize(target));
    fs::create_directories(Paths::Normalize(target));
    const fs::path to{std::string(target)};
    for (const fs::directory_entry& entry : fs::directory_iterator(from))
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing);
    for (const fs::directory_entry& entry : fs::directory_iterator(from))
        if (entry.is_directory()) Copy(entry.path().generic_string(), (to / entry.path().filename()).string());
}

bool Directories::IsEmpty(std::string_view path) {
    const fs::path folder(Paths::Normalize(path));
    // The folder test comes first because fs::is_empty throws for a missing path.
    return fs::is_directory(folder) && fs::is_empty(folder);
}

// Walks breadth first. Subfolders are only queued, so a tree of empty folders counts as empty here
// but not in the other overload, and a missing folder throws. With {".meta"}, a tree holding just
// "a.meta" is empty.
bool Directories::IsEmpty(std::string_view path, const std::vector<std::string>& excludeFileExtensions) {
    std::deque<fs::path> folders{fs::path(Paths::Normalize(path))};
    while (!folders.empty()) {
        const fs::path folder = std::move(folders.front());
        folders.pop_front();
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.is_directory()) {
                folders.push_back(entry.path());
                continue;
            }
            const std::string name = entry.path().filename().string();
            const bool excluded = std::ranges::any_of(
                excludeFileExtensions, [&](const std::string& ending) { return EndsWithNoCase(name, ending); });
            if (!excluded) return false;
        }
    }
    return true;
}

void Directories::Delete(std::string_view path) {
    const fs::path folder(Paths::Normalize(path));
    // A missing path or a plain file is left alone without an error.
    if (fs::is_directory(folder)) fs::remove_all(folder);
}

void Directories::DeleteIfEmpty(std::string_view path) {
    if (IsEmpty(path)) Delete(path);
}

// Goes in the given order, so children belong before parents: {"a/b", "a"} can remove both, while
// {"a", "a/b"} keeps "a".
void Directories::DeleteIfEmpty(std::initializer_list<std::string_view> paths) {
    for (std::string_view each : paths) DeleteIfEmpty(each);
}

// Makes missing parents too, and an existing folder is no error.
void Directories::Create(std::string_view path) {
    fs::create_directories(Paths::Normalize(path));
}

void Directories::Create(std::initializer_list<std::string_view> paths) {
    for (std::string_view each : paths) Create(each);
}

}  // namespace Corvane::Common
