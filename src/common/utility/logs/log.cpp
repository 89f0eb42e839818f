/*
 * Sends tagged lines to the engine's log and, in the editor, drops those that a configuration
 * rules out. The three level calls meet in one writer, which filters first, then builds the line.
 * The configuration is loaded on first use and stays in one shared static slot until it is reset.
 */
#include "common/utility/logs/log.h"

#include <memory>

#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/json/json_serializer.h"
#include "engine/json/json_value.h"

namespace Velmora::Logs {

namespace {

std::unique_ptr<LogConfig>& Cached() {
    static std::unique_ptr<LogConfig> config;
    return config;
}

// The result is not null: with no engine, no asset or a failed read it is a default record, which
// the caller caches like a loaded one.
std::unique_ptr<LogConfig> LoadConfig() {
    auto config = std::make_unique<LogConfig>();
    if (!Engine::Exists()) return config;
    try {
        if (std::shared_ptr<const Asset> asset = Resources::Current().TryLoad("LogConfig")) {
            // The record read is what stays; the document goes.
            Resources::Current().Release("LogConfig");
            JsonSerializer({.fileName = asset->File().string()})
                .FromJson(asset->Root(), config.get(), ShapeOf<LogConfig>());
        }
    } catch (const std::exception& error) {
        ::Log::Warning("The log configuration cannot be read, so every line prints: {}", error.what());
        // A read that throws may have filled some members already, so a fresh record replaces it.
        config = std::make_unique<LogConfig>();
    }
    return config;
}

bool InEditor() {
    return Device::HasApplication() && Device::Application().IsEditor();
}

}  // namespace

void Log::Info(std::string_view message, std::string_view group) {
    Write(LogLevel::Info, message, group);
}

void Log::Warning(std::string_view message, std::string_view group) {
    Write(LogLevel::Warning, message, group);
}

void Log::Error(std::string_view message, std::string_view group) {
    Write(LogLevel::Error, message, group);
}

bool Log::IsLogLevelAllowed(LogLevel level, std::string_view group) {
    const LogConfig& config = Config();
    // The general level is a floor that a group can raise but not lower: with Warning in general
    // and Info for the group, an Info line is still dropped.
    if (level < config.GeneralLogLevel) return false;
    if (group.empty()) return true;
    auto entry = config.LogGroups.find(std::string(group));
    if (entry == config.LogGroups.end()) return true;
    return level >= entry->second.LogLevel;
}

std::string Log::CreateTag(std::string_view group) {
    if (group.empty()) return {};
    return "[" + std::string(group) + "] ";
}

const LogConfig& Log::Config() {
    std::unique_ptr<LogConfig>& config = Cached();
    if (!config) config = LoadConfig();
    return *config;
}

void Log::ResetConfig() {
    Cached() = nullptr;
}

void Log::Write(LogLevel level, std::string_view message, std::string_view group) {
    // Outside the editor the test stops at its first half, so writing a line loads no
    // configuration.
    if (InEditor() && !IsLogLevelAllowed(level, group)) return;
    const std::string line = CreateTag(group) + std::string(message);
    switch (level) {
        case LogLevel::Info: ::Log::Write(::LogLevel::Info, line); break;
        case LogLevel::Warning: ::Log::Write(::LogLevel::Warning, line); break;
        case LogLevel::Error: ::Log::Write(::LogLevel::Error, line); break;
    }
}

}  // namespace Velmora::Logs
