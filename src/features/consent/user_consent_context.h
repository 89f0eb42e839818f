#pragma once

#include <string>

class DateTime;

namespace UCM {

/// What the consent steps of one flow share: the consent form's status as they see it, whether its SDK failed, what
/// was shown in this run, and the answers stored in the preferences, which last across runs.
class UserConsentContext {
public:
    static constexpr int CmpConsentUnknown = 0;
    static constexpr int CmpConsentNotRequired = 1;
    static constexpr int CmpConsentRequired = 2;
    static constexpr int CmpConsentObtained = 3;

    static constexpr const char* GdprKey = "cons";
    static constexpr const char* AttKey = "consatt";
    static constexpr const char* CmpKey = "conscmp";
    static constexpr const char* VersionKey = "consver";
    static constexpr const char* TermsPrivacyVersionKey = "constpver";
    /// An answer to the consent form is asked for again after this many days.
    static constexpr double CmpAnswerDays = 30;

    explicit UserConsentContext(std::string managerVersion);

    /// Written by the consent-form SDK's answers and read by the steps each frame.
    int CmpConsentStatus = CmpConsentUnknown;
    /// Set when the consent-form SDK failed, timed out or its form failed; never cleared in a run.
    bool CmpInitializationError = false;
    bool IsAdFreeMode = false;

    bool GdprConsent() const;
    void SetGdprConsent(bool consent);
    bool GdprEverAnswered() const;
    bool AttEverAnswered() const;
    /// The consent form was answered less than 30 days ago. A stored date that cannot be read is forgotten.
    bool CmpEverShown() const;

    void SetAttAnswered();
    /// Stores now, in UTC, as the answer's date.
    void SetCmpAnswered();
    void ResetCmpAnswered();

    bool IsAttShownThisTime() const { return _attShown; }
    bool IsGdprShownThisTime() const { return _gdprShown; }
    bool IsCmpShownThisTime() const { return _cmpShown; }
    void SetAttShownThisTime() { _attShown = true; }
    void SetGdprShownThisTime() { _gdprShown = true; }
    void SetCmpShownThisTime() { _cmpShown = true; }

    void SaveVersionOfUcmAsCurrent();
    bool IsTermsPrivacyVersionMatch(const std::string& version) const;
    void SaveTermsPrivacyVersion(const std::string& version);

    /// "12/18/2026 09:05:48", as the answer's date is stored.
    static std::string FormatGeneral(DateTime time);
    /// False for anything but that form (the seconds may be left out; month, day and hour may have one digit).
    static bool TryParseGeneral(const std::string& text, DateTime& time);

private:
    std::string _managerVersion;
    bool _attShown = false;
    bool _gdprShown = false;
    bool _cmpShown = false;
};

}  // namespace UCM
