#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "publisher-common/async/operation_result.h"

namespace Corvane::Common {

/// Folder searches and housekeeping for the build tools. Bad arguments and missing folders are thrown; a search
/// that finds nothing is a failed result.
namespace Directories {

/// The folder holding the first folder below `location`, at any depth, whose name matches `pattern` ("*", "?").
Async::Operations::ResultOf<std::string> Find(std::string_view location, std::string_view pattern);
/// The same in `location` and then in up to `searchUpwardsLevel` of its ancestors.
Async::Operations::ResultOf<std::string> Find(std::string_view location, std::string_view pattern,
                                              std::uint32_t searchUpwardsLevel);
/// Replaces an existing empty `target` (a non-empty one fails before anything is copied) with a copy of `source`.
void Copy(std::string_view source, std::string_view target);
/// False for a missing folder.
bool IsEmpty(std::string_view path);
/// Whether no file in the whole tree counts; a file whose name ends with one of the extensions does not.
bool IsEmpty(std::string_view path, const std::vector<std::string>& excludeFileExtensions);
void Delete(std::string_view path);
void DeleteIfEmpty(std::string_view path);
void DeleteIfEmpty(std::initializer_list<std::string_view> paths);
void Create(std::string_view path);
void Create(std::initializer_list<std::string_view> paths);

}  // namespace Directories

}  // namespace Corvane::Common
