/*
 * Turns taps on a garage car into requests to its panel, and draws the state the panel gives back.
 * A tap changes nothing here: OnButtonPressed passes CharId to the SubGarageControl, and whoever
 * changes buttonState has to call RepresentButton for it to show. The press, highlight and unlock
 * effects share savedScale and the frame's colour, so they stop or restore one another's work.
 */
#include "collection/garage/button_control.h"

#include "collection/garage/sub_garage_control.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "gameplay/car/haptic_feedback_manager.h"
#include "gameplay/feedback/audio_manager_old.h"

namespace {

// Unscaled time keeps the tint running while game time is slowed or stopped. The callbacks hold a
// bare pointer to the image, so the tween must be killed before the image goes.
Tween TintTo(UiImage& image, Color to, float seconds) {
    UiImage* target = &image;
    return Tweens::Tint(
               target, [target] { return target->color; }, [target](Color c) { target->color = c; }, to, seconds)
        .SetUnscaled();
}

}  // namespace

void ButtonControl::Inject(Injector& inject) {
    inject.Optional(_hapticFeedbackManager);
}

void ButtonControl::Haptic() {
    if (_hapticFeedbackManager) _hapticFeedbackManager->SetHapticImpact(ImpactType::Medium);
}

void ButtonControl::OnEnable() {
    // Only x is kept and later applied as the whole scale, so the button is expected to be scaled
    // evenly.
    savedScale = Owner().LocalScale().x;
}

void ButtonControl::OnDisable() {
    // A button switched off while pressed would otherwise keep its shrunken size, and the next
    // OnEnable would save that as normal: 1 becomes 0.95, and the next press 0.9025.
    Owner().SetLocalScale(savedScale);
}

void ButtonControl::OnDestroy() {
    // Both the highlight's tint and the unlock flash are filed under the frame as their target, so
    // this one call ends them.
    if (background) Tweens::Kill(*background);
}

void ButtonControl::OnPointerDown(const PointerEvent&) {
    Owner().SetLocalScale(0.95f * savedScale);
}

void ButtonControl::OnPointerUp(const PointerEvent&) {
    Owner().SetLocalScale(savedScale);
}

void ButtonControl::OnPointerClick(const PointerEvent&) {
    OnButtonPressed();
}

void ButtonControl::OnButtonPressed() {
    switch (buttonState) {
        case ButtonState::isSelected: Haptic(); return;
        case ButtonState::isUnlocked:
            Haptic();
            if (SGC) SGC->UnlockChar(CharId);
            return;
        case ButtonState::isLocked:
            // A VIP car answers a tap even while locked: the panel decides whether VIP perks let it be driven.
            if (buttonType != ButtonType::LegendaryButton) return;
            Haptic();
            if (SGC) SGC->UnlockChar(CharId);
            return;
    }
}

void ButtonControl::SetFrame(const Picture& picture, Color color) {
    if (!background) return;
    picture.ShowOn(*background);
    background->color = color;
}

void ButtonControl::RepresentButton() {
    const bool locked = buttonState == ButtonState::isLocked;
    const bool selected = buttonState == ButtonState::isSelected;
    switch (buttonType) {
        case ButtonType::RegularButton:
            // An owned regular car stops the unlock flash here, before SetFrame sets the final
            // colour. PlayUnlockAnimation therefore has to come after this call, or its flash is
            // cut off at once.
            if (!locked) Tweens::Kill(LockAnimation);
            if (UnlockedGraphics) UnlockedGraphics->greyed = locked && GrayScaleMat;
            SetFrame(selected ? selectedBG : UnSelectedBG, selected ? selectedColor : UnselectedColor);
            break;
        case ButtonType::LegendaryButton:
            // A locked legendary car keeps the frame it had; only the lock mark shows its state.
            if (!locked) SetFrame(selected ? selectedBG : UnSelectedBG, selected ? selectedColor : UnselectedColor);
            break;
        case ButtonType::RaceMode:
            SetFrame(selected ? selectedBG : UnSelectedBG,
                     selected ? selectedColor : (locked ? LockedColor : UnselectedColor));
            break;
    }
    if (lockMark) lockMark->SetActive(locked);
}

void ButtonControl::PlaySelectionAnimation() {
    if (auto sound = AudioManagerOld::Instance()) sound->PlayCarSelectionSound(0.5f);
    Haptic();
    if (!background) return;
    // The roulette can highlight a button again before the last effect is over. Ending the old
    // tweens first lets the new one start from the full colour and 1.05 times the saved scale,
    // with nothing else pulling at either.
    Tweens::Kill(*background);
    Tweens::Kill(Owner());
    background->color = SelectionAnimationColor;
    Owner().SetLocalScale(1.05f * savedScale);
    TintTo(*background, UnselectedColor, 0.2f).SetTarget(background.Get());
    Tweens::Scale(Owner(), savedScale, 0.2f).SetUnscaled();
}

void ButtonControl::PlayUnlockAnimation() {
    if (auto sound = AudioManagerOld::Instance()) sound->PlayCarUnlockSound(0.5f);
    Haptic();
    if (!background) return;
    // One round is two tints of 0.2 seconds, so four rounds last 1.6 seconds and end on
    // selectedColor. The id lets RepresentButton stop the flash.
    Tweens::NewSequence()
        .Append(TintTo(*background, SelectionAnimationColor, 0.2f))
        .Append(TintTo(*background, selectedColor, 0.2f))
        .SetLoops(4)
        .SetId(LockAnimation)
        .SetTarget(background.Get())
        .SetUnscaled();
}
