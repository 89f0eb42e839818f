/*
 * Drives the free pass window: opening and closing with a fade, and laying out the reward ladder
 * from the manager's progress. `Show`, or activating the object, leads to `Open`, which refreshes
 * without animation and fades in; `Hide` fades out and deactivates at the end. `_hiding` links the
 * two, so that reopening during a fade-out cancels the deactivation. Progress events refresh the
 * ladder with animation after a short delay.
 */
#include "features/freepass/free_pass_control.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "common/events/observable_extensions.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "features/freepass/free_pass_manager.h"
#include "features/freepass/free_pass_reward_button.h"
#include "features/freepass/free_pass_reward_view.h"
#include "flow/ui/back_button_manager.h"
#include "monetization/analytics/analytics_manager.h"
#include "services/configs/composite_parts.h"

using namespace Velmora::DisposableActions;

void FreePassControl::Inject(Injector& inject) {
    inject(_freePassManager);
    inject.Optional(_analyticsManager);
    inject.Optional(_backButtonManager);
}

void FreePassControl::OnCreate() {
    if (closeButton) AddTo(AddListener(*closeButton, [this] { Hide(); }), _serviceEvents);
    AddTo(AddListener(_freePassManager->OnDeactivated(), [this] { OnOfferClosed(); }), _serviceEvents);
    // The window may be destroyed or the offer closed during the delay, so both are checked again
    // before the refresh.
    AddTo(AddListener(_freePassManager->OnChangeProgress(),
                      [this] {
                          Ref<FreePassControl> self = this;
                          Tweens::DelayedCall(
                              RefreshDelay,
                              [self] {
                                  if (self && self->_freePassManager->IsActiveOffer()) self->Refresh(true);
                              },
                              &Owner())
                              .SetUnscaled();
                      }),
          _serviceEvents);
}

void FreePassControl::Show() {
    _hiding = false;
    // An object that is already active gets no `OnEnable`, as when it is still fading out, so it
    // is opened directly.
    if (Owner().ActiveSelf())
        Open();
    else
        Owner().SetActive(true);  // opens it from `OnEnable`
}

void FreePassControl::OnEnable() {
    Open();
}

void FreePassControl::Open() {
    _hiding = false;
    if (_analyticsManager) _analyticsManager->FreePassEvent("open", 0);
    if (canvasGroup) canvasGroup->alpha = 0;
    // Dropped first so that opening twice does not leave two back-button listeners.
    _backButton.Dispose();
    if (_backButtonManager) AddTo(AddListener(*_backButtonManager, [this] { Hide(); }), _backButton);
    Refresh(false);
    Fade(1, false);
}

void FreePassControl::Hide() {
    // Given up before the fade, so a second press of the back button is not taken by a window that
    // is already closing.
    _backButton.Dispose();
    if (!Owner().ActiveSelf()) return;
    _hiding = true;
    Fade(0, true);
}

void FreePassControl::OnDisable() {
    _backButton.Dispose();
}

void FreePassControl::OnDestroy() {
    _backButton.Dispose();
    _rewardViewClose.Dispose();
    _serviceEvents.Dispose();
}

// Without a canvas group there is nothing to fade, and a deactivation takes effect at once.
void FreePassControl::Fade(float alpha, bool deactivate) {
    if (!canvasGroup) {
        if (deactivate) Owner().SetActive(false);
        return;
    }
    Ref<FreePassControl> self = this;
    CanvasGroup* group = canvasGroup.Get();
    // A fade still running the other way would go on writing the same alpha.
    Tweens::Kill(*group);
    Tweens::Fade(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha,
        changeActiveAnimDuration)
        .SetUnscaled()
        .OnComplete([self, deactivate] {
            if (self && deactivate && self->_hiding) self->Owner().SetActive(false);
        });
}

// With the reward pop-up open, hiding waits for it to close, so the player still sees the reward.
void FreePassControl::OnOfferClosed() {
    if (!rewardView || !rewardView->Owner().ActiveSelf()) {
        Hide();
        return;
    }
    // Replaces a wait left from an earlier closing, so one listener remains. It also removes
    // itself after running, or a later closing of the pop-up would hide a reopened window.
    _rewardViewClose.Dispose();
    AddTo(AddListener(rewardView->OnClose(),
                      [this] {
                          Hide();
                          _rewardViewClose.Dispose();
                      }),
          _rewardViewClose);
}

void FreePassControl::Refresh(bool animated) {
    const int progress = _freePassManager->GetCurrentProgress();
    // Three steps taken out of ten buttons read "03/10".
    if (progressText) progressText->SetText(fmt::format("{:02}/{:02}", progress, rewardButtons.size()));

    for (size_t i = 0; i < rewardButtons.size(); i++) {
        if (!rewardButtons[i]) continue;
        FreePassRewardData data = _freePassManager->GetRewardData(int(i));
        std::string name, icon;
        int amount = 0;
        // Without a reward the button is still initialized, with empty texts and amount 0, so
        // nothing from an earlier refresh is passed on.
        if (data.Reward) {
            const Velmora::Configs::CompositeConfig* parts = data.Reward->Extensions();
            if (const auto* text = FreePassRewardView::PartOf<Velmora::Configs::String>(parts)) name = text->Value;
            if (const auto* picture = FreePassRewardView::PartOf<Velmora::Configs::Icon>(parts)) icon = picture->Value;
            amount = int(data.Reward->Amount());
        }
        rewardButtons[i]->Initialize(int(i), name, icon, amount, data.IsFree);
    }

    int shown = 0;
    for (const Ref<FreePassRewardButton>& button : rewardButtons) {
        if (!button) continue;
        SceneObject& object = button->Owner();
        if (button->RewardIndex() < progress) {
            object.SetActive(false);
            continue;
        }
        object.SetActive(true);
        shown++;
        // Also keeps the clamp below valid, since its upper bound would be -1 with no slots.
        if (patchPoints.empty()) continue;
        // With progress 3 and four slots, button 3 takes slot 0 and button 5 slot 2, while button
        // 9 would need slot 6 and is held at slot 3, the last.
        const int slot = std::clamp(button->RewardIndex() - progress, 0, int(patchPoints.size()) - 1);
        Ref<RectTransform> rect = object.Get<RectTransform>();
        if (!rect || !patchPoints[slot]) continue;
        const Vec2 to = patchPoints[slot]->AnchoredPosition();
        RectTransform* moved = rect.Get();
        // An earlier move still running would overwrite the position set here.
        Tweens::Kill(*moved);
        if (!animated) {
            moved->SetAnchoredPosition(to);
            continue;
        }
        // Each move starts from the button's present position. The delay grows with the count of
        // buttons shown: at 0.15 the first waits 0.15 s and the second 0.3 s, so the ladder
        // advances in sequence.
        Tweens::AnchoredPosition(
            moved, [moved] { return moved->AnchoredPosition(); }, [moved](Vec2 p) { moved->SetAnchoredPosition(p); },
            to, transformAnimDuration)
            .SetEase(Ease::OutSine)
            .SetDelay(delayAnimTransform * float(shown))
            .SetTarget(moved)
            .SetUnscaled();
    }
}
