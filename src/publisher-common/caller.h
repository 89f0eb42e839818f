#pragma once

#include <source_location>
#include <string>

namespace Corvane::Common {

/// Where code lives in the source tree, for tools that look for files beside their own sources.
namespace Caller {

/// The source file of the code that calls it.
inline std::string CallerFilePath(std::source_location location = std::source_location::current()) {
    return location.file_name();
}
/// This file's own path, and its folder.
std::string File();
std::string Directory();

}  // namespace Caller

}  // namespace Corvane::Common
