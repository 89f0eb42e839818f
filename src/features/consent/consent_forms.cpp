#include "features/consent/consent_forms.h"

#include "features/consent/user_consent_manager.h"

namespace UCM {

bool ConsentForms::NeedShowCmpButton() {
    return UserConsentManager::Instance().NeedShowCmpButton();
}

void ConsentForms::ShowCmpFromSettings() {
    // The form answers in its own time; a failure is logged by the task.
    UserConsentManager::Instance().ShowCmpFromSettings();
}

void ConsentForms::ShowGdprWindowFromSettings() {
    UserConsentManager::Instance().ShowGdprWindow(true, "");
}

}  // namespace UCM
