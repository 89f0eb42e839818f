/*
 * Runs the home screen: its buttons, the garage indicator and the slides that bring the side
 * buttons in and out. AppearAnimation activates the panel and refreshes everything through
 * ButtonState before sliding the buttons in; DisAppearAnimation slides them out and deactivates
 * the panel afterwards. The indicator is also re-evaluated on each wallet change, and the garage
 * lock, derived from the current level, governs the indicator, the button and OpenGarage alike.
 */
#include "flow/home/home_panel_control.h"

#include "collection/garage/garage_control.h"
#include "collection/skins/character_skins_manager.h"
#include "common/events/observable_extensions.h"
#include "engine/engine.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "features/vip/vip_manager.h"
#include "flow/ui/back_button_manager.h"
#include "flow/ui/constants.h"
#include "gameplay/car/haptic_feedback_manager.h"
#include "gameplay/level/level_progress_interfaces.h"
#include "monetization/analytics/game_analytics_interfaces.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/wallet.h"
#include "persistence/economy/wallet_manager.h"

using namespace Velmora::DisposableActions;

namespace {

// Moves x and keeps the y that the rect has at the time of the call. An empty ref gives an empty
// Tween, on which the callers still chain their settings. The lambdas hold a raw pointer, so the
// rect must outlive the tween.
Tween SlideX(const Ref<RectTransform>& rect, float x, float seconds) {
    if (!rect) return {};
    RectTransform* r = rect.Get();
    return Tweens::AnchoredPosition(
               r, [r] { return r->AnchoredPosition(); }, [r](Vec2 p) { r->SetAnchoredPosition(p); },
               {x, r->AnchoredPosition().y}, seconds)
        .SetUnscaled();
}

}  // namespace

void HomePanelControl::Inject(Injector& inject) {
    inject(_gameAnalytics, _walletManager, _levelProgressManager, _characterSkinsManager, _backButtonManager);
    // These two may stay null, so their uses are guarded; the services injected above are used
    // without a check.
    inject.Optional(_vipManager);
    inject.Optional(_hapticFeedbackManager);
}

void HomePanelControl::OnCreate() {
    _instance = this;
    // This listener goes into _disposables, which is released in OnDestroy and not in OnDisable,
    // so the indicator follows the wallet while the panel is hidden too.
    if (currencyConfig)
        AddTo(AddListener(_walletManager->GetWallet(currencyConfig->WalletId).ChangedAction(),
                          [this] { CheckDisplayGarageIndicator(); }),
              _disposables);
}

void HomePanelControl::OnEnable() {
    _backButtonDisposable.Dispose();
    // Before the level starts there is nothing to go back to: the key leaves the game.
    AddTo(AddListener(*_backButtonManager, [] { Engine::Current().RequestQuit(); }), _backButtonDisposable);
}

void HomePanelControl::OnDisable() {
    _backButtonDisposable.Dispose();
}

void HomePanelControl::OnDestroy() {
    _backButtonDisposable.Dispose();
    _disposables.Dispose();
    // Cleared only while it still points here, so destroying an old panel does not unregister a
    // newer one.
    if (_instance.Get() == this) _instance = nullptr;
}

// Asks the skins manager about each id from 0 to count - 1 in every car group; nothing is cached,
// so a call costs one query per car.
int HomePanelControl::GetNumberOfUnlockeCar() const {
    int owned = 0;
    for (const CharacterSkinsManager::CarGroup& group : CharacterSkinsManager::AllCarGroups)
        for (int id = 0; id < group.count; id++)
            if (_characterSkinsManager->IsUnlocked(std::string(group.name), id)) owned++;
    return owned;
}

void HomePanelControl::ButtonState() {
    if (_carNumberText)
        _carNumberText->SetText(std::to_string(GetNumberOfUnlockeCar()) + "/" +
                                std::to_string(CharacterSkinsManager::AllCarsCount));
    CheckDisplayGarageIndicator();
    bool vip = _vipManager && _vipManager->IsVipActive();
    // Without a VIP service there is nothing to offer or to show.
    if (VIPButton) VIPButton->Owner().SetActive(_vipManager != nullptr);
    if (vip) {
        if (VIPButtonText) VIPButtonText->SetText("VIP\nACTIVED");
        // Pressing the active badge does nothing: it has no action bound.
        if (VIPButtonImage) VipSpriteActive.ShowOn(*VIPButtonImage);
    }
    UpdateGarageButtonAvailable();
}

bool HomePanelControl::IsGarageLocked() const {
    // Strictly below: on the level equal to TutorialShowLevel the garage is already open.
    return _levelProgressManager->CurrentLevel() < Constants::TutorialShowLevel;
}

void HomePanelControl::UpdateGarageButtonAvailable() {
    bool locked = IsGarageLocked();
    // The button waits for a garage screen in the scene.
    if (_garageButton) _garageButton->Owner().SetActive(bool(GarageControl::Instance()));
    if (_garageButton) _garageButton->interactable = !locked;
    if (_garageLockHover) _garageLockHover->SetActive(locked);
}

void HomePanelControl::CheckDisplayGarageIndicator() {
    if (!garageIndicator) return;
    // The old pulse has to stop before the scale is reset, or it would go on writing its own scale
    // over the 1. This method runs repeatedly, so without the kill the pulses would also pile up.
    _indicatorPulse.Kill();
    garageIndicator->SetLocalScale(1);
    bool vipNews = _vipManager && _vipManager->IndicatorVIP();
    Ref<GarageControl> garage = GarageControl::Instance();
    const bool carToBuy = garage && garage->IsReadyBuyRandomCar();
    // A locked garage hides the indicator whatever else is true; once unlocked, either VIP news or
    // a car ready to buy is enough to show it.
    if (IsGarageLocked() || (!vipNews && !carToBuy)) {
        garageIndicator->SetActive(false);
        return;
    }
    garageIndicator->SetActive(true);
    // Half a second up to 1.1 and half a second back, so one pulse lasts a second.
    _indicatorPulse = Tweens::Scale(*garageIndicator, 1.1f, 0.5f)
                          .SetEase(Ease::Linear)
                          .SetLoops(-1, LoopType::Yoyo)
                          .SetTarget(garageIndicator.Get())
                          .SetUnscaled();
}

void HomePanelControl::OpenGarage() {
    // Repeats the lock check that disables the button, so calls that do not come through the
    // button are refused as well.
    if (IsGarageLocked()) return;
    if (_hapticFeedbackManager) _hapticFeedbackManager->SetHapticImpact(ImpactType::Medium);
    _gameAnalytics->OpenWindow("garage");
    if (auto garage = GarageControl::Instance()) garage->Show();
}

void HomePanelControl::PressVip() {
    // The purchase goes through the concrete VipManager. A null service or another implementation
    // gives a null cast, and the press does nothing.
    auto* vip = dynamic_cast<Velmora::Vip::VipManager*>(_vipManager);
    if (!vip || vip->IsVipActive()) return;
    if (_hapticFeedbackManager) _hapticFeedbackManager->SetHapticImpact(ImpactType::Medium);
    vip->BuyVipAccess();
}

void HomePanelControl::AppearAnimation() {
    Owner().SetActive(true);
    _gameAnalytics->OpenWindow("main");
    ButtonState();
    if (VIPShine) {
        Tweens::Kill(*VIPShine);
        Tweens::RotateLocal(*VIPShine, VIPShine->LocalEulerAngles() + Vec3(0, 0, -360), 10, RotateMode::Beyond360)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Restart)
            .SetUnscaled();
    }
    // The handle is kept so that DisAppearAnimation can stop this slide if the panel leaves before
    // it has ended.
    _garageSlide = SlideX(GarageButtonRect, 168, 0.25f).SetEase(Ease::OutCubic).SetTarget(this);
    SlideX(MergeButtonRect, 168, 0.25f).SetEase(Ease::OutCubic).SetTarget(this);
    SlideX(VIPButton, -68, 0.25f).SetEase(Ease::OutCubic).SetTarget(this);
    SlideX(freePassButtonRect, -172, 0.25f).SetEase(Ease::OutCubic).SetDelay(0.2f).SetTarget(this);
}

void HomePanelControl::DisAppearAnimation() {
    _garageSlide.Kill();
    // The free pass button leaves first, done at 0.25 seconds. The others wait 0.2 and finish at
    // 0.45, just before the panel is deactivated at 0.5; longer slides or delays need a later
    // deactivation, or they would be cut off.
    SlideX(freePassButtonRect, 360, 0.25f).SetEase(Ease::OutCubic).SetTarget(this);
    SlideX(VIPButton, 204, 0.25f).SetEase(Ease::InCubic).SetDelay(0.2f).SetTarget(this);
    SlideX(GarageButtonRect, -116, 0.25f).SetEase(Ease::InCubic).SetDelay(0.2f).SetTarget(this);
    SlideX(MergeButtonRect, -116, 0.25f).SetEase(Ease::InCubic).SetDelay(0.2f).SetTarget(this);
    Tweens::DelayedCall(
        0.5f, [this] { Owner().SetActive(false); }, this)
        .SetUnscaled();
    // Leaving the home screen marks the VIP news as seen, so the next indicator check depends on
    // the cars alone unless the flag is set again.
    if (_vipManager) _vipManager->SetIndicatorVIP(false);
}
