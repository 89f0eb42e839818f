#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The start-up list's log lines.
namespace InitializationUtility {
/// Always written, to the information log.
void Log(std::string_view message);
/// "340 ms" below a second, "2.50 s" from one.
std::string FormatElapsed(std::int64_t milliseconds);
}  // namespace InitializationUtility
