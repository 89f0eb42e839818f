/*
 * Presents a won car and plays it out once it is claimed. DisplayBestPrize activates the panel,
 * listens for the back key and starts the scale-in tweens and the turntable, which OnFrame turns
 * without swinging. The claim button and the back key both end in OnClaimButtonPressed, whose
 * timed sequence deactivates the panel. _holderScale carries the holder's size from the display to
 * the end of that sequence.
 */
#include "flow/home/chest_prize_claim_panel_control.h"

#include "common/events/observable_extensions.h"
#include "engine/core/frame_time.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "flow/ui/back_button_manager.h"
#include "gameplay/car/car_info.h"
#include "gameplay/car/haptic_feedback_manager.h"
#include "gameplay/feedback/audio_manager_old.h"

using namespace Velmora::DisposableActions;

void ChestPrizeClaimPanelControl::Inject(Injector& inject) {
    inject(_backButtonManager);
    inject.Optional(_hapticFeedbackManager);
}

void ChestPrizeClaimPanelControl::DisplayBestPrize(int OfferCar) {
    if (auto sound = AudioManagerOld::Instance()) sound->PlayCarUnlockSound(0.5f);
    Owner().SetActive(true);
    // Drops the listener of an earlier display first, so one key press is not handled twice.
    _backButtonDisposable.Dispose();
    AddTo(AddListener(*_backButtonManager, [this] { HandleBackButton(); }), _backButtonDisposable);
    if (CarDisplayPanel) {
        CarDisplayPanel->SetLocalScale(0);
        Tweens::Scale(*CarDisplayPanel, 1.f, 0.25f).SetUnscaled();
    }
    if (ClaimButton) {
        SceneObject& button = ClaimButton->Owner();
        button.SetActive(true);
        ClaimButton->interactable = true;
        button.SetLocalScale(0);
        Tweens::Scale(button, 1.f, 0.25f).SetEase(Ease::OutBack).SetDelay(0.5f).SetUnscaled();
    }
    Template model;
    if (carInfo && OfferCar >= 0 && OfferCar < int(carInfo->ChestUnlockCar.size()))
        model = carInfo->ChestUnlockCar[OfferCar].carPartControl;
    if (charHolder) {
        _holderScale = charHolder->LocalScale();
        turntable.Show(*charHolder, model, CarTurntable::ModelLayer);
    }
    CarTurntable::SpinShine(BackShine01, 360, 7);
    CarTurntable::SpinShine(BackShine02, -360, 11);
}

void ChestPrizeClaimPanelControl::OnFrame() {
    if (charHolder) turntable.Step(*charHolder, FrameTime::Delta(), false);
}

void ChestPrizeClaimPanelControl::HandleBackButton() {
    // The button waits half a second at scale 0 and then grows, so the back key does nothing until
    // it has reached full size.
    if (ClaimButton && ClaimButton->interactable && ClaimButton->Owner().ActiveInHierarchy() &&
        ClaimButton->Owner().LocalScale().x >= 1)
        OnClaimButtonPressed();
}

void ChestPrizeClaimPanelControl::OnClaimButtonPressed() {
    if (!ClaimButton || !ClaimButton->interactable) return;
    if (_hapticFeedbackManager) _hapticFeedbackManager->SetHapticImpact(ImpactType::Medium);
    // Cleared before the sequence starts, so a second press returns at the guard above.
    ClaimButton->interactable = false;
    ClaimButton->Owner().SetActive(false);
    Sequence leave = Tweens::NewSequence();
    if (charHolder) {
        Vec3 scale = charHolder->LocalScale();
        // The x scale sets all three axes: a holder at 2 grows to 2.5. Growing, spinning and
        // shrinking take 0.5 + 1 + 0.5 = 2 seconds.
        leave.Append(Tweens::Scale(*charHolder, Vec3(scale.x * 1.25f), 0.5f));
        leave.AppendCallback([this] { turntable.SetSpeeds(3, 200); });
        leave.AppendInterval(1);
        leave.Append(Tweens::Scale(*charHolder, 0.f, 0.5f).SetEase(Ease::InBack));
    }
    leave.AppendCallback([this] {
        // The shrink ended at 0, so the size is restored here for the next display to read.
        if (charHolder) charHolder->SetLocalScale(_holderScale);
        Owner().SetActive(false);
    });
    leave.SetTarget(this).SetUnscaled();
}

void ChestPrizeClaimPanelControl::OnDisable() {
    _backButtonDisposable.Dispose();
}

void ChestPrizeClaimPanelControl::OnDestroy() {
    _backButtonDisposable.Dispose();
}
