#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "publisher-common/async/operation_result.h"

class IApplication;

namespace Corvane::Common {

/// File searches and writes for the build tools.
namespace Files {

/// The full path of the first file below `location`, at any depth, whose name matches `pattern` ("*", "?").
Async::Operations::ResultOf<std::string> Find(std::string_view location, std::string_view pattern);
/// The same in `location` and then in up to `searchUpwardsLevel` of its ancestors.
Async::Operations::ResultOf<std::string> Find(std::string_view location, std::string_view pattern,
                                              std::uint32_t searchUpwardsLevel);
/// Below the program's assets folder.
Async::Operations::ResultOf<std::string> FindInAssets(const IApplication& application, std::string_view fileName);
/// Below the "Plugins" folder of the assets.
Async::Operations::ResultOf<std::string> FindInPlugins(const IApplication& application, std::string_view fileName);
/// Replaces the file; its folder must exist.
void WriteAllText(std::string_view path, std::string_view text);
/// Replaces the file, creating its folder first.
void ReplaceAllText(std::string_view path, std::string_view text);
void ReplaceAllText(std::string_view directoryPath, std::string_view filename, std::string_view text);

}  // namespace Files

}  // namespace Corvane::Common
