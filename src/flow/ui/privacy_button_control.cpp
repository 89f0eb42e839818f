/*
 * Shows or hides a privacy button and opens the form it stands for. Refresh decides the
 * visibility, on enable and when the ad-free mode changes, and OnClick branches on the same flag.
 * The three services are optional, so their pointers are tested before use.
 */
#include "flow/ui/privacy_button_control.h"

#include "common/events/observable_extensions.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "flow/ui/consent_forms.h"
#include "monetization/ads/ad_free_mode_interfaces.h"
#include "monetization/analytics/game_analytics_interfaces.h"

namespace Game::UI::Components {

using namespace Velmora::DisposableActions;

void PrivacyButtonControl::Inject(Injector& inject) {
    inject.Optional(_adFreeMode);
    inject.Optional(_consentForms);
    inject.Optional(_analytics);
}

void PrivacyButtonControl::OnCreate() {
    // Heard while hidden too, so that the button comes back when the ad-free mode ends.
    if (_adFreeMode)
        AddTo(AddListener<bool>(_adFreeMode->ActiveChangedAction(), [this](bool) { Refresh(); }), _disposables);
}

// A button that should not show switches its own object off again here.
void PrivacyButtonControl::OnEnable() {
    Refresh();
}

void PrivacyButtonControl::OnDestroy() {
    _disposables.Dispose();
}

void PrivacyButtonControl::Refresh() {
    // Without a consent manager there are no privacy options to offer.
    const bool adFree = _adFreeMode && _adFreeMode->IsActive();
    // The consent manager is asked last, and only for the privacy-options button outside the
    // ad-free mode.
    const bool shown = !isCMPButton || (_consentForms && !adFree && _consentForms->NeedShowCmpButton());
    Owner().SetActive(shown);
}

void PrivacyButtonControl::OnClick() {
    if (isCMPButton) {
        if (_consentForms) _consentForms->ShowCmpFromSettings();
        // Reported whether or not there was a consent manager to open the form.
        if (_analytics) _analytics->Settings("privacy_button_clicked");
    } else {
        if (_consentForms) _consentForms->ShowGdprWindowFromSettings();
        if (_analytics) _analytics->Settings("gdpr_button_clicked");
    }
}

}  // namespace Game::UI::Components
