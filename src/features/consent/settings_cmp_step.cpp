/*
 * Loads and shows the SDK's privacy-options form and waits, frame by frame, until it closes, fails
 * or takes too long to load. The flag `showing` is both the lock against a second run and the
 * signal by which the SDK's callbacks end the wait. A shared Run record links DoStep to those
 * callbacks and stays alive as long as one of them holds it.
 */
#include "features/consent/settings_cmp_step.h"

#include <memory>

#include "engine/async/wait.h"
#include "engine/core/frame_time.h"
#include "features/consent/user_consent_context.h"
#include "features/consent/user_consent_manager.h"
#include "platform/consent/consent_form_sdk.h"

namespace UCM::Steps {

namespace {

bool showing = false;

}  // namespace

/// What one run shares with the SDK's answers, which may come after the run has given up on them.
struct SettingsCmpStep::Run {
    bool loadTimedOut = false;
    bool waitingForForm = true;
    UserConsentContext* context = nullptr;
};

bool SettingsCmpStep::IsShowing() {
    return showing;
}

bool SettingsCmpStep::IsStepReadyToDo(const UserConsentContext&) {
    IConsentFormSdk* sdk = ConsentFormSdk::Current();
    return sdk && sdk->GetPrivacyOptionsRequirementStatus() == IConsentFormSdk::PrivacyOptionsStatus::Required;
}

Task<> SettingsCmpStep::DoStep(UserConsentSettings&, UserConsentLocalization&, UserConsentContext& context) {
    if (showing) {
        UserConsentManager::Log("Another instance of CMP settings is showing, or preparing to show!");
        co_return;
    }
    // Taken before the first co_await, so a second call made while this one waits is turned away
    // above.
    showing = true;
    auto run = std::make_shared<Run>();
    run->context = &context;
    UserConsentManager::Log("Show CMP from settings!");
    IConsentFormSdk* sdk = ConsentFormSdk::Current();
    if (!sdk) {
        UserConsentManager::LogError("Error loading privacy options form: this device has no consent-form SDK.");
        context.CmpInitializationError = true;
        showing = false;
    } else {
        sdk->LoadConsentForm([run](std::shared_ptr<IConsentFormSdk::Form> form, IConsentFormSdk::Error error) {
            // Tested before anything else: after a timeout DoStep has moved on, so the context
            // pointer may be stale and `showing` may belong to a later run.
            if (run->loadTimedOut) {
                UserConsentManager::Log("Privacy options form Load callback fired after timeout, ignoring.");
                return;
            }
            if (error || !form) {
                UserConsentManager::LogError("Error loading privacy options form: " + error.value_or("no form"));
                run->context->CmpInitializationError = true;
                showing = false;
                return;
            }
            // Stops the load clock. From here the player may keep the form open for any length of
            // time.
            run->waitingForForm = false;
            IConsentFormSdk* sdk = ConsentFormSdk::Current();
            if (!sdk) {
                showing = false;
                return;
            }
            sdk->ShowPrivacyOptionsForm([run](IConsentFormSdk::Error error) {
                if (error) {
                    UserConsentManager::LogError("Error showing privacy options form: " + *error);
                    run->context->CmpInitializationError = true;
                }
                // Cleared last, after a possible error is recorded, because DoStep reads that
                // error as soon as its loop ends.
                showing = false;
            });
        });
    }
    UserConsentManager::Log("Waiting for CMP consent.");
    float waited = 0;
    // Without an SDK the flag is already down and the loop is skipped.
    while (showing) {
        if (run->waitingForForm) {
            waited += FrameTime::UnscaledDelta();
            // Only loading counts towards the limit. At 0.5 seconds a frame, 40 frames add up to
            // exactly 20 and still wait; the 41st times out.
            if (waited > MaxTimeWaitingFormLoad) {
                run->loadTimedOut = true;
                UserConsentManager::LogError("Settings CMP form load timed out.");
                context.CmpInitializationError = true;
                showing = false;
                break;
            }
        }
        co_await NextFrame();
    }
    UserConsentManager::Log("Settigns cmp is finished");
    if (!context.CmpInitializationError) context.SetCmpAnswered();
}

}  // namespace UCM::Steps
