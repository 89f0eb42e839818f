/*
 * Places a step in one of three states by comparing its index with the manager's progress, and
 * draws the buttons and the status badge from that. Initialize fills the step in and ends in
 * RefreshStatus; nothing here listens for progress changes, so the owner calls Initialize again to
 * bring the look up to date. A free press goes straight to Take, an ad press reaches it through
 * the ad's callback, and Take checks the step again before asking the manager for the reward.
 */
#include "features/freepass/free_pass_reward_button.h"

#include "common/events/observable_extensions.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "features/freepass/free_pass_manager.h"
#include "flow/ui/message_extension.h"
#include "flow/ui/system_message_manager.h"
#include "monetization/ads/ad_free_mode_interfaces.h"
#include "monetization/ads/ad_manager_interfaces.h"

using namespace Velmora::DisposableActions;

void FreePassRewardButton::Inject(Injector& inject) {
    inject(_freePassManager);
    inject.Optional(_adManager);
    inject.Optional(_systemMessageManager);
    inject.Optional(_adFreeMode);
}

void FreePassRewardButton::OnCreate() {
    if (rewardFreeButton) AddTo(AddListener(*rewardFreeButton, [this] { OnFreePressed(); }), _subscriptions);
    if (rewardAdsButton) AddTo(AddListener(*rewardAdsButton, [this] { OnAdPressed(); }), _subscriptions);
}

void FreePassRewardButton::OnDestroy() {
    _subscriptions.Dispose();
}

void FreePassRewardButton::Initialize(int rewardIndex, const std::string& nameReward, const std::string& iconReward,
                                      int amount, bool isFree) {
    _rewardIndex = rewardIndex;
    if (rewardText) rewardText->SetText(nameReward);
    if (rewardImage) rewardImage->SetText(iconReward);
    if (amountText) amountText->SetText("x" + std::to_string(amount));
    // Must be settled before RefreshStatus, which picks the visible button by it. The ad-free mode
    // is read here and kept until the next Initialize.
    _free = isFree || (_adFreeMode && _adFreeMode->IsActive());
    RefreshStatus();
}

void FreePassRewardButton::RefreshStatus() {
    const int progress = _freePassManager->GetCurrentProgress();
    // With a progress of 2, steps 0 and 1 are taken, step 2 is open, and steps from 3 on are
    // locked.
    _taken = _rewardIndex < progress;
    _locked = progress < _rewardIndex;
    if (rewardFreeButton) rewardFreeButton->Owner().SetActive(_free && !_taken);
    if (rewardAdsButton) rewardAdsButton->Owner().SetActive(!_free && !_taken);
    if (_taken) {
        ShowStatus(nullptr);
        return;
    }
    // Undoes the zero scale and the blocked touches that Take leaves behind, in case the button
    // now stands for a step not yet taken.
    Owner().SetLocalScale(1);
    if (canvasGroup) canvasGroup->blocksRaycasts = true;
    if (_locked) {
        if (rewardFreeButton) Paint(*rewardFreeButton, lockedButtonSprite);
        if (rewardAdsButton) Paint(*rewardAdsButton, lockedButtonSprite);
        ShowStatus(&lockedSprite);
    } else if (_free) {
        if (rewardFreeButton) Paint(*rewardFreeButton, rewardFreeButtonSprite);
        ShowStatus(nullptr);
    } else {
        if (rewardAdsButton) Paint(*rewardAdsButton, rewardAdsButtonSprite);
        ShowStatus(&adSprite);
    }
}

// Colours the image on the button's "Face" descendant; if there is none, the button keeps its
// colour. The look's glyph plays no part here.
void FreePassRewardButton::Paint(Button& button, const Look& look) {
    if (Ref<SceneObject> face = button.Owner().FindDescendant("Face"))
        if (Ref<UiImage> image = face->Get<UiImage>()) image->color = look.color;
}

void FreePassRewardButton::ShowStatus(const Look* look) {
    if (!statusImage) return;
    statusImage->Owner().SetActive(look != nullptr);
    if (!look) return;
    statusImage->color = look->color;
    if (statusGlyph) statusGlyph->SetText(look->glyph);
}

void FreePassRewardButton::OnFreePressed() {
    if (_locked || _taken) return;
    Take();
}

void FreePassRewardButton::OnAdPressed() {
    if (_locked || _taken) return;
    // The ad ends later, when this button may be gone, so the callbacks hold a Ref and test it
    // before use.
    Ref<FreePassRewardButton> self = this;
    auto noAd = [self] {
        if (self && self->_systemMessageManager)
            UI::InfoDialog::MessageExtension::NoAdAvailableMessage(*self->_systemMessageManager);
    };
    if (!_adManager) return noAd();
    _adManager->ShowRewarded(
        AdPlacement,
        [self] {
            if (self) self->Take();
        },
        noAd, noAd);
}

void FreePassRewardButton::Take() {
    // A second tap before the window has caught up, or an ad that ends late, must not take the step after this one.
    if (_taken || _rewardIndex != _freePassManager->GetCurrentProgress() || !_freePassManager->IsActiveOffer()) return;
    // Set before TakeReward, which raises OnChangeProgress along the way, so code run by that
    // event already finds this step taken.
    _taken = true;
    _freePassManager->TakeReward();
    if (canvasGroup) canvasGroup->blocksRaycasts = false;
    Tweens::Scale(Owner(), 0.0f, scaleAnimDuration).SetEase(Ease::InBack).SetTarget(this).SetUnscaled();
}
