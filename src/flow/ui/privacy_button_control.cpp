#include "flow/ui/privacy_button_control.h"

#include "common/events/observable_extensions.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "flow/ui/privacy_options.h"
#include "flow/ui/ui_analytics.h"

namespace Game::UI::Components {

using namespace Velmora::DisposableActions;

void PrivacyButtonControl::Inject(Injector& inject) {
    inject.Optional(_privacyOptions);
    inject.Optional(_analytics);
}

void PrivacyButtonControl::OnCreate() {
    // Heard while hidden too, so that the button comes back when the ad-free mode ends.
    if (_privacyOptions) AddTo(AddListener(_privacyOptions->AdFreeChanged(), [this] { Refresh(); }), _disposables);
}

void PrivacyButtonControl::OnEnable() {
    Refresh();
}

void PrivacyButtonControl::OnDestroy() {
    _disposables.Dispose();
}

void PrivacyButtonControl::Refresh() {
    // Without a consent manager there are no privacy options to offer.
    const bool shown =
        !isCMPButton || (_privacyOptions && !_privacyOptions->IsAdFree() && _privacyOptions->NeedShowCmpButton());
    Owner().SetActive(shown);
}

void PrivacyButtonControl::OnClick() {
    if (isCMPButton) {
        if (_privacyOptions) _privacyOptions->ShowCmpFromSettings();
        if (_analytics) _analytics->Settings("privacy_button_clicked");
    } else {
        if (_privacyOptions) _privacyOptions->ShowGdprWindowFromSettings();
        if (_analytics) _analytics->Settings("gdpr_button_clicked");
    }
}

}  // namespace Game::UI::Components
