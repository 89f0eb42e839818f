/*
 * Drives the consent manager from a test screen: the start runs the whole flow, each frame
 * refreshes the settings button, and the other methods forward button presses to the manager.
 */
#include "features/consent/test_user_consent.h"

#include <fmt/format.h>

#include "engine/async/task.h"
#include "engine/scene/scene_object.h"
#include "features/consent/prewarmed_att_step.h"
#include "features/consent/user_consent_manager.h"
#include "platform/consent/consent_form_sdk.h"

namespace UCM {

void TestUserConsent::OnStart() {
    // Each try starts as a first answer would: the form's stored answer is forgotten.
    if (IConsentFormSdk* sdk = ConsentFormSdk::Current()) sdk->Reset();
    // The second argument is the ad-free flag, which the start-up task takes from the ad-free
    // mode; here it is fixed to false.
    UserConsentManager::Instance().StartFlow([] { UserConsentManager::Log("Finish callback!"); }, false);
}

void TestUserConsent::OnFrame() {
    if (settingsButton) settingsButton->SetActive(UserConsentManager::Instance().NeedShowCmpButton());
}

void TestUserConsent::CheckAtt() {
    UserConsentManager::CheckATTStatus([](ATTManagerAuthorizationStatus status) {
        UserConsentManager::Log(fmt::format("Att status checked {}", NameOf(status)));
    });
}

void TestUserConsent::ShowAtt() {
    UserConsentManager::Instance().ShowAtt();
}

void TestUserConsent::ShowCMP() {
    UserConsentManager::Instance().TryShowCmpIfNeverShown();
}

void TestUserConsent::ShowCMPFromSettings() {
    // The returned task is not awaited, so this handler does not stay until the form closes,
    // unlike the awaited variant below.
    UserConsentManager::Instance().ShowCmpFromSettings();
}

Task<> TestUserConsent::ShowCMPFromSettingsAwaited() {
    co_await UserConsentManager::Instance().ShowCmpFromSettings();
}

}  // namespace UCM
