/*
 * Keeps a field cell covered until enough rewarded ads are counted for it. The merge manager holds
 * the count by slot index, so set-up waits until the cell view has its cell. After that
 * `CheckLock` is the one place that turns the count into text, visibility and the cell's lock; it
 * runs at set-up, after a reward and when ad-free mode changes. Shaking is separate and follows
 * only whether the field is full.
 */
#include "content/screens/merge/ad_locked_cell_view.h"

#include <fmt/args.h>

#include "collection/merge/merge_analytics.h"
#include "collection/merge/merge_item_config.h"
#include "collection/merge/merge_manager.h"
#include "common/events/observable_extensions.h"
#include "content/screens/merge/cell_view.h"
#include "content/screens/merge/merge_window.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "flow/ui/message_extension.h"
#include "flow/ui/system_message_manager.h"
#include "monetization/ads/ad_free_mode_interfaces.h"
#include "monetization/ads/ad_manager_interfaces.h"
#include "persistence/economy/currency_amount.h"

using namespace Velmora::DisposableActions;

namespace GameUI::Merge {

namespace {

/// A designer's pattern with the positional fields "{0}" and "{1}"; a pattern that does not format shows as it is.
std::string FormatCount(const std::string& pattern, int count, int needed) {
    // The pattern is known only at run time, so a bad field such as "{2}" shows up as an exception
    // here.
    try {
        return fmt::format(fmt::runtime(pattern), count, needed);
    } catch (const fmt::format_error&) {
        return pattern;
    }
}

}  // namespace

void AdLockedCellView::Inject(Injector& inject) {
    inject(_mergeManager, _adManager, _mergeAnalytics);
    // Both optional services may stay null and are tested before use.
    inject.Optional(_systemMessageManager);
    inject.Optional(_adFreeMode);
}

void AdLockedCellView::OnStart() {
    if (cellView) {
        // The slot index is -1 until the cell view is initialised, and the two components may
        // start in either order.
        if (cellView->IsInitCompleted())
            SetUp();
        else
            cellView->OnInitCompeted.Add(*this, [this] { SetUp(); });
    }
    // Buying, merging, swapping and selling can each change whether the field is full.
    auto check = [this] { CheckShaking(); };
    AddTo(AddListener(_mergeManager->OnBuyItem(), check), _subscriptions);
    AddTo(AddListener<const Data::Items::IMergeItemConfig*>(
              _mergeManager->OnMergeItem(), [this](const Data::Items::IMergeItemConfig*) { CheckShaking(); }),
          _subscriptions);
    AddTo(AddListener(_mergeManager->OnMergeSwap(), check), _subscriptions);
    AddTo(AddListener<Velmora::Currency::CurrencyAmount>(
              _mergeManager->OnSellItem(), [this](const Velmora::Currency::CurrencyAmount&) { CheckShaking(); }),
          _subscriptions);
    CheckShaking();
}

void AdLockedCellView::SetUp() {
    // A second run would add the click and ad-free listeners twice.
    if (_setUp) return;
    _setUp = true;
    CheckLock();
    if (adsButton) adsButton->onClick.Add(*this, [this] { ShowAd(); });
    if (_adFreeMode)
        AddTo(AddListener<bool>(_adFreeMode->ActiveChangedAction(), [this](const bool&) { CheckLock(); }),
              _subscriptions);
}

void AdLockedCellView::CheckLock() {
    if (!cellView) return;
    const int index = cellView->IndexSlot();
    _count = _mergeManager->GetUnlockCellAdShowedCount(index);
    // Ad-free mode fills up the missing count through the manager: with 3 needed and 1 watched it
    // increments twice. The loop relies on each call returning the raised count.
    while (_adFreeMode && _adFreeMode->IsActive() && _count < needShowRewardCount)
        _count = _mergeManager->IncrementUnlockCellAdShowedCount(index);
    // Before the first ad the plain form shows, such as "0/3", whatever the designer's pattern is.
    if (countedText)
        countedText->SetText(
            FormatCount(_count <= 0 ? "{0}/{1}" : progressUnlockTextPattern, _count, needShowRewardCount));
    const bool locked = _count < needShowRewardCount;
    // Reads the old lock before `LockedCell` overwrites it, so an unlock is reported once and not
    // on later checks. Analytics counts cells from 1.
    if (!locked && cellView->IsLocked()) _mergeAnalytics->ItemUnlock(MergeUnlockAction::Unlock, index + 1);
    Owner().SetActive(locked);
    cellView->LockedCell(locked);
}

void AdLockedCellView::ShowAd() {
    if (!cellView) return;
    const int index = cellView->IndexSlot();
    // Reported at the tap, before the ad runs, with the number of the ad about to be watched: 1
    // when none has been counted.
    _mergeAnalytics->ItemUnlock(fmt::format(fmt::runtime(MergeUnlockAction::WatchAd), _count + 1), index + 1);
    // The callbacks can come after this view is gone, so they hold a `Ref` and test it.
    Ref<AdLockedCellView> self = this;
    auto noAd = [self] {
        if (self && self->_systemMessageManager)
            UI::InfoDialog::MessageExtension::NoAdAvailableMessage(*self->_systemMessageManager);
    };
    _adManager->ShowRewarded(
        MergeWindow::Placement,
        [self] {
            if (!self || !self->cellView) return;
            self->_count = self->_mergeManager->IncrementUnlockCellAdShowedCount(self->cellView->IndexSlot());
            self->CheckLock();
        },
        noAd, noAd);
}

bool AdLockedCellView::IsShaking() const {
    return _shake.IsActive();
}

void AdLockedCellView::CheckShaking() {
    if (!_mergeManager->IsFullField(false)) {
        StopShakeAnimation();
        return;
    }
    // A running shake is left alone, so frequent board changes do not keep restarting its delay.
    if (!IsShaking()) StartShake();
}

void AdLockedCellView::StartShake() {
    if (!noAdsRect || adIconTweenRotateVectors.empty()) return;
    Sequence shake = Tweens::NewSequence();
    shake.AppendInterval(ShakeDelay);
    // Five turns, for example, make a cycle of 2.5 s: the 2 s wait and five steps of 0.1 s.
    for (Vec3 turn : adIconTweenRotateVectors) shake.Append(Tweens::RotateLocal(*noAdsRect, turn, ShakeStepSeconds));
    shake.SetTarget(this);
    Ref<AdLockedCellView> self = this;
    // The cycle repeats by starting a new sequence, after asking again whether the field is still
    // full. The finished handle is cleared first, so `IsShaking` is false if no new one starts.
    shake.OnComplete([self] {
        if (!self) return;
        self->_shake = {};
        if (self->_mergeManager->IsFullField(false)) self->StartShake();
    });
    _shake = shake;
}

void AdLockedCellView::StopShakeAnimation() {
    _shake.Kill();
    _shake = {};
}

void AdLockedCellView::OnDestroy() {
    StopShakeAnimation();
    _subscriptions.Dispose();
    // These two listeners are not in `_subscriptions` and have to be removed by hand.
    if (cellView) cellView->OnInitCompeted.Remove(*this);
    if (adsButton) adsButton->onClick.Remove(*this);
}

}  // namespace GameUI::Merge
