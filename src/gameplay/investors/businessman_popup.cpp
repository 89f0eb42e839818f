/*
 * Shows the investor's offer and hands the answer to the car's pick-up point: a yes goes through a
 * rewarded ad, a no goes straight there. _canInput shuts out further taps while an ad request is
 * open, and the back button is listened to from Show until Hide. The popup also runs the counter
 * of money earned along the ride and opens the reward panel at its end. The sums come from the
 * current car's path follower, looked up anew on each call.
 */
#include "gameplay/investors/businessman_popup.h"

#include <algorithm>

#include "common/events/observable_extensions.h"
#include "engine/core/random.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "flow/ui/back_button_manager.h"
#include "flow/ui/message_extension.h"
#include "flow/ui/system_message_manager.h"
#include "framework/units/game_unit.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/investors/digit_roller.h"
#include "gameplay/investors/investor_ride_complete_panel.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/people/pick_up_point_activity.h"
#include "monetization/ads/ad_manager_interfaces.h"
#include "monetization/analytics/game_analytics_interfaces.h"
#include "persistence/economy/money.h"

using namespace Velmora::DisposableActions;
using Gameplay::Player::PathFollowerAbility;

namespace {

constexpr float YesPopDelay = 1.5f, YesPopSeconds = 0.25f, YesPulseSeconds = 1;
constexpr float NoFadeDelay = 2, NoFadeSeconds = 0.5f;
constexpr float ShowPunch = 0.15f, ShowPunchSeconds = 0.5f, HidePunch = 0.1f, HidePunchSeconds = 0.2f;
constexpr float CounterSeconds = 1;

}  // namespace

void BusinessmanPopup::Inject(Injector& inject) {
    // All four are optional, so each use tests for null first.
    inject.Optional(_adManager);
    inject.Optional(_systemMessageManager);
    inject.Optional(_gameAnalytics);
    inject.Optional(_backButtonManager);
}

void BusinessmanPopup::OnCreate() {
    _instance = this;
}

void BusinessmanPopup::OnDestroy() {
    _backButtonDisposable.Dispose();
    // A newer popup may already have taken the slot, and then it must keep it.
    if (_instance.Get() == this) _instance = nullptr;
}

void BusinessmanPopup::OnEnable() {
    _canInput = true;
}

void BusinessmanPopup::OnStart() {
    if (!YesButton) return;
    YesButton->SetActive(true);
    Ref<SceneObject> yes = YesButton;
    // After 1.5 seconds the button grows to 1.02 within 0.25, then swings between 1.02 and 0.98
    // without end.
    Tweens::Scale(*YesButton, 1.02f, YesPopSeconds).SetDelay(YesPopDelay).SetEase(Ease::OutBack).OnComplete([yes] {
        if (!yes) return;
        Tweens::Scale(*yes, 0.98f, YesPulseSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo)
            .SetId("ContinueButtonAnimation")
            .SetTarget(yes);
    });
}

PathFollowerAbility* BusinessmanPopup::Follower() {
    Ref<LevelManager> level = LevelManager::Instance();
    auto* car = level ? level->Car() : nullptr;
    // Null when the level, its car or the ability is absent, so callers have to check.
    return car ? car->GetAbility<PathFollowerAbility>() : nullptr;
}

void BusinessmanPopup::Show() {
    PathFollowerAbility* follower = Follower();
    // Worked out before the cash label below reads the sum.
    if (follower) follower->CalculateBusinessmanMoney();

    // Locked until its text has faded in, 2 + 0.5 = 2.5 seconds after the popup shows. The back
    // button waits as well, since it checks the same flag.
    if (NoButton) NoButton->interactable = false;
    if (NoButtonText) {
        NoButtonText->color.a = 0;
        Ref<Label> text = NoButtonText;
        Ref<Button> no = NoButton;
        Tweens::Float(
            text, [text] { return text->color.a; }, [text](float a) { text->color.a = a; }, 1, NoFadeSeconds)
            .SetDelay(NoFadeDelay)
            .SetEase(Ease::OutBack)
            .OnComplete([no] {
                if (no) no->interactable = true;
            });
    } else if (NoButton) {
        // Without a text there is no fade to unlock the button, so it opens at once.
        NoButton->interactable = true;
    }

    // Drops the listener of an earlier Show, so that one press is not handled twice.
    _backButtonDisposable.Dispose();
    if (_backButtonManager)
        AddTo(AddListener(*_backButtonManager, [this] { HandleBackButton(); }), _backButtonDisposable);

    if (Panel) {
        Panel->SetActive(true);
        // Clears any scale that an unfinished punch has left behind.
        Panel->SetLocalScale(1);
        Tweens::PunchScale(*Panel, Vec3(ShowPunch), ShowPunchSeconds, 1, 1).SetEase(Ease::OutBack);
    }
    if (ManPhrase && !_phrases.empty())
        ManPhrase->SetText(_phrases[std::size_t(Random().Range(0, int(_phrases.size())))]);
    if (CashToGive) CashToGive->SetText("$" + std::to_string(follower ? follower->BusinessmanCashToGive() : 0));
    if (_gameAnalytics) _gameAnalytics->PopUp("businessman", "first_launch", "show");
}

void BusinessmanPopup::OnPickUp() {
    if (!_canInput) return;
    // Closed before the request: the ad service may answer inside the call, and its answer opens the input again.
    _canInput = false;
    if (!_adManager) {
        // With no ad service no answer will come to reopen the input, so it is reopened here.
        _canInput = true;
        if (_systemMessageManager) UI::InfoDialog::MessageExtension::NoAdAvailableMessage(*_systemMessageManager);
        return;
    }
    // The answer may come after the popup is gone, so the callbacks hold a Ref and test it first.
    Ref<BusinessmanPopup> self = this;
    auto failed = [self] {
        if (!self) return;
        self->_canInput = true;
        if (self->_systemMessageManager)
            UI::InfoDialog::MessageExtension::NoAdAvailableMessage(*self->_systemMessageManager);
    };
    _adManager->ShowRewarded(
        "pick_up_businessman",
        [self] {
            if (!self) return;
            // Looked up when the ad is done, not when it was asked for, as the car may have
            // changed meanwhile.
            if (PathFollowerAbility* follower = Follower(); follower && follower->PickUpPointActivity)
                follower->PickUpPointActivity->OnPickUpBusinessman();
            self->_canInput = true;
        },
        failed, failed);
}

void BusinessmanPopup::OnSkip() {
    // A skip is also ignored while an ad request is unanswered.
    if (!_canInput) return;
    Hide(false);
    if (PathFollowerAbility* follower = Follower(); follower && follower->PickUpPointActivity)
        follower->PickUpPointActivity->OnSkipBusinessman();
    _canInput = true;
}

void BusinessmanPopup::HandleBackButton() {
    // The back button counts as a no, but not before the No button itself is unlocked.
    if (NoButton && NoButton->interactable) OnSkip();
}

void BusinessmanPopup::Hide(bool isGet) {
    // Released at once rather than when the panel goes, so a back press during the 0.2 second
    // closing punch does not skip again.
    _backButtonDisposable.Dispose();
    if (!Panel) return;
    Ref<SceneObject> panel = Panel;
    Analytics::IGameAnalytics* analytics = _gameAnalytics;
    // The panel stays active until the punch ends; the choice is reported at that moment too.
    Tweens::PunchScale(*Panel, Vec3(HidePunch), HidePunchSeconds, 1, 1)
        .SetEase(Ease::OutBack)
        .OnComplete([panel, analytics, isGet] {
            if (analytics) analytics->PopUp("businessman", "tap", isGet ? "get" : "close");
            if (panel) panel->SetActive(false);
        });
}

void BusinessmanPopup::SetEnableCounter(bool isEnable) {
    PathFollowerAbility* follower = Follower();
    if (follower) {
        follower->SetEnableInvestorVFxs(isEnable);
        // Refreshed before the counter starts, because CountInvestorMoney reads the reward just
        // once.
        follower->CalculateBusinessmanMoney();
    }
    if (investorCounter) investorCounter->Owner().SetActive(isEnable);
    // Enabling twice in a row would otherwise leave two counters writing to the same display.
    _counterRoutine.Stop();
    if (isEnable) _counterRoutine = StartRoutine(CountInvestorMoney());
}

Routine BusinessmanPopup::CountInvestorMoney() {
    PathFollowerAbility* follower = Follower();
    const int reward = follower ? follower->BusinessmanCashToGive() : 0;
    while (true) {
        Ref<LevelManager> level = LevelManager::Instance();
        // Without a level the progress is 0, and a path time outside 0 to 1 cannot push the count
        // below zero or past the full reward.
        const float progress = std::clamp(level ? level->GetPathTime() : 0.f, 0.f, 1.f);
        // A reward of 200 at a quarter of the path passes 50 to RoundMoney; the cast then drops
        // any fraction.
        if (investorCounter) investorCounter->SetValue(int(Velmora::Currency::RoundMoney(float(reward) * progress)));
        // The loop has no end of its own: SetEnableCounter stops it through _counterRoutine.
        co_await Seconds(CounterSeconds);
    }
}

void BusinessmanPopup::ShowInvestorFinishRewardPanel(std::function<void()> onSuccess, std::function<void()> onSkip) {
    PathFollowerAbility* follower = Follower();
    // Without a follower the panel still opens, with a reward of 0.
    if (investorRewardFinishPanel)
        investorRewardFinishPanel->Open(follower ? follower->BusinessmanCashToGive() : 0, std::move(onSuccess),
                                        std::move(onSkip));
    else if (onSkip)
        onSkip();
}
