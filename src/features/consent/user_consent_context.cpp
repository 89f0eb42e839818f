/*
 * Keeps the consent answers in the device preferences and saves after each change, so an answer
 * survives a sudden exit. For the GDPR and tracking answers the mere presence of the key means
 * answered, while the consent form's answer is a UTC date in text that runs out. FormatGeneral and
 * TryParseGeneral form a pair: a change to the written form must be matched in the reader.
 */
#include "features/consent/user_consent_context.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "features/consent/user_consent_manager.h"

namespace UCM {

namespace {

IPreferences& Store() {
    return Device::Preferences();
}

}  // namespace

UserConsentContext::UserConsentContext(std::string managerVersion) : _managerVersion(std::move(managerVersion)) {}

bool UserConsentContext::GdprConsent() const {
    return Store().GetInt(GdprKey, 0) > 0;
}

// A refusal removes the key instead of storing 0, so GdprEverAnswered is false afterwards, just as
// before a first answer.
void UserConsentContext::SetGdprConsent(bool consent) {
    if (consent)
        Store().SetInt(GdprKey, 1);
    else
        Store().DeleteKey(GdprKey);
    Store().Save();
}

bool UserConsentContext::GdprEverAnswered() const {
    return Store().HasKey(GdprKey);
}

bool UserConsentContext::AttEverAnswered() const {
    return Store().HasKey(AttKey);
}

bool UserConsentContext::CmpEverShown() const {
    const std::string stored = Store().GetString(CmpKey);
    if (stored.empty()) return false;
    DateTime answered;
    if (!TryParseGeneral(stored, answered)) {
        Store().DeleteKey(CmpKey);
        Store().Save();
        return false;
    }
    const double days = double((Clock::UtcNow() - answered).Ticks()) / double(TimeSpan::TicksPerDay);
    // Days are fractional and the limit is exclusive: an answer from 1 March 12:00 holds at 31
    // March 11:59 and has run out at 12:00, when the difference is exactly 30.
    return days < CmpAnswerDays;
}

void UserConsentContext::SetAttAnswered() {
    Store().SetInt(AttKey, 1);
    Store().Save();
}

void UserConsentContext::SetCmpAnswered() {
    Store().SetString(CmpKey, FormatGeneral(Clock::UtcNow()));
    Store().Save();
}

void UserConsentContext::ResetCmpAnswered() {
    Store().DeleteKey(CmpKey);
    Store().Save();
}

void UserConsentContext::SaveVersionOfUcmAsCurrent() {
    Store().SetString(VersionKey, _managerVersion);
    Store().Save();
    UserConsentManager::Log(fmt::format("Save current version of UCM: {}!", _managerVersion));
}

bool UserConsentContext::IsTermsPrivacyVersionMatch(const std::string& version) const {
    const std::string stored = Store().GetString(TermsPrivacyVersionKey);
    // With nothing stored there is no match, even when the version asked about is empty too.
    return !stored.empty() && stored == version;
}

void UserConsentContext::SaveTermsPrivacyVersion(const std::string& version) {
    Store().SetString(TermsPrivacyVersionKey, version);
    Store().Save();
}

std::string UserConsentContext::FormatGeneral(DateTime time) {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.Month(), time.Day(), time.Year(), time.Hour(),
                       time.Minute(), time.Second());
}

bool UserConsentContext::TryParseGeneral(const std::string& text, DateTime& time) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
    // `%n` notes how many characters were read and does not add to the returned count. "12/18/2026
    // 09:05" gives 5 fields and 16 characters; with ":48" it gives 6 and 19. Any trailing text
    // leaves `used` short of the size and is refused below.
    const int read = std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d%n:%2d%n", &month, &day, &year, &hour, &minute,
                                 &used, &second, &used);
    if (read < 5 || used != int(text.size())) return false;
    // The negative checks matter because "%2d" also accepts a sign, as in "-1". Month and day are
    // left to the DateTime constructor, whose exceptions become false.
    if (hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0) return false;
    try {
        time = DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace UCM
