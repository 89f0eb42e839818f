/*
 * Reads the system's tracking status and runs the inherited step only while that status is
 * undetermined. `DoStep` first awaits `Prewarm`, which asks for the status through a callback and
 * returns false when nothing is left to do. The status itself passes between the two in
 * `_lastStatus`.
 */
#include "features/consent/prewarmed_att_step.h"

#include <memory>

#include "engine/async/wait.h"
#include "features/consent/user_consent_context.h"
#include "features/consent/user_consent_manager.h"

namespace UCM {

const char* NameOf(ATTManagerAuthorizationStatus status) {
    switch (status) {
        case ATTManagerAuthorizationStatus::Authorised: return "Authorised";
        case ATTManagerAuthorizationStatus::Denied: return "Denied";
        case ATTManagerAuthorizationStatus::Restricted: return "Restricted";
        default: return "NotDetermined";
    }
}

}  // namespace UCM

namespace UCM::Steps {

Task<> PrewarmedAttStep::DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                                UserConsentContext& context) {
    if (!co_await Prewarm(context)) {
        UserConsentManager::Log("Prewarm returned false");
        co_return;
    }
    if (_lastStatus == ATTManagerAuthorizationStatus::NotDetermined) {
        co_await AttStep::DoStep(settings, localization, context);
        // Set only once the inherited step has finished; `Prewarm` needs this mark to tell a
        // denial after an answer from one without.
        context.SetAttAnswered();
    } else if (_lastStatus == ATTManagerAuthorizationStatus::Denied) {
        UserConsentManager::Log("ATT Step: open application settings");
    }
}

Task<bool> PrewarmedAttStep::Prewarm(const UserConsentContext& context) {
    // Reset so that a second run does not start with the status of the first.
    _lastStatus = ATTManagerAuthorizationStatus::NotDetermined;
    // A flag of its own is needed because NotDetermined is also a valid answer: `_lastStatus`
    // alone could not tell it from no answer yet.
    auto received = std::make_shared<bool>(false);
    UserConsentManager::CheckATTStatus([this, received](ATTManagerAuthorizationStatus status) {
        _lastStatus = status;
        *received = true;
    });
    UserConsentManager::Log("ATT Step: get att status...");
    co_await WaitUntil([received] { return *received; });
    UserConsentManager::Log(std::string("ATT Step: status received: ") + NameOf(_lastStatus));
    if (_lastStatus == ATTManagerAuthorizationStatus::Authorised ||
        _lastStatus == ATTManagerAuthorizationStatus::Restricted) {
        UserConsentManager::Log("ATT Step: skip step!");
        UserConsentManager::Log("ATT Step: prewarm window skipped, since ATT is provided.");
        co_return false;
    }
    // Denied although the player has never answered means that the system decided by itself.
    // Denied after an answer passes this check and returns true.
    if (_lastStatus == ATTManagerAuthorizationStatus::Denied && !context.AttEverAnswered()) {
        UserConsentManager::Log("ATT Step: skip step!");
        UserConsentManager::Log("ATT Step: prewarm window skipped, since ATT is forbidden on system level.");
        co_return false;
    }
    UserConsentManager::Log("Fake prewarm");
    co_return true;
}

}  // namespace UCM::Steps
