#pragma once

#include <string>
#include <string_view>

/// The language the player set on this device, as a code of language and region, "de-DE"; empty when the device
/// names none. Read from the locale variables of the environment, as a phone's settings would give it.
std::string DeviceLanguageCode();

/// The same from one locale name as the environment writes it, "de_DE.UTF-8" or "pt_BR@euro".
std::string LanguageCodeOfLocale(std::string_view locale);
