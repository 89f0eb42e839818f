/*
 * Compares the current terms version with the accepted one, and on a mismatch shows the window and
 * waits for it to close. The version is saved only after acceptance, so closing the window without
 * it brings the window back at the next start.
 */
#include "features/consent/gdpr_step.h"

#include "features/consent/user_consent_context.h"
#include "features/consent/user_consent_manager.h"
#include "features/consent/user_consent_settings.h"

namespace UCM::Steps {

Task<> GdprStep::DoStep(UserConsentSettings& settings, UserConsentLocalization&, UserConsentContext& context) {
    const std::string& version = settings.TermsPrivacyVersion();
    UserConsentManager::Log("Gdpr step started");
    UserConsentManager::Log("Terms & Privacy version: " + version);
    // Only the accepted version counts: a player who never accepted sees the window at each start.
    if (context.IsTermsPrivacyVersionMatch(version)) {
        UserConsentManager::Log("Found GDPR consent, skip the step.");
        co_return;
    }
    UserConsentManager::Log("No accepted Terms & Privacy version matches; showing our own GDPR window.");
    // Marked before the wait, so the context already tells of the window while it is open.
    context.SetGdprShownThisTime();
    co_await UserConsentManager::Instance().ShowGdprWindow(false, "");
    // A static result, read straight after the wait so that it speaks of this window.
    if (UserConsentManager::LastGdprWindowAccepted)
        context.SaveTermsPrivacyVersion(version);
    else
        UserConsentManager::Log("GDPR window was closed without acceptance; Terms & Privacy version not saved.");
}

}  // namespace UCM::Steps
