/*
 * Decides the consent form's status and leaves it in the shared context. The region and the
 * country list are fetched first; the ad-free mode or a country that needs no form then ends the
 * step without asking the SDK. Otherwise the SDK's callback writes its finding into the context,
 * while a loop polls the context once a frame until a status, an error or the time limit ends it.
 * A form shown earlier has the last word over all of these.
 */
#include "features/consent/init_step.h"

#include <fmt/format.h>

#include <memory>

#include "engine/async/wait.h"
#include "engine/core/frame_time.h"
#include "features/consent/consent_peers.h"
#include "features/consent/user_consent_context.h"
#include "features/consent/user_consent_manager.h"
#include "features/consent/user_consent_settings.h"
#include "platform/consent/consent_form_sdk.h"

namespace UCM::Steps {

/// What one run shares with the SDK's answer, which may come after the run has given up on it.
struct InitStep::Run {
    bool timedOut = false;
};

namespace {

// Gives all four signals the same value; without a receiver the value is only logged.
void SetSignals(bool granted) {
    auto& peers = ConsentPeers::Current();
    if (peers.setConsentSignals)
        peers.setConsentSignals(granted, granted, granted, granted);
    else
        UserConsentManager::Log(fmt::format("Analytics consent signals would be {}; no analytics SDK takes them.",
                                            granted ? "granted" : "denied"));
}

void ApplyFromForm() {
    auto& peers = ConsentPeers::Current();
    if (peers.applyConsentFromForm)
        peers.applyConsentFromForm();
    else
        UserConsentManager::Log("No analytics SDK takes the consent form's answer.");
}

// Without a lookup the code is empty, and the step goes on with it.
Task<std::string> RegionOf() {
    auto& peers = ConsentPeers::Current();
    if (!peers.regionCode) co_return std::string();
    co_return co_await peers.regionCode();
}

}  // namespace

Task<> InitStep::DoStep(UserConsentSettings& settings, UserConsentLocalization&, UserConsentContext& context) {
    auto run = std::make_shared<Run>();
    context.SaveVersionOfUcmAsCurrent();

    // Awaited together, the two take as long as the slower one, not their sum. The country check
    // below has to come after the wait, so that it sees the updated list.
    Task<> countries = settings.UpdateCountries();
    Task<std::string> region = RegionOf();
    co_await WhenAll({countries, region});
    const std::string code = region.Result();
    UserConsentManager::Log("Region is: " + code);

    const bool inCmpCountry = settings.IsCmpRequiredForCountry(code);
    // No form will collect an answer here, so a country that needs one gets denied signals and the
    // others granted ones. This comes before the check for an earlier form, so it also ends the
    // step for players who have seen one.
    if (context.IsAdFreeMode) {
        context.CmpConsentStatus = UserConsentContext::CmpConsentNotRequired;
        UserConsentManager::Log(fmt::format(
            "The consent form is skipped in the ad-free mode; analytics consent signals are {} for this region.",
            inCmpCountry ? "denied" : "granted"));
        SetSignals(!inCmpCountry);
        co_return;
    }

    // A player who has already seen the form goes on even outside the listed countries, so that
    // the earlier answer is still applied at the end.
    if (!context.CmpEverShown() && !inCmpCountry) {
        UserConsentManager::Log("Module decided, that CMP not required! Region is: " + code);
        context.CmpConsentStatus = UserConsentContext::CmpConsentNotRequired;
        SetSignals(true);
        co_return;
    }

    const bool answeredRecently = context.CmpEverShown();
    IConsentFormSdk* sdk = ConsentFormSdk::Current();
    if (!sdk) {
        UserConsentManager::LogError("This device has no consent-form SDK.");
        context.CmpInitializationError = true;
    } else {
        // The answer only notes what it found: the loop below reads it on the main thread.
        UserConsentContext* shared = &context;
        // The callback shares ownership of `run`, which therefore outlives this step if the answer
        // comes late.
        sdk->RequestConsentInfoUpdate([run, shared, answeredRecently](IConsentFormSdk::Error error) {
            // Checked before the context is touched, so a late answer cannot change the status or
            // the error that the step ended with.
            if (run->timedOut) {
                UserConsentManager::Log(
                    "The consent-form SDK answered after the init step had timed out; the answer is ignored.");
                return;
            }
            if (error) {
                UserConsentManager::Log("Error updating consent information: " + *error);
                shared->CmpInitializationError = true;
                return;
            }
            // The SDK is fetched anew, since the callback may run later than the request; if there
            // is none by then, the status counts as Unknown.
            const auto status = ConsentFormSdk::Current() ? ConsentFormSdk::Current()->GetConsentStatus()
                                                          : IConsentFormSdk::ConsentStatus::Unknown;
            // NotRequired is overruled, because only a listed country or an earlier form leads
            // here: NotRequired becomes Required for a player who has never seen the form, and
            // Obtained for one who has.
            if (status == IConsentFormSdk::ConsentStatus::NotRequired ||
                status == IConsentFormSdk::ConsentStatus::Obtained) {
                UserConsentManager::Log("Force init CMP, since region is not EU&UK but require CMP in setup.");
                UserConsentManager::Log(fmt::format("Result from provider is {}", NameOf(status)));
                // A recent answer ends as Obtained below, in the same frame: the consent-form step must never see
                // this Required in between, or it would show the form again.
                shared->CmpConsentStatus =
                    answeredRecently ? UserConsentContext::CmpConsentObtained : UserConsentContext::CmpConsentRequired;
            } else {
                // Copies the number as it is, so the context's status constants and the SDK's enum
                // must keep matching values.
                shared->CmpConsentStatus = int(status);
                UserConsentManager::Log(std::string("CMP consent status received from provider: ") + NameOf(status));
            }
        });
        float waited = 0;
        // The condition is tested before the first wait, so an answer given during the request
        // itself costs no frame.
        while (context.CmpConsentStatus == UserConsentContext::CmpConsentUnknown && !context.CmpInitializationError) {
            // Unscaled time keeps the limit running while the game's time scale is zero. At 0.5
            // seconds a frame, the 30th pass reaches 15 and still waits; the 31st reaches 15.5 and
            // times out.
            waited += FrameTime::UnscaledDelta();
            if (waited > MaxTimeWaitingInit) {
                run->timedOut = true;
                UserConsentManager::LogError("The init step timed out waiting for the consent-form SDK's answer.");
                context.CmpInitializationError = true;
                break;
            }
            co_await NextFrame();
        }
    }

    // Reached after an SDK answer, an error, a timeout or a missing SDK alike. The status becomes
    // Obtained, but an error flag set above stays set.
    if (context.CmpEverShown()) {
        UserConsentManager::Log("CMP was shown once, so we'll skip showing cmp!");
        context.CmpConsentStatus = UserConsentContext::CmpConsentObtained;
        ApplyFromForm();
    }
}

}  // namespace UCM::Steps
