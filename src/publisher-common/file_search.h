#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/exceptions.h"
#include "publisher-common/async/operation_result.h"

namespace Corvane::Common {

/// A folder that a tool was pointed at is not there.
struct DirectoryNotFoundException : Exception {
    using Exception::Exception;
};

namespace FileSearch {

/// Whether a file or folder name matches a pattern of "*" (any run) and "?" (any one character).
bool Matches(std::string_view name, std::string_view pattern);
/// Throws for a blank location or pattern, and for a location that is not a folder.
void CheckArguments(std::string_view location, std::string_view pattern);
/// Runs `search` on the location and then on its ancestors, up to `level` of them, until one succeeds; nothing
/// found gives a failed result with `message` and the empty string.
Async::Operations::ResultOf<std::string> Climb(
    std::string_view location, std::uint32_t level, std::string message,
    const std::function<Async::Operations::ResultOf<std::string>(const std::string&)>& search);

}  // namespace FileSearch

}  // namespace Corvane::Common
