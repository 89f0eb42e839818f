/*
 * Pops the gift card in when its object is activated, takes a press of the collect button or the
 * back key, pays, and deactivates the object again. Both inputs meet in OnCollectButtonPressed,
 * where `collected` lets one payment through per showing; the flag is cleared once the closing
 * fade has ended. The landing and closing callbacks run later, so they test their Ref to the panel
 * before they use it.
 */
#include "features/vip/vip_gift_panel_control.h"

#include <cmath>
#include <memory>

#include "common/events/observable_extensions.h"
#include "common/utility/coin_burst.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "flow/home/car_turntable.h"
#include "flow/level/cash_display.h"
#include "flow/ui/back_button_manager.h"
#include "gameplay/car/haptic_feedback_manager.h"
#include "monetization/analytics/game_analytics_interfaces.h"
#include "persistence/economy/placement.h"
#include "persistence/economy/wallet_manager.h"

using namespace Velmora::DisposableActions;

namespace Velmora::Vip {

void VIPGiftPanelControl::Inject(Injector& inject) {
    inject(_walletManager, _gameAnalytics, _backButtonManager);
    inject.Optional(_hapticFeedbackManager);
}

void VIPGiftPanelControl::OnEnable() {
    // Disposing first leaves a single back-key subscription even if enabling runs twice in a row.
    _backButton.Dispose();
    AddTo(AddListener(*_backButtonManager, [this] { OnBackButton(); }), _backButton);
    CarTurntable::SpinShine(CashShine, -360, 10);
    if (Panel) {
        // Ends a leftover scale tween, such as the closing one, so that it cannot fight the pop-in
        // from 0 to 0.909.
        Tweens::Kill(*Panel);
        Panel->SetLocalScale(0);
        Tweens::Scale(*Panel, CardScale, 0.25f).SetEase(Ease::OutBack).SetUnscaled();
    }
}

void VIPGiftPanelControl::OnDisable() {
    _backButton.Dispose();
}

void VIPGiftPanelControl::OnBackButton() {
    // Only a card that has settled: a key pressed while it pops in is not an answer.
    if (Panel && std::abs(Panel->LocalScale().x - CardScale) < 1e-4f) OnCollectButtonPressed();
}

void VIPGiftPanelControl::OnCollectButtonPressed() {
    if (collected) return;
    // Set before anything is paid, so a second press in the 1.5 seconds before closing returns
    // above without paying again.
    collected = true;
    if (_hapticFeedbackManager) _hapticFeedbackManager->SetHapticImpact(ImpactType::Medium);
    // The wallet is credited before the bills fly. The burst is display, so a missing button or
    // image costs the player no cash.
    if (cashCurrency)
        _walletManager->IncreaseCurrencyAmount(*cashCurrency, GiftCash,
                                               std::make_shared<Velmora::Analytics::Placement>("vip", "get_gift"));
    _gameAnalytics->SoftCurrency("vip_gift", "vip_daily_reward", GiftCash);
    SpawnCoins();
    Ref<VIPGiftPanelControl> self = this;
    Tweens::DelayedCall(
        CloseDelay,
        [self] {
            if (self) self->Close();
        },
        this)
        .SetUnscaled();
}

void VIPGiftPanelControl::SpawnCoins() {
    if (!CollectButton) return;
    const Vec3 start = CollectButton->Owner().Position();
    Ref<VIPGiftPanelControl> self = this;
    CoinBurst::Play({.parent = &Owner(),
                     .coin = CoinTemplate,
                     .start = {start.x, start.y, start.z - 5},
                     .target = cashImage,
                     .landed = [self](bool first) {
                         if (!self) return;
                         if (self->_hapticFeedbackManager)
                             self->_hapticFeedbackManager->SetHapticImpact(ImpactType::Light);
                         // The first bill to land refreshes the counters; later ones give just a
                         // light haptic, so the count-up is not started again per bill.
                         if (!first) return;
                         if (self->cashDisplay) self->cashDisplay->IncreaseCashAnimation(2);
                         for (const Ref<CashDisplay>& display : Scenes::FindComponents<CashDisplay>())
                             if (display) display->DisplayCurrentCash();
                     }});
}

void VIPGiftPanelControl::Close() {
    if (Panel) Tweens::Scale(*Panel, 0, 0.25f).SetEase(Ease::InBack).SetUnscaled();
    UiImage* image = Dimmer();
    Ref<VIPGiftPanelControl> self = this;
    // Runs once the dimmer has faded to 0. The object goes inactive before the alpha returns to
    // 0.76, so the restored dimmer does not flash, and the next showing starts ready to pay.
    auto hidden = [self] {
        if (!self) return;
        self->Owner().SetActive(false);
        self->collected = false;
        if (UiImage* dimmer = self->Dimmer()) dimmer->color = dimmer->color.WithAlpha(ImageAlpha);
    };
    // Without a dimmer there is no fade to wait for, so the panel hides at once.
    if (!image) return hidden();
    Tweens::Fade(
        image, [image] { return image->color.a; },
        [image](float alpha) { image->color = image->color.WithAlpha(alpha); }, 0, 0.25f)
        .SetUnscaled()
        .OnComplete(hidden);
}

UiImage* VIPGiftPanelControl::Dimmer() const {
    Ref<UiImage> image = Owner().Get<UiImage>();
    return image ? image.Get() : nullptr;
}

}  // namespace Velmora::Vip
