#pragma once

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"
#include "flow/home/picture.h"

class IHapticFeedbackManager;
class SubGarageControl;
class UiImage;

enum class ButtonType { RegularButton, LegendaryButton, RaceMode };
enum class ButtonState { isLocked, isUnlocked, isSelected };

/// One car on a garage panel: its picture in colour or greyed, its frame showing whether it is locked, owned or
/// driven. A tap on an owned car selects it.
class ButtonControl : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    static constexpr const char* LockAnimation = "playLockAnimationSeq";

    /// What a tap does, by the button's state.
    void OnButtonPressed();
    /// Draws the state: frame, colour and the picture's grey.
    void RepresentButton();
    /// One highlight of the roulette.
    void PlaySelectionAnimation();
    /// The flash of a car just won.
    void PlayUnlockAnimation();

    void Inject(Injector& inject) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    ButtonType buttonType = ButtonType::RegularButton;
    ButtonState buttonState = ButtonState::isLocked;
    int CharId = 0;
    Ref<SubGarageControl> SGC;
    Picture selectedBG, UnSelectedBG;
    Color selectedColor = Colors::White, UnselectedColor = Colors::White, SelectionAnimationColor = Colors::White,
          LockedColor = Colors::White;
    float savedScale = 1;
    /// The frame whose picture and colour show the state.
    Ref<UiImage> background;
    Ref<UiImage> UnlockedGraphics;
    /// Shown over a locked car.
    Ref<SceneObject> lockMark;
    /// Greys the picture out; copied from the garage.
    bool GrayScaleMat = true;

private:
    void Haptic();
    void SetFrame(const Picture& picture, Color color);

    IHapticFeedbackManager* _hapticFeedbackManager = nullptr;
};
