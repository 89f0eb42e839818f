/*
 * Passes the device's push token to the attribution SDK by two routes, a lasting listener and one
 * explicit request, which both end in HandOver.
 */
#include "monetization/analytics/providers/af_uninstall_initialization_task.h"

#include "engine/core/log.h"
#include "platform/attribution/attribution_sdk.h"
#include "platform/push/push_messaging_sdk.h"

namespace Game {

namespace {

void HandOver(const std::string& token) {
    // The SDK is looked up when a token arrives, not when the task runs; if there is none at that
    // moment, the token is dropped.
    if (IAttributionSdk* sdk = AttributionSdk::Current()) sdk->UpdateServerUninstallToken(token);
}

}  // namespace

Task<> AFUninstallInitializationTask::Execute() {
    IPushMessagingSdk* push = PushMessagingSdk::Current();
    if (!push) {
        Log::Warning("[AF Uninstall] This device has no push-messaging SDK; uninstalls go unnoticed.");
        return CompletedTask();
    }
    // The listener is added before the request, so a token announced in between is not missed.
    push->AddTokenReceivedListener(&AFUninstallInitializationTask::OnTokenReceived);
    push->GetToken([](std::string token, bool failed) {
        // Nothing is retried here; the listener remains for a later token.
        if (failed || token.empty()) return;
        Log::Info("[AF Uninstall] Updating the uninstall token explicitly.");
        HandOver(token);
    });
    return CompletedTask();
}

void AFUninstallInitializationTask::OnTokenReceived(const std::string& token) {
    // The token itself is a secret of the device: it is never logged.
    Log::Info("[AF Uninstall] Updating the uninstall token.");
    HandOver(token);
}

}  // namespace Game
