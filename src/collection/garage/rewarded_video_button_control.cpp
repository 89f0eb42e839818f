/*
 * Offers a rewarded ad for cash and shows whether one can be watched. Ready joins the ad manager's
 * answer with the cooldown's; ButtonActivity turns it into pulse, rest or dimming, and
 * OnButtonPressed asks it again before showing the ad. The end of a cooldown triggers a refresh
 * through a listener held from OnCreate to OnDestroy.
 */
#include "collection/garage/rewarded_video_button_control.h"

#include "collection/garage/garage_control.h"
#include "collection/garage/sub_garage_control.h"
#include "common/events/observable_extensions.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "flow/ui/message_extension.h"
#include "flow/ui/system_message_manager.h"
#include "monetization/ads/ad_free_mode_interfaces.h"
#include "monetization/ads/ad_manager_interfaces.h"
#include "monetization/ads/reward_button_cooldown.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/wallet_manager.h"

using namespace Velmora::DisposableActions;

void RewardedVideoButtonControl::Inject(Injector& inject) {
    // The base fills the wallet, which ButtonActivity uses without a null check.
    PulsingButtonControl::Inject(inject);
    inject(_adManager);
    inject.Optional(_adFreeMode);
    inject.Optional(_systemMessageManager);
}

void RewardedVideoButtonControl::OnCreate() {
    if (cooldown)
        AddTo(AddListener(cooldown->CooldownFinished(),
                          [this] {
                              // The listener outlasts OnDisable, so a hidden button has to be
                              // passed over here.
                              if (Owner().ActiveSelf()) ButtonActivity();
                          }),
              _disposables);
}

void RewardedVideoButtonControl::OnDestroy() {
    // Ends the listener, which holds a bare `this`.
    _disposables.Dispose();
}

bool RewardedVideoButtonControl::Ready() const {
    // A button without a cooldown depends on the ad alone.
    return _adManager->IsRewardedReady() && (!cooldown || cooldown->IsReady());
}

bool RewardedVideoButtonControl::CanPress() const {
    // Governs the sinking under the finger; whether a click shows the ad is decided by Ready.
    return !stopClickActivity && _adManager->IsRewardedReady();
}

void RewardedVideoButtonControl::OnEnable() {
    if (Ready()) SetOverlay(0);
    Appear();
}

void RewardedVideoButtonControl::OnDisable() {
    Vanish();
}

void RewardedVideoButtonControl::ButtonActivity() {
    const int price = SelectedSubPanel ? SelectedSubPanel->CharacterPrice : 0;
    hasCoin = cashCurrency && _walletManager->IsEnoughCurrency(*cashCurrency, price);
    if (!stopClickActivity && Ready()) {
        // Short of cash, the button pulses, and a pulse already running is left alone. With enough
        // cash it rests at full brightness but can still be pressed.
        if (!hasCoin && !animationSet)
            StartPulse();
        else if (hasCoin) {
            SetOverlay(0);
            StopPulse();
        }
        if (button) button->interactable = true;
        return;
    }
    // Dim also clears animationSet, so a later ready refresh can start the pulse anew.
    Dim();
    if (button) button->interactable = false;
}

void RewardedVideoButtonControl::OnButtonPressed() {
    if (stopClickActivity || !Ready()) return;
    Haptic();
    // The ad's callbacks may come after the button is gone, so they hold a checked reference.
    Ref<RewardedVideoButtonControl> self = this;
    auto noAd = [self] {
        if (self && self->_systemMessageManager)
            UI::InfoDialog::MessageExtension::NoAdAvailableMessage(*self->_systemMessageManager);
    };
    _adManager->ShowRewarded(
        "rewarded_on_garage",
        [self] {
            if (!self) return;
            if (auto garage = GarageControl::Instance()) garage->Give100COins();
            // Outside the ad-free mode no cooldown starts here. The refresh follows at once, so
            // that the button shows the cooldown's new state.
            if (self->_adFreeMode && self->_adFreeMode->IsActive() && self->cooldown) {
                self->cooldown->StartCooldown();
                self->ButtonActivity();
            }
        },
        noAd, noAd);
}
