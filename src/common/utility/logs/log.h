#pragma once

#include <string>
#include <string_view>

#include "common/utility/logs/log_config.h"

namespace Velmora::Logs {

/// The studio's log: each line reads "[" + group + "] " + message and goes to the engine's log at its level. Inside
/// the authoring editor the configuration filters lines by group; a shipped game prints every one.
class Log {
public:
    static void Info(std::string_view message, std::string_view group = {});
    static void Warning(std::string_view message, std::string_view group = {});
    static void Error(std::string_view message, std::string_view group = {});

    /// The level and group filter of the configuration.
    static bool IsLogLevelAllowed(LogLevel level, std::string_view group);
    /// "[" + group + "] ", or nothing for no group.
    static std::string CreateTag(std::string_view group);

    /// "LogConfig" from the assets, read once; an empty configuration when there is none or it cannot be read.
    static const LogConfig& Config();
    /// Forgets the configuration read, so that the next line reads it again.
    static void ResetConfig();

private:
    static void Write(LogLevel level, std::string_view message, std::string_view group);
};

}  // namespace Velmora::Logs
