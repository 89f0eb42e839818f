#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

class Button;
class IHapticFeedbackManager;
class SubGarageControl;
class UiImage;
namespace Velmora::Currency {
class CurrencyConfig;
class IWalletManager;
}  // namespace Velmora::Currency

/// What the garage's two unlock buttons share: a pulse while they can be used, a dimming overlay while they cannot,
/// sinking under the finger, and the cash page whose price applies. The garage shows and hides them and blocks their
/// clicks during the roulette.
class PulsingButtonControl : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    /// Refreshes what the button shows and whether it pulses.
    virtual void ButtonActivity() = 0;
    virtual void OnButtonPressed() = 0;
    /// Hides it, once.
    void DisableTheButton();
    /// Brings it back; nothing while it shows.
    void ShowTheButton();

    void Inject(Injector& inject) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// 0.8 on tall screens.
    float InitialScale = 1;
    bool hasCoin = false, animationSet = false, stopClickActivity = false, disabling = false;
    Ref<UiImage> OverlayImage;
    Ref<SubGarageControl> SelectedSubPanel;
    const Velmora::Currency::CurrencyConfig* cashCurrency = nullptr;

protected:
    /// The tweens of this button's pulse.
    virtual std::string TweenId() const = 0;
    /// Whether the finger can press it now.
    virtual bool CanPress() const { return !stopClickActivity; }
    void StartPulse();
    void Dim();
    void StopPulse();
    void SetOverlay(float alpha);
    /// Grows to its size, then refreshes.
    void Appear();
    void Vanish();
    void Haptic();

    Velmora::Currency::IWalletManager* _walletManager = nullptr;
    IHapticFeedbackManager* _hapticFeedbackManager = nullptr;
};
