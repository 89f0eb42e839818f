#include "platform/consent/device_language.h"

#include <cstdlib>

std::string LanguageCodeOfLocale(std::string_view locale) {
    // "ll_CC.charset@modifier": the charset and the modifier say nothing of the language.
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return {};
    std::string code(locale);
    for (char& c : code)
        if (c == '_') c = '-';
    return code;
}

std::string DeviceLanguageCode() {
    // The order in which the C library itself looks for the language of messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return LanguageCodeOfLocale(value);
    }
    return {};
}
