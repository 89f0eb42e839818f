#pragma once

#include <string>

#include "common/events/composite_disposable.h"
#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Button;
class CanvasGroup;
class IFreePassManager;
class Label;
class UiImage;
namespace Velmora::Ads {
class IAdFreeMode;
class IAdManager;
}  // namespace Velmora::Ads
namespace UI::InfoDialog {
class ISystemMessageManager;
}

/// One step of the free pass ladder: its reward, and the way to take it, free or for an ad, once it is the next step.
/// Later steps show as locked; taken steps are hidden by the window.
class FreePassRewardButton final : public Component {
public:
    static constexpr const char* AdPlacement = "free_pass";

    /// A look of the buttons and the status badge. Pictures are drawn as colours and glyphs.
    struct Look {
        Color color;
        std::string glyph;
    };

    void Inject(Injector& inject) override;
    void OnCreate() override;
    void OnDestroy() override;

    /// An ad-free game takes every step for free.
    void Initialize(int rewardIndex, const std::string& nameReward, const std::string& iconReward, int amount,
                    bool isFree);
    int RewardIndex() const { return _rewardIndex; }
    bool IsLocked() const { return _locked; }
    bool IsTaken() const { return _taken; }
    bool IsFree() const { return _free; }

    Ref<Label> rewardText, amountText, rewardImage;
    Ref<UiImage> statusImage;
    Ref<Label> statusGlyph;
    Look lockedSprite, adSprite, rewardFreeButtonSprite, rewardAdsButtonSprite, lockedButtonSprite;
    Ref<Button> rewardFreeButton, rewardAdsButton;
    Ref<CanvasGroup> canvasGroup;
    float scaleAnimDuration = 0.25f;

private:
    void RefreshStatus();
    void Paint(Button& button, const Look& look);
    void ShowStatus(const Look* look);
    void OnFreePressed();
    void OnAdPressed();
    void Take();

    IFreePassManager* _freePassManager = nullptr;
    Velmora::Ads::IAdManager* _adManager = nullptr;
    UI::InfoDialog::ISystemMessageManager* _systemMessageManager = nullptr;
    Velmora::Ads::IAdFreeMode* _adFreeMode = nullptr;
    Velmora::DisposableActions::CompositeDisposable _subscriptions;
    int _rewardIndex = 0;
    bool _locked = false, _taken = false, _free = false;
};
