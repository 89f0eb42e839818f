#pragma once

#include "collection/garage/pulsing_button_control.h"
#include "common/events/composite_disposable.h"

class Button;
namespace Velmora::Ads {
class IAdManager;
class IAdFreeMode;
class RewardButtonCooldown;
}  // namespace Velmora::Ads
namespace UI::InfoDialog {
class ISystemMessageManager;
}

/// A rewarded ad for 100 cash. It pulses only while the random car is out of reach, and rests on its cooldown after
/// a reward in the ad-free mode.
class RewardedVideoButtonControl : public PulsingButtonControl {
public:
    static constexpr const char* Pulse = "RVBAnimation";
    static constexpr int RewardCash = 100;

    void ButtonActivity() override;
    void OnButtonPressed() override;

    void Inject(Injector& inject) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Ref<Velmora::Ads::RewardButtonCooldown> cooldown;
    Ref<Button> button;

protected:
    std::string TweenId() const override { return Pulse; }
    bool CanPress() const override;

private:
    bool Ready() const;

    Velmora::Ads::IAdManager* _adManager = nullptr;
    Velmora::Ads::IAdFreeMode* _adFreeMode = nullptr;
    UI::InfoDialog::ISystemMessageManager* _systemMessageManager = nullptr;
    Velmora::DisposableActions::CompositeDisposable _disposables;
};
