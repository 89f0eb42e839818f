#pragma once

#include <string>

#include "engine/reflect/describe.h"

namespace UCM {

/// One language of the consent window's texts, converted for display as its script needs.
struct UserConsentLanguage {
    static constexpr const char* PlaceholderCompany = "<companyname>";
    static constexpr const char* ArabicIso = "ar";
    static constexpr const char* ThaiIso = "th";
    static constexpr const char* HebrewIso = "iw-IL";
    static constexpr const char* HindiIso = "hi";

    /// As the asset writes it: "en-US", "ar".
    std::string languageIso;
    /// May hold the company's placeholder.
    std::string GDPRDescription;
    std::string GDPRAcceptButton;
    std::string GDPRHeader;
    std::string GDPRTermsButton;
    std::string GDPRPrivacyButton;

    bool IsArabic() const { return languageIso == ArabicIso; }
    bool IsThai() const { return languageIso == ThaiIso; }
    bool IsHebrew() const { return languageIso == HebrewIso; }
    bool IsHindi() const { return languageIso == HindiIso; }
    /// Right-to-left lines must not be wrapped again after they were turned.
    bool GoesOverflow() const { return IsArabic() || IsHebrew(); }
    /// The language parts, before the first "-", are the same.
    bool FallbackIso(const std::string& iso) const;

    std::string Header(bool fromSettings) const;
    std::string Accept(bool fromSettings) const;
    std::string Terms(bool fromSettings) const;
    std::string Privacy(bool fromSettings) const;
    std::string Description(const std::string& companyName, bool fromSettings) const;

private:
    std::string Converted(const std::string& text) const;
};
BOOST_DESCRIBE_STRUCT(UserConsentLanguage, (),
                      (languageIso, GDPRDescription, GDPRAcceptButton, GDPRHeader, GDPRTermsButton, GDPRPrivacyButton))

/// Surrounding white space removed.
std::string Trim(const std::string& text);
/// Every occurrence of `from` replaced by `to`.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);

}  // namespace UCM
