#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Common {

/// Path text as the publisher's tools write it: forward slashes, no blanks at the ends.
namespace Paths {

std::string Normalize(std::string_view path);
std::string Combine(std::string_view first, std::string_view second);
std::string Combine(std::initializer_list<std::string_view> paths);
/// Nothing for a root or an empty path.
std::optional<std::string> GetDirectoryName(std::string_view path);
std::string GetFileName(std::string_view path);

}  // namespace Paths

}  // namespace Corvane::Common
