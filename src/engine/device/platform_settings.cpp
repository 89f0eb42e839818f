/*
 * Supplies the default remote configuration and rewrites web addresses by their longest matching
 * prefix.
 */
#include "engine/device/platform_settings.h"

#include <nlohmann/json.hpp>

PlatformSettings::PlatformSettings() : remoteConfig(std::make_shared<const JsonValue>(JsonValue::object())) {}

// With entries for "x/" and "x/api/", "x/api/v1" takes the second and keeps "v1"; of equal lengths
// the earlier wins.
std::optional<std::string> PlatformSettings::Route(std::string_view url) const {
    const std::pair<std::string, std::string>* best = nullptr;
    for (const auto& entry : addresses)
        if (!entry.first.empty() && url.starts_with(entry.first) && (!best || entry.first.size() > best->first.size()))
            best = &entry;
    if (!best) return std::nullopt;
    return best->second + std::string(url.substr(best->first.size()));
}
