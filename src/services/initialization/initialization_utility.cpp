/*
 * Writes start-up log lines and formats the durations shown in them.
 */
#include "services/initialization/initialization_utility.h"

#include <fmt/format.h>

#include "engine/core/log.h"

void InitializationUtility::Log(std::string_view message) {
    // The message is passed as an argument, so braces in a task name are not read as placeholders.
    Log::Info("{}", message);
}

std::string InitializationUtility::FormatElapsed(std::int64_t milliseconds) {
    if (milliseconds >= 1000) return fmt::format("{:.2f} s", float(milliseconds) / 1000);
    return fmt::format("{} ms", milliseconds);
}
