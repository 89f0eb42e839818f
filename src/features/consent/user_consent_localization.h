#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "features/consent/user_consent_language.h"

namespace UCM {

/// The consent window's texts in every language, the asset "UserConsentLocalization", with the language of the device
/// selected: by its whole code, else by its language part, else English.
class UserConsentLocalization final : public Object {
public:
    static constexpr const char* EnglishIso = "en-US";

    std::vector<UserConsentLanguage> localizations;
    /// The selected code.
    std::string currentLanguage;
    int currentLanguageIndex = 0;

    /// Selects the device's language, as when the asset is loaded. Throws an `InvalidOperationException` when not
    /// even English is there.
    void OnEnable();
    /// By code, else by language part; throws an `ArgumentException` for a code that matches no entry.
    void SetLanguage(const std::string& languageIso);
    /// The device's language, read again; not the selection.
    std::string GetCurrentLanguage() const;

    bool GetIsHindi() const { return GetLocalization().IsHindi(); }
    bool GetIsThai() const { return GetLocalization().IsThai(); }
    bool GetIsArabic() const { return GetLocalization().IsArabic(); }
    bool IsOverflowRequired() const { return GetLocalization().GoesOverflow(); }
    std::string GetGDPRHeaderLocalized(bool fromSettings) const;
    std::string GetGDPRDescriptionLocalized(const std::string& companyName, bool fromSettings) const;
    std::string GetAcceptText(bool fromSettings) const;
    /// Broken into two lines when long.
    std::string GetGDPRTermsButtonTextLocalized(bool forceNotNative) const;
    std::string GetGDPRPrivacyButtonTextLocalized(bool forceNotNative) const;

    /// The selected entry; throws an `InvalidOperationException` when none matches.
    const UserConsentLanguage& GetLocalization() const;

    /// The device's language code, lower case, cut to language and region; empty when the device names none.
    static std::string GetLanguageIso();
    /// A long button text gets its last blank turned into a line break.
    static std::string BreakLongButtonText(const std::string& text);
};
BOOST_DESCRIBE_STRUCT(UserConsentLocalization, (Object), (localizations, currentLanguage, currentLanguageIndex))

}  // namespace UCM
