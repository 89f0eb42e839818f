/*
 * Runs the consent flow as a start-up step: the flow's finish callback hands the consent to the ad
 * SDK and raises `_completed`, which Execute waits on.
 */
#include "features/consent/user_consent_initialization_task.h"

#include "engine/async/wait.h"
#include "engine/engine.h"
#include "engine/inject/container.h"
#include "features/consent/user_consent_manager.h"
#include "monetization/ads/ad_free_mode_interfaces.h"
#include "platform/ads/ad_mediation_sdk.h"

namespace UCM {

Task<> UserConsentInitializationTask::Execute() {
    // Lowered first, so a repeated Execute waits for its own flow.
    _completed = false;
    // Asked for only now: the ad-free mode has started by the time this entry runs.
    auto* adFreeMode = Engine::Services().TryResolve<Velmora::Ads::IAdFreeMode>();
    UserConsentManager::Instance().StartFlow(
        [this] {
            const bool consent = UserConsentManager::Instance().GdprConsent();
            if (IAdMediationSdk* ads = AdMediationSdk::Current()) ads->SetHasUserConsent(consent);
            // Raised after the ad SDK has the flag, since this lets start-up go on.
            _completed = true;
        },
        adFreeMode && adFreeMode->IsActive());
    co_await WaitUntil([this] { return _completed; });
}

}  // namespace UCM
