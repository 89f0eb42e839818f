/*
 * Passes messages to the engine's log at the matching level, with the common prefix in front.
 */
#include "features/consent/region/consent_log.h"

#include "engine/core/log.h"

namespace UCM {

// The message is an argument, not the format string, so braces in a JSON preview print as they
// stand.
void ConsentLog::Info(std::string_view message) {
    ::Log::Info("{}{}", Prefix, message);
}

void ConsentLog::Warning(std::string_view message) {
    ::Log::Warning("{}{}", Prefix, message);
}

void ConsentLog::Error(std::string_view message) {
    ::Log::Error("{}{}", Prefix, message);
}

}  // namespace UCM
