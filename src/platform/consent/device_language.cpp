#include "platform/consent/device_language.h"

#include <cstdlib>
#include <utility>

std::string LanguageCodeOfLocale(std::string_view locale) {
    // "ll_CC.charset@modifier": the charset and the modifier say nothing of the language.
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return {};
    std::string code(locale);
    for (char& c : code)
        if (c == '_') c = '-';
    // A phone names three languages by the codes they had before they were renamed, and the consent texts are keyed
    // as the phone names them.
    const std::string language = code.substr(0, code.find('-'));
    for (auto [now, before] : {std::pair{"he", "iw"}, {"id", "in"}, {"yi", "ji"}})
        if (language == now) code.replace(0, language.size(), before);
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
