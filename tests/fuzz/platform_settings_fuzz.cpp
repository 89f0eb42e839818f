// `platform.json` as a tester may write it: the reader takes every byte without failing, and what it gives routes web
// addresses and hands out remote values.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/device/platform_settings.h"
#include "platform/settings/platform_settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PlatformSettings settings = ParsePlatformSettings(text, "platform.json", "/fuzz");
    for (const char* url : {"https://time.example.com/now?x=1", "", "h"}) (void)settings.Route(url);
    for (const auto& [from, to] : settings.addresses) (void)settings.Route(from);
    if (settings.remoteConfig)
        for (const auto& [key, value] : settings.remoteConfig->items())
            (void)value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return 0;
}
