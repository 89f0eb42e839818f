/*
 * Waits for the consent status to become known, loads and shows the form if an answer is required,
 * then has the stored answer applied. The step polls the context once a frame, while the SDK's
 * callbacks write their results into that context and into a shared Run. Each of the two waits,
 * for the status and for the form to load, has its own limit of MaxTimeWaitingCmp. The early
 * returns leave before any answer is applied.
 */
#include "features/consent/cmp_step.h"

#include <fmt/format.h>

#include <memory>

#include "engine/async/wait.h"
#include "engine/core/frame_time.h"
#include "engine/device/device.h"
#include "engine/device/platform_settings.h"
#include "features/consent/consent_peers.h"
#include "features/consent/user_consent_context.h"
#include "features/consent/user_consent_manager.h"
#include "platform/consent/consent_form_sdk.h"

namespace UCM::Steps {

/// What one run shares with the SDK's answers, which may come after the run has given up on them.
struct CmpStep::Run {
    // Set when the step stops waiting for the load, so that a late form is not shown.
    bool loadTimedOut = false;
    // True until the form has loaded, and the load limit counts only while it is.
    bool waitingForForm = true;
    /// The form was shown and answered.
    bool answered = false;
    // Not owned: the caller's context must outlive the callbacks that write to it.
    UserConsentContext* context = nullptr;
};

Task<> CmpStep::DoStep(UserConsentSettings&, UserConsentLocalization&, UserConsentContext& context) {
    UserConsentManager::Log("CMP step started.");
    if (context.IsAdFreeMode) {
        UserConsentManager::Log("CMP step is skipped in the ad-free mode.");
        co_return;
    }

    float waited = 0;
    if (!Device::Settings().online) {
        UserConsentManager::Log(
            "CMP step waiting is set to 0, since there is no internet connection. We shouldn't wait.");
        // The loop below still looks at the status once, so one already known is used offline too.
        // Otherwise the first frame's time takes the sum past 20 and the step gives up.
        waited = MaxTimeWaitingCmp;
    }
    for (bool skipByTimeout = false;;) {
        if (skipByTimeout) {
            UserConsentManager::Log("CMP step skipped because of timeout. Probably poor internet connection.");
            co_return;
        }
        // Either a known status or an error ends the wait, and the error is dealt with first
        // below.
        if (context.CmpConsentStatus != UserConsentContext::CmpConsentUnknown || context.CmpInitializationError) break;
        waited += FrameTime::UnscaledDelta();
        if (waited > MaxTimeWaitingCmp) skipByTimeout = true;
        co_await NextFrame();
    }

    if (context.CmpInitializationError) {
        // With an earlier answer to fall back on, the failure is only logged as a message, not as
        // an error.
        if (context.CmpEverShown())
            UserConsentManager::Log(
                "CMP step skipped: the consent-form SDK failed (perhaps offline), and the answer stored earlier is "
                "used.");
        else
            UserConsentManager::LogError("CMP step skipped because of a consent-form SDK error reported earlier.");
        co_return;
    }

    if (context.CmpConsentStatus != UserConsentContext::CmpConsentRequired) {
        UserConsentManager::Log(fmt::format("CMP step skipped because consent status: {}", context.CmpConsentStatus));
        co_return;
    }

    UserConsentManager::Log("Try load and show consent form.");
    // Shared ownership keeps the flags alive for a callback that fires after this coroutine has
    // ended.
    auto run = std::make_shared<Run>();
    run->context = &context;
    IConsentFormSdk* sdk = ConsentFormSdk::Current();
    if (!sdk) {
        UserConsentManager::LogError("Error loading consent form: this device has no consent-form SDK.");
        // Setting the error keeps the loop below from waiting for a form that cannot come.
        context.CmpInitializationError = true;
    } else {
        sdk->LoadConsentForm([run](std::shared_ptr<IConsentFormSdk::Form> form, IConsentFormSdk::Error error) {
            // Checked before anything else, so a late callback neither touches the context nor
            // opens the form.
            if (run->loadTimedOut) {
                UserConsentManager::Log("Consent form Load callback fired after timeout, ignoring.");
                return;
            }
            if (error || !form) {
                run->context->CmpInitializationError = true;
                UserConsentManager::LogError("Error loading consent form: " + error.value_or("no form"));
                return;
            }
            // Cleared before the form is shown, so the player may take as long as needed to
            // answer.
            run->waitingForForm = false;
            form->Show([run](IConsentFormSdk::Error error) {
                if (error) {
                    run->context->CmpInitializationError = true;
                    UserConsentManager::LogError("Error showing consent form: " + *error);
                    return;
                }
                // The status is read afresh after the form, and counts as unknown if the SDK is
                // gone.
                IConsentFormSdk* sdk = ConsentFormSdk::Current();
                const int status = sdk ? int(sdk->GetConsentStatus()) : UserConsentContext::CmpConsentUnknown;
                run->context->CmpConsentStatus = status;
                run->answered = true;
                run->context->SetCmpShownThisTime();
                UserConsentManager::Log(fmt::format("Consent form loaded and shown. Consent status: is {}", status));
            });
        });
    }

    float formWait = 0;
    // A form that was answered ends the wait even if the SDK still says Required: it has nothing more to show.
    while (context.CmpConsentStatus == UserConsentContext::CmpConsentRequired && !context.CmpInitializationError &&
           !run->answered) {
        // Suppose the form loads after 15 seconds: formWait stays at 15 from then on, however long
        // the form is open.
        if (run->waitingForForm) {
            formWait += FrameTime::UnscaledDelta();
            if (formWait > MaxTimeWaitingCmp) {
                run->loadTimedOut = true;
                UserConsentManager::Log("CMP form load timed out.");
                context.CmpInitializationError = true;
                break;
            }
        }
        co_await NextFrame();
    }

    // Reached after a failed or timed-out load too. Only the mark set at the end depends on there
    // being no error.
    if (ConsentPeers::Current().applyConsentFromForm)
        ConsentPeers::Current().applyConsentFromForm();
    else
        UserConsentManager::Log("No analytics SDK takes the consent form's answer.");
    UserConsentManager::Log("CMP consent is done.");
    if (!context.CmpInitializationError) context.SetCmpAnswered();
}

}  // namespace UCM::Steps
