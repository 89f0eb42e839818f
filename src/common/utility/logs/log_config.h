#pragma once

#include <string>

#include "common/utility/serializable_dictionary.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"

namespace Velmora::Logs {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

/// The level from which one group's lines print.
struct LogGroupSettings {
    LogGroupSettings() = default;
    LogGroupSettings(std::string groupName, LogLevel logLevel) : GroupName(std::move(groupName)), LogLevel(logLevel) {}

    std::string GroupName;
    Logs::LogLevel LogLevel = Logs::LogLevel::Info;

    BOOST_DESCRIBE_CLASS(LogGroupSettings, (), (GroupName, LogLevel), (), ())
};

/// Which lines of the studio log print while the game runs in the authoring editor: `assets/LogConfig.json`.
class LogConfig final : public Object {
public:
    LogLevel GeneralLogLevel = LogLevel::Info;
    Utility::SerializableDictionary<std::string, LogGroupSettings> LogGroups;

    BOOST_DESCRIBE_CLASS(LogConfig, (), (GeneralLogLevel, LogGroups), (), ())
};

/// Names the log group of the class it marks; nothing reads it at run time.
struct LogGroupAttribute {
    std::string_view Name;
};

}  // namespace Velmora::Logs
