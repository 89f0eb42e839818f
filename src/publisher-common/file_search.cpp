/*
 * Holds the name matching, argument checks and upward walk that the file and folder searches
 * share. CheckArguments throws before a search starts. Climb calls the given search on one folder
 * after another and returns the first success, or a failed result of its own.
 */
#include "publisher-common/file_search.h"

#include <fmt/format.h>

#include <filesystem>
#include "publisher-common/paths.h"

namespace Corvane::Common {

using Async::Operations::OperationResult;

bool FileSearch::Matches(std::string_view name, std::string_view pattern) {
    // The classic two-pointer match with a single backtrack point for the latest "*".
    std::size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            // Lets the latest star take one more character and retries: for "abcb" and "*b", the
            // first "b" leaves "cb" over, so the star grows until it covers "abc".
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

void FileSearch::CheckArguments(std::string_view location, std::string_view pattern) {
    const auto blank = [](std::string_view text) {
        return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
    };
    if (blank(location) || blank(pattern))
        throw ArgumentException(fmt::format("Invalid arguments: location -> [{}], pattern -> [{}]", location, pattern));
    if (!std::filesystem::is_directory(Paths::Normalize(location)))
        throw DirectoryNotFoundException(fmt::format("Directory [{}] doesn't exist", location));
}

Async::Operations::ResultOf<std::string> FileSearch::Climb(
    std::string_view location, std::uint32_t level, std::string message,
    const std::function<Async::Operations::ResultOf<std::string>(const std::string&)>& search) {
    if (level == 0) throw OutOfRangeException("searchUpwardsLevel: Search upwards level must be greater than zero");
    std::filesystem::path current = std::filesystem::absolute(Paths::Normalize(location)).lexically_normal();
    // A trailing slash leaves an empty last part; without dropping it, the first climb would go
    // from "/a/b/" to "/a/b" and waste a step.
    if (current.has_filename() == false && current != current.root_path()) current = current.parent_path();
    for (std::uint32_t step = 0;; ++step) {
        auto found = search(current.generic_string());
        if (found->IsSuccess()) return found;
        // With level 2 from "/a/b/c", the folders c, b and a are searched, three in all. The root
        // is its own parent and ends the climb early.
        if (step + 1 > level || current == current.parent_path()) break;
        current = current.parent_path();
    }
    return std::make_shared<OperationResult<std::string>>(std::string(), false, std::move(message));
}

}  // namespace Corvane::Common
