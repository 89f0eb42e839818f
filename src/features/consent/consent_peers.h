#pragma once

#include <functional>
#include <string>

#include "engine/async/task.h"

namespace UCM {

class UserConsentSettings;

/// What the consent flow asks of its neighbours: the player's country and the list of countries that need the consent
/// form, the analytics SDK's consent signals, and the conversion of right-to-left and Indic texts for display. They
/// start as the game's own; a test puts its own in their place, and one left empty does the plain thing named on it.
struct ConsentPeers {
    /// The country code, lower case; empty when none is known. Empty: no country is known.
    std::function<Task<std::string>()> regionCode;
    /// Refreshes the settings' list of countries that need the consent form. Empty: the built-in list stays.
    std::function<Task<>(UserConsentSettings&)> updateCountries;
    /// Analytics storage, ad storage, ad user data and ad personalisation. Empty: only logged.
    std::function<void(bool, bool, bool, bool)> setConsentSignals;
    /// Sends the signals that the consent form's stored answer gives. Empty: only logged.
    std::function<void()> applyConsentFromForm;
    /// Arabic shaping for right-to-left display. Empty: unchanged.
    std::function<std::string(const std::string&)> shapeArabic;
    /// Hebrew turned for right-to-left display. Empty: unchanged.
    std::function<std::string(const std::string&)> switchRtl;
    /// Devanagari encoded for the window's font. Empty: unchanged.
    std::function<std::string(const std::string&)> encodeDevanagari;

    /// The one set of the run: the country lookup, the consent-country list, the product analytics' consent signals
    /// and the text conversions.
    static ConsentPeers& Current();
};

}  // namespace UCM
