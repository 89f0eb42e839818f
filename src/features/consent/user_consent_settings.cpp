/*
 * Gives the consent flow checked access to its configured steps and answers which countries need
 * the consent form or lie in the GDPR region. The manager calls `CheckSteps` once after loading,
 * while a missing single step shows only when its accessor is called.
 */
#include "features/consent/user_consent_settings.h"

#include <algorithm>

#include "engine/core/exceptions.h"
#include "features/consent/att_step.h"
#include "features/consent/cmp_step.h"
#include "features/consent/consent_peers.h"
#include "features/consent/gdpr_step.h"
#include "features/consent/init_step.h"
#include "features/consent/prewarmed_att_step.h"
#include "features/consent/region/cmp_country_list.h"
#include "features/consent/settings_cmp_step.h"
#include "features/consent/user_consent_manager.h"

namespace UCM {

namespace {

// Turns a null step into an exception that names the asset's field, so callers get a reference
// they need not check.
template <class T>
T& Required(const std::unique_ptr<T>& step, const char* name) {
    if (!step) throw InvalidOperationException(std::string(UserConsentManager::LogPrefix) + name + " is not set!");
    return *step;
}

}  // namespace

// The built-in lists are set before the asset is read into the object, so a default-made one can
// already answer for countries.
UserConsentSettings::UserConsentSettings()
    : cmpCountries(RegionUtility::Runtime::CmpCountryList::BuiltInCmpCountries()),
      gdprCountries(RegionUtility::Runtime::CmpCountryList::BuiltInGdprRegion()) {}

UserConsentSettings::~UserConsentSettings() = default;

Steps::InitStep& UserConsentSettings::InitUcmStep() const {
    return Required(initStep, "initStep");
}

Steps::PrewarmedAttStep& UserConsentSettings::PrewarmedAttUcmStep() const {
    return Required(prewarmedAttUcmStep, "prewarmedAttUcmStep");
}

Steps::SettingsCmpStep& UserConsentSettings::SettingsCmpUcmStep() const {
    return Required(settingsCmpStep, "settingsCmpStep");
}

// The work is done by a replaceable function; when none is set, the task ends with the lists
// unchanged.
Task<> UserConsentSettings::UpdateCountries() {
    if (auto& update = ConsentPeers::Current().updateCountries) co_await update(*this);
}

// The comparison is exact, so with "de" in the list "DE" is not found.
bool UserConsentSettings::IsCmpRequiredForCountry(const std::string& code) const {
    return std::ranges::find(cmpCountries, code) != cmpCountries.end();
}

bool UserConsentSettings::IsCountryInGdprRegion(const std::string& code) const {
    return std::ranges::find(gdprCountries, code) != gdprCountries.end();
}

// One pass notes which kinds occur and in what order. Consent window, form, tracking passes;
// consent window, tracking, form has no form before the tracking step and fails with "ATT step
// should be after CMP step!". A null entry matches no kind but keeps its place, so a null at index
// 0 breaks the rule that the GDPR step is first.
void UserConsentSettings::CheckSteps() const {
    bool gdpr = false, gdprFirst = false, cmp = false, cmpAfterGdpr = false, att = false, attAfterCmp = false;
    for (std::size_t i = 0; i < steps.size(); i++) {
        BaseStep* step = steps[i].get();
        if (dynamic_cast<Steps::GdprStep*>(step)) {
            gdpr = true;
            if (i == 0) gdprFirst = true;
        }
        if (dynamic_cast<Steps::CmpStep*>(step)) {
            cmp = true;
            if (gdprFirst) cmpAfterGdpr = true;
        }
        if (dynamic_cast<Steps::AttStep*>(step)) {
            att = true;
            if (cmp) attAfterCmp = true;
        }
    }
    // Presence is tested before order for each kind, so an empty list reports the missing GDPR
    // step.
    const char* problem = !gdpr           ? "GDPR step is required!"
                          : !gdprFirst    ? "GDPR step should be first!"
                          : !cmp          ? "CMP step is required!"
                          : !cmpAfterGdpr ? "CMP step should be after GDPR step!"
                          : !att          ? "ATT step is required for IOS 14.5+!"
                          : !attAfterCmp  ? "ATT step should be after CMP step!"
                                          : nullptr;
    if (problem) throw InvalidOperationException(std::string(UserConsentManager::LogPrefix) + problem);
}

}  // namespace UCM
