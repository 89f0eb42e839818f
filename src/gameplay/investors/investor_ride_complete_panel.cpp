/*
 * Shows the investor's reward and ends in one of two ways. `Open` stores the amount and both
 * callbacks, then starts listening for the back key. `Claim` pays the stored amount and runs its
 * callback only once the rewarded ad succeeds, while `LooseIt` runs the other callback without
 * paying. Both paths finish in `Close`, which stops the listening.
 */
#include "gameplay/investors/investor_ride_complete_panel.h"

#include "common/events/observable_extensions.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "flow/ui/back_button_manager.h"
#include "flow/ui/message_extension.h"
#include "flow/ui/system_message_manager.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "monetization/ads/ad_manager_interfaces.h"
#include "monetization/analytics/game_analytics_interfaces.h"
#include "persistence/economy/placement.h"
#include "persistence/economy/wallet_manager.h"

using namespace Velmora::DisposableActions;

namespace {

constexpr float RewardedSoundVolume = 0.5f;

}  // namespace

void InvestorRideCompletePanel::Inject(Injector& inject) {
    // Each service is optional and may stay null, so it is checked before use.
    inject.Optional(_adManager);
    inject.Optional(_walletManager);
    inject.Optional(_systemMessageManager);
    inject.Optional(_gameAnalytics);
    inject.Optional(_backButtonManager);
}

bool InvestorRideCompletePanel::IsOpen() const {
    return Owner().ActiveSelf();
}

void InvestorRideCompletePanel::Open(int rewardCount, std::function<void()> claimAction,
                                     std::function<void()> looseAction) {
    _rewardCount = rewardCount;
    _claimAction = std::move(claimAction);
    _looseAction = std::move(looseAction);
    if (rewardCountText) rewardCountText->SetText(std::to_string(rewardCount));
    // Drops the listener of an earlier `Open`, so one press of the back key is not handled twice.
    _disposable.Dispose();
    if (_backButtonManager) AddTo(AddListener(*_backButtonManager, [this] { HandleBackButton(); }), _disposable);
    if (looseItBtn) looseItBtn->Owner().SetActive(false);
    Owner().SetActive(true);
    Ref<Button> lose = looseItBtn;
    Tweens::DelayedCall(
        looseItDelay,
        [lose] {
            if (lose) lose->Owner().SetActive(true);
        },
        this);
}

void InvestorRideCompletePanel::Claim() {
    if (!_adManager) {
        if (_systemMessageManager) UI::InfoDialog::MessageExtension::NoAdAvailableMessage(*_systemMessageManager);
        return;
    }
    Ref<InvestorRideCompletePanel> self = this;
    // Serves both unsuccessful outcomes. The panel stays open, so the player can try again or
    // decline.
    auto failed = [self] {
        if (self && self->_systemMessageManager)
            UI::InfoDialog::MessageExtension::NoAdAvailableMessage(*self->_systemMessageManager);
    };
    _adManager->ShowRewarded(
        "vip_reward",
        [self] {
            // The ad ends some time after the click, and the panel may be gone by then.
            if (!self) return;
            // Without a wallet or currency nothing is paid and an error is logged, but the panel
            // still closes and the claim callback still runs.
            if (self->_walletManager && self->cashCurrency)
                self->_walletManager->IncreaseCurrencyAmount(
                    *self->cashCurrency, self->_rewardCount,
                    std::make_shared<Velmora::Analytics::Placement>("vip", "get"));
            else
                Log::Error("The investor's share of {} has no wallet or currency to go to.", self->_rewardCount);
            if (self->_gameAnalytics)
                self->_gameAnalytics->SoftCurrency("watch_reward", "vip_investor", self->_rewardCount);
            if (Ref<AudioManagerOld> audio = AudioManagerOld::Instance())
                audio->PlayRewardedButtonSound(RewardedSoundVolume);
            // A local copy keeps the function alive while it runs, even if it opens the panel
            // again and replaces the stored one. Closing comes first, so such a reopening is not
            // undone.
            std::function<void()> claim = self->_claimAction;
            self->Close();
            if (claim) claim();
        },
        failed, failed);
}

void InvestorRideCompletePanel::LooseIt() {
    // Copied for the same reason, but here the callback runs while the panel is still open.
    std::function<void()> lose = _looseAction;
    if (lose) lose();
    Close();
}

void InvestorRideCompletePanel::HandleBackButton() {
    // The back key does nothing until the lose button has appeared, so it cannot be used to skip
    // the delay.
    if (looseItBtn && looseItBtn->Owner().ActiveSelf()) LooseIt();
}

void InvestorRideCompletePanel::Close() {
    _disposable.Dispose();
    Owner().SetActive(false);
}
