#pragma once

#include <vector>

#include "common/events/composite_disposable.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Button;
class CanvasGroup;
class FreePassRewardButton;
class FreePassRewardView;
class IFreePassManager;
class Label;
class RectTransform;
namespace Analytics {
class AnalyticsManager;
}
namespace Game::BackButton {
class IBackButtonManager;
}

/// The free pass window: how many steps are taken, and the ladder, the next step always in the first slot and the
/// later ones queued behind it. It closes itself when the offer closes, after the reward pop-up if one is up. Shown
/// by `Show()` or by activating its object.
class FreePassControl final : public Component {
public:
    static constexpr float RefreshDelay = 0.25f;

    void Inject(Injector& inject) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    Ref<FreePassRewardView> RewardView() const { return rewardView; }
    /// Counter, buttons and slots at once, or moved into place.
    void Refresh(bool animated);

    Ref<CanvasGroup> canvasGroup;
    Ref<Button> closeButton;
    Ref<Label> progressText;
    std::vector<Ref<FreePassRewardButton>> rewardButtons;
    std::vector<Ref<RectTransform>> patchPoints;
    Ref<FreePassRewardView> rewardView;
    float changeActiveAnimDuration = 0.15f;
    float transformAnimDuration = 1;
    float delayAnimTransform = 0.15f;

private:
    void Open();
    void OnOfferClosed();
    void Fade(float alpha, bool deactivate);

    IFreePassManager* _freePassManager = nullptr;
    Analytics::AnalyticsManager* _analyticsManager = nullptr;
    Game::BackButton::IBackButtonManager* _backButtonManager = nullptr;
    Velmora::DisposableActions::CompositeDisposable _serviceEvents, _rewardViewClose, _backButton;
    bool _hiding = false;
};
