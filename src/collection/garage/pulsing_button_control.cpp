/*
 * Gives the garage buttons their shared motion: Appear grows the button and then calls the
 * subclass's ButtonActivity, which chooses between StartPulse, StopPulse and Dim. Growth and pulse
 * run under the one TweenId, so starting either ends the other, and animationSet records whether a
 * pulse is set.
 */
#include "collection/garage/pulsing_button_control.h"

#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "gameplay/car/haptic_feedback_manager.h"
#include "persistence/economy/wallet_manager.h"

void PulsingButtonControl::Inject(Injector& inject) {
    inject(_walletManager);
    inject.Optional(_hapticFeedbackManager);
}

void PulsingButtonControl::Haptic() {
    if (_hapticFeedbackManager) _hapticFeedbackManager->SetHapticImpact(ImpactType::Medium);
}

void PulsingButtonControl::SetOverlay(float alpha) {
    if (OverlayImage) OverlayImage->color.a = alpha;
}

void PulsingButtonControl::StartPulse() {
    SetOverlay(0);
    // Without this a second call would leave two pulses driving one scale.
    Tweens::Kill(TweenId());
    Tweens::NewSequence()
        .AppendInterval(1)
        .Append(Tweens::Scale(Owner(), 1.05f * InitialScale, 0.25f).SetEase(Ease::OutBack))
        .Append(Tweens::Scale(Owner(), InitialScale, 0.25f))
        .SetLoops(-1, LoopType::Yoyo)
        .SetId(TweenId())
        .SetTarget(&Owner())
        .SetUnscaled();
    animationSet = true;
}

void PulsingButtonControl::Dim() {
    SetOverlay(0.5f);
    StopPulse();
}

void PulsingButtonControl::StopPulse() {
    animationSet = false;
    Tweens::Kill(TweenId());
    // The kill can leave the button mid-swell, so its resting size is set by hand.
    Owner().SetLocalScale(InitialScale);
}

void PulsingButtonControl::Appear() {
    Tweens::Kill(TweenId());
    Tweens::Scale(Owner(), InitialScale, 0.25f)
        .SetEase(Ease::OutBack)
        .SetId(TweenId())
        .SetTarget(&Owner())
        .SetUnscaled()
        .OnComplete([self = Ref<PulsingButtonControl>(this)] {
            // The refresh waits for full size, because a pulse started earlier would kill the
            // growth that shares its id.
            if (self) self->ButtonActivity();
        });
    disabling = false;
}

void PulsingButtonControl::Vanish() {
    Tweens::Kill(TweenId());
    animationSet = false;
    // Zero is the size from which the next Appear grows.
    Owner().SetLocalScale(0);
}

void PulsingButtonControl::DisableTheButton() {
    if (disabling) return;
    // Stays set until Appear runs again.
    disabling = true;
    Tweens::Kill(TweenId());
    Owner().SetActive(false);
}

void PulsingButtonControl::ShowTheButton() {
    if (Owner().ActiveSelf()) return;
    Owner().SetActive(true);
}

void PulsingButtonControl::OnPointerDown(const PointerEvent&) {
    if (!CanPress()) return;
    // A running pulse would overwrite the pressed size, which is 0.76 for an InitialScale of 0.8.
    Tweens::Pause(TweenId());
    Owner().SetLocalScale(0.95f * InitialScale);
}

void PulsingButtonControl::OnPointerUp(const PointerEvent&) {
    if (!CanPress()) return;
    // A button without a pulse just returns to its size.
    if (animationSet) Tweens::Play(TweenId());
    Owner().SetLocalScale(InitialScale);
}
