/*
 * Chooses the language entry for the consent texts and hands out its strings. OnEnable starts from
 * the device's code and falls back to English, SetLanguage can choose another entry, and the text
 * getters look the entry up again on each call through GetLocalization. Lookups try the full code
 * first and then the part before the dash, so a regional code can still find a relative.
 */
#include "features/consent/user_consent_localization.h"

#include <algorithm>
#include <cctype>

#include "engine/core/exceptions.h"
#include "features/consent/user_consent_manager.h"
#include "platform/consent/device_language.h"

namespace UCM {

namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes of UTF-8 text can be where char is signed.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string LanguagePart(const std::string& iso) {
    return iso.substr(0, iso.find('-'));
}

std::size_t CodePointCount(const std::string& text) {
    // Skips continuation bytes, whose top bits are 10, so a two-byte letter counts once.
    return std::size_t(
        std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

void UserConsentLocalization::OnEnable() {
    currentLanguage = GetLanguageIso();
    // Reads currentLanguage when it is called, so the second call below searches for English. The
    // exact pass has to finish first: for "pt-br", a "pt-PT" entry listed earlier would otherwise
    // win over "pt-BR".
    auto find = [this]() -> int {
        for (std::size_t i = 0; i < localizations.size(); i++)
            if (Lower(localizations[i].languageIso) == currentLanguage) return int(i);
        for (std::size_t i = 0; i < localizations.size(); i++)
            if (localizations[i].FallbackIso(currentLanguage)) return int(i);
        return -1;
    };
    int index = find();
    if (index < 0) {
        // A device that names no language is no fault of the texts.
        const std::string message = "Can't find language with iso " + currentLanguage + "!";
        if (currentLanguage.empty())
            UserConsentManager::LogWarning(message);
        else
            UserConsentManager::LogError(message);
        currentLanguage = EnglishIso;
        index = find();
        if (index < 0) throw InvalidOperationException("The consent texts have no English entry.");
    }
    currentLanguageIndex = index;
}

void UserConsentLocalization::SetLanguage(const std::string& languageIso) {
    const std::string code = Lower(languageIso);
    for (const auto& entry : localizations)
        if (Lower(entry.languageIso) == code) {
            currentLanguage = entry.languageIso;
            return;
        }
    for (const auto& entry : localizations)
        if (LanguagePart(entry.languageIso) == LanguagePart(code)) {
            currentLanguage = entry.languageIso;
            return;
        }
    // Unlike OnEnable there is no English fallback here; the language chosen before stays in
    // place.
    throw ArgumentException("The consent texts have no language '" + languageIso + "'.");
}

std::string UserConsentLocalization::GetCurrentLanguage() const {
    return GetLanguageIso();
}

// The reference points into `localizations`, so it must not be kept across a change to that list.
const UserConsentLanguage& UserConsentLocalization::GetLocalization() const {
    for (const auto& entry : localizations)
        if (Lower(entry.languageIso) == currentLanguage) return entry;
    for (const auto& entry : localizations)
        if (entry.FallbackIso(currentLanguage)) return entry;
    throw InvalidOperationException("The consent texts have no language '" + currentLanguage + "'.");
}

std::string UserConsentLocalization::GetGDPRHeaderLocalized(bool fromSettings) const {
    return GetLocalization().Header(fromSettings);
}

std::string UserConsentLocalization::GetGDPRDescriptionLocalized(const std::string& companyName,
                                                                 bool fromSettings) const {
    return GetLocalization().Description(companyName, fromSettings);
}

std::string UserConsentLocalization::GetAcceptText(bool fromSettings) const {
    return Trim(GetLocalization().Accept(fromSettings));
}

std::string UserConsentLocalization::GetGDPRTermsButtonTextLocalized(bool) const {
    return BreakLongButtonText(GetLocalization().Terms(false));
}

std::string UserConsentLocalization::GetGDPRPrivacyButtonTextLocalized(bool) const {
    return BreakLongButtonText(GetLocalization().Privacy(false));
}

std::string UserConsentLocalization::BreakLongButtonText(const std::string& text) {
    // Texts under 18 characters stay on one line. Longer ones break at the last space: "Terms and
    // Conditions" has 20 and becomes "Terms and" over "Conditions".
    if (CodePointCount(text) < 18) return Trim(text);
    const auto blank = text.rfind(' ');
    if (blank == std::string::npos) return text;
    std::string broken = text;
    // A space is a single byte that is never part of a longer UTF-8 character, so swapping it in
    // place cannot damage the text.
    broken[blank] = '\n';
    return Trim(broken);
}

std::string UserConsentLocalization::GetLanguageIso() {
    std::string code = DeviceLanguageCode();
    UserConsentManager::Log("Device lang: " + code);
    // "zh-Hant-TW": the language and its script are enough to choose the texts.
    if (std::ranges::count(code, '-') >= 2) {
        const auto first = code.find('-');
        // In "zh-Hant-TW" the dashes are at 2 and 7, so the first 7 characters, "zh-Hant", remain.
        // A code with one dash keeps its region.
        code = code.substr(0, code.find('-', first + 1));
    }
    // The comparisons in OnEnable lower only the entries' codes, so they rely on this code being
    // lower case already.
    code = Lower(code);
    UserConsentManager::Log("Lang ISO " + code);
    return code;
}

}  // namespace UCM
