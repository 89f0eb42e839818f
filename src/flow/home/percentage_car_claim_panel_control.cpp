/*
 * Runs the claim of one car from the panel's opening to the return to the result screen. OnEnable
 * either waits for the race standings to close or goes straight to Activate, which resets the
 * state, picks the car and animates the buttons in. A get-it press leads, directly or through a
 * rewarded ad, to GiveTheCharacter, whose closing animation either restarts through the game-over
 * canvas or brings up the continue button. Giving up and continuing both end in ReopenResult. The
 * flags _claiming and _leaving keep these paths from running twice, and _carType with
 * _carIndexToOffer names the same car throughout an opening.
 */
#include "flow/home/percentage_car_claim_panel_control.h"

#include <algorithm>
#include <cctype>

#include "collection/skins/character_skins_manager.h"
#include "common/events/observable_extensions.h"
#include "engine/core/frame_time.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "features/race/leaderboard_ui.h"
#include "features/race/race_canvas.h"
#include "features/tutorial/tutorial_manager.h"
#include "flow/level/game_over_canvas_control.h"
#include "flow/level/top_panel_control.h"
#include "flow/ui/back_button_manager.h"
#include "flow/ui/constants.h"
#include "flow/ui/message_extension.h"
#include "flow/ui/system_message_manager.h"
#include "gameplay/car/car_info.h"
#include "gameplay/car/haptic_feedback_manager.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "monetization/ads/ad_free_mode_interfaces.h"
#include "monetization/ads/ad_manager_interfaces.h"
#include "monetization/analytics/game_analytics_interfaces.h"

using namespace Velmora::DisposableActions;

namespace {

SceneObject* ObjectOf(const Ref<Button>& button) {
    return button ? &button->Owner() : nullptr;
}

/// Shown, at its full size at least `scale` wide.
bool IsShown(const Ref<Button>& button, float scale) {
    return button && button->Owner().ActiveInHierarchy() && button->Owner().LocalScale().x >= scale;
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Joins group and index and lower-cases the result, so a group "Abc" with index 3 gives "abc_3".
// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF.
std::string SkinId(const std::string& group, int index) {
    std::string id = group + "_" + std::to_string(index);
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return id;
}

}  // namespace

void PercentageCarClaimPanelControl::Inject(Injector& inject) {
    // These four are used without a null test. The optional ones below may stay null, so their
    // uses are guarded.
    inject(_adManager, _gameAnalytics, _characterSkinsManager, _backButtonManager);
    inject.Optional(_tutorialManager);
    inject.Optional(_adFreeMode);
    inject.Optional(_systemMessageManager);
    inject.Optional(_hapticFeedbackManager);
}

void PercentageCarClaimPanelControl::OnCreate() {
    _instance = this;
}

void PercentageCarClaimPanelControl::OnDestroy() {
    _leaderboardCloseDisposable.Dispose();
    _backButtonDisposable.Dispose();
    Tweens::Kill(PulseTween);
    // Cleared only while it still points here, so a panel that has since taken the slot in its own
    // OnCreate keeps it.
    if (_instance.Get() == this) _instance = nullptr;
}

// Asked afresh in Activate, at the get-it press and in GiveTheCharacter, so one opening relies on
// the answer staying the same from the offer to the grant.
bool PercentageCarClaimPanelControl::MergeTutorialDone() const {
    return !_tutorialManager || !mergeTutorial || _tutorialManager->IsTutorialCompleted(*mergeTutorial);
}

bool PercentageCarClaimPanelControl::AdFree() const {
    return _adFreeMode && _adFreeMode->IsActive();
}

void PercentageCarClaimPanelControl::Haptic() {
    if (_hapticFeedbackManager) _hapticFeedbackManager->SetHapticImpact(ImpactType::Medium);
}

void PercentageCarClaimPanelControl::OnEnable() {
    // The race's standings come first: the panel waits under its own waiting view until they close.
    Ref<RaceCanvas> race = RaceCanvas::Instance();
    Ref<LeaderboardUI> board = race ? race->LeaderboardUI() : nullptr;
    if (board && board->IsOpened()) {
        SetShown(view, false);
        SetShown(waitView, true);
        // Drops a listener left from an earlier enable, so that one closing of the standings leads
        // to one Activate.
        _leaderboardCloseDisposable.Dispose();
        AddTo(AddListener(board->OnClosed,
                          [this] {
                              // The listener serves once: a later closing of the standings must
                              // not reset a claim already in progress.
                              _leaderboardCloseDisposable.Dispose();
                              SetShown(view, true);
                              SetShown(waitView, false);
                              Activate();
                          }),
              _leaderboardCloseDisposable);
        return;
    }
    SetShown(view, true);
    SetShown(waitView, false);
    Activate();
}

void PercentageCarClaimPanelControl::Activate() {
    // Disposing first keeps a single back-key listener however often the panel is activated.
    _backButtonDisposable.Dispose();
    AddTo(AddListener(*_backButtonManager, [this] { HandleBackButton(); }), _backButtonDisposable);
    Haptic();
    if (auto top = TopPanelControl::Instance()) top->Owner().SetActive(false);
    // The same component serves every opening, so flags left from the last claim would block the
    // buttons of this one.
    _carUnlocked = _claiming = _leaving = false;
    turntable.SetSpeeds(0.25f, 50);
    turntable.timer = 0;
    if (charHolder) charHolder->SetLocalEulerAngles({});

    Template model;
    if (MergeTutorialDone()) {
        SetShown(_rewardGetIt, !AdFree());
        SetShown(_freeGetIt, AdFree());
        _carType = Constants::PercentageChar;
        int cars = carInfo ? int(carInfo->PercentageUnlockCar.size()) : 0;
        // With no carInfo the count is 0, so the range test below fails for any index and carInfo
        // is not dereferenced. A negative index likewise leaves the model empty.
        _carIndexToOffer = _characterSkinsManager->GetRandomLockedId(_carType, cars);
        if (_carIndexToOffer >= 0 && _carIndexToOffer < cars)
            model = carInfo->PercentageUnlockCar[_carIndexToOffer].carPartControl;
        if (LooseItButton) LooseItButton->Owner().SetActive(true);
    } else {
        SetShown(_freeGetIt, true);
        SetShown(_rewardGetIt, false);
        _carType = Constants::CashChar;
        // Index 1 is the second cash car. The size test on the next line guards the model lookup
        // only; the index on offer stays 1 either way.
        _carIndexToOffer = 1;
        if (carInfo && carInfo->CashUnlockCars.size() > 1) model = carInfo->CashUnlockCars[1].carPartControl;
        if (LooseItButton) LooseItButton->Owner().SetActive(false);
    }
    if (charHolder) turntable.Show(*charHolder, model, CarTurntable::ModelLayer);

    for (SceneObject* button : {ObjectOf(ContinueButton), ObjectOf(GetItButton), ObjectOf(LooseItButton)})
        if (button) {
            // Killing comes before the reset to zero, because a tween left from the last opening
            // would go on writing its own scale.
            Tweens::Kill(*button);
            button->SetLocalScale(0);
        }
    if (ContinueButton) ContinueButton->Owner().SetActive(false);
    if (GetItButton) GetItButton->Owner().SetActive(true);
    if (DisplayPanel) {
        DisplayPanel->SetLocalScale(0.5f);
        Tweens::Scale(*DisplayPanel, 1.f, 0.25f).SetEase(Ease::OutBack).SetUnscaled();
    }
    // The delay equals the panel's own 0.25 s pop, so the button starts growing as the panel
    // settles and reaches 0.95 at 0.5 s.
    if (GetItButton)
        Tweens::Scale(GetItButton->Owner(), 0.95f, 0.25f).SetEase(Ease::OutBack).SetDelay(0.25f).SetUnscaled();
    Tweens::Kill(PulseTween);
    for (const Ref<SceneObject>& face : {_rewardGetIt, _freeGetIt})
        if (face && face->ActiveSelf()) {
            face->SetLocalScale(1);
            // The face shrinks to about 0.947 of its size. On a button at 0.95 that reads as a
            // swing between 0.95 and 0.9, while the button's own scale, which HandleBackButton
            // tests, is left alone.
            Tweens::Scale(*face, 0.9f / 0.95f, 0.75f)
                .SetEase(Ease::Linear)
                .SetLoops(-1, LoopType::Yoyo)
                .SetId(PulseTween)
                .SetTarget(face.Get())
                .SetUnscaled();
        }
    if (LooseItButton && LooseItButton->Owner().ActiveSelf()) {
        SceneObject& lose = LooseItButton->Owner();
        // The way out appears at full size two seconds after opening; until then its zero scale
        // also keeps the back key from giving the car up.
        Tweens::DelayedCall(
            2, [&lose] { lose.SetLocalScale(1); }, &lose)
            .SetUnscaled();
    }

    _needSkipGameOverScreen = false;
    // Before the tutorial the car is the player's from the start; the button only hands it over.
    if (!MergeTutorialDone()) _characterSkinsManager->Unlock(_carType, _carIndexToOffer);
    SetShown(newCarText, true);
    SetShown(congratsText, false);
}

void PercentageCarClaimPanelControl::OnFrame() {
    if (charHolder) turntable.Step(*charHolder, FrameTime::Delta(), !_carUnlocked);
}

void PercentageCarClaimPanelControl::OnGetItButtonPressed() {
    if (_claiming) return;
    Haptic();
    if (!MergeTutorialDone()) {
        _needSkipGameOverScreen = true;
        GiveTheCharacter();
        return;
    }
    // The ad reports back later, when the panel may be gone, so each callback tests its reference
    // before using it. The same noAd handler fills both of the remaining callback slots.
    Ref<PercentageCarClaimPanelControl> self = this;
    auto noAd = [self] {
        if (self && self->_systemMessageManager)
            UI::InfoDialog::MessageExtension::NoAdAvailableMessage(*self->_systemMessageManager);
    };
    _adManager->ShowRewarded(
        "on_get_it_button_pressed",
        [self] {
            if (self) self->GiveTheCharacter();
        },
        noAd, noAd);
}

void PercentageCarClaimPanelControl::GiveTheCharacter() {
    if (_claiming) return;
    _claiming = true;
    SetShown(newCarText, false);
    SetShown(congratsText, true);
    if (gameOverCanvasControl) gameOverCanvasControl->rewardedVideoWatched = true;
    Haptic();
    // Selecting the car is left out before the tutorial, where the player receives the car but
    // keeps driving the present one.
    if (MergeTutorialDone()) _characterSkinsManager->SetSelected(_carType, _carIndexToOffer);
    _characterSkinsManager->Unlock(_carType, _carIndexToOffer);

    // The car just granted, which before the tutorial is not the selected one.
    const std::string id = SkinId(_carType, _carIndexToOffer);
    _gameAnalytics->SkinUnlock(id, "watch_ad", 0);
    _gameAnalytics->SkinChange(id);

    Tweens::Kill(PulseTween);
    for (const Ref<SceneObject>& object : vanishObjcts) SetShown(object, false);
    // Runs once the car has finished growing, or at once when there is no holder. Setting
    // _carUnlocked also flips the last argument that OnFrame passes to the turntable.
    auto claimed = [this] {
        _carUnlocked = true;
        turntable.timer = 0;
        turntable.SetSpeeds(2, 150);
        if (auto sound = AudioManagerOld::Instance()) sound->PlayCarUnlockSound(0.5f);
        // On the tutorial path the panel neither shows the continue button nor calls ReopenResult;
        // control passes to the game-over canvas here.
        if (_needSkipGameOverScreen) {
            if (gameOverCanvasControl) gameOverCanvasControl->Restart();
            return;
        }
        if (!ContinueButton) return;
        SceneObject& next = ContinueButton->Owner();
        // Counted from the press with a holder present: 0.5 s of growth, 0.5 s of waiting and 0.25
        // s of pop, so the continue button is full size after about 1.25 s.
        Tweens::DelayedCall(
            0.5f,
            [&next] {
                next.SetActive(true);
                next.SetLocalScale(0);
                Tweens::Scale(next, 0.9f, 0.25f).SetEase(Ease::OutBack).SetUnscaled();
            },
            &next)
            .SetUnscaled();
    };
    if (charHolder)
        Tweens::Scale(*charHolder, charHolder->LocalScale() * 1.25f, 0.5f).SetUnscaled().OnComplete(claimed);
    else
        claimed();
}

void PercentageCarClaimPanelControl::OnContinueButtonPressed() {
    if (_leaving) return;
    _leaving = true;
    if (ContinueButton) Tweens::Scale(ContinueButton->Owner(), 0.f, 0.25f).SetEase(Ease::InBack).SetUnscaled();
    turntable.SetSpeeds(3, 200);
    auto leave = [this] {
        Haptic();
        ReopenResult();
    };
    if (charHolder) {
        // Undoes the 1.25 growth from GiveTheCharacter: a holder that began at 1 stands at 1.25
        // now, and 1.25 / 1.25 gives 1 back. It has to be read before the shrink to zero starts.
        Vec3 rest = charHolder->LocalScale() / 1.25f;
        Tweens::Scale(*charHolder, 0.f, 0.75f).SetEase(Ease::InBack).SetUnscaled().OnComplete([this, rest, leave] {
            // The next opening starts from the turntable's own size.
            charHolder->SetLocalScale(rest);
            leave();
        });
    } else {
        leave();
    }
}

void PercentageCarClaimPanelControl::OnLooseItuttonPressed() {
    // A claim that has begun can no longer be given up, and a second press cannot ask for another
    // ad or reopen the result twice.
    if (_leaving || _claiming) return;
    _leaving = true;
    // No callbacks are passed, so the return to the result screen does not wait for the ad to end.
    _adManager->ShowInterstitial("lose_it_button_pressed", nullptr, nullptr);
    Haptic();
    ReopenResult();
}

void PercentageCarClaimPanelControl::ReopenResult() {
    Owner().SetActive(false);
    if (gameOverCanvasControl) gameOverCanvasControl->Initialize(false, true);
}

// The thresholds follow the final scales: continue ends at 0.9, lose-it at 1 and get-it at 0.95.
// The back key takes the get-it path only when lose-it is not on screen at all; while lose-it is
// active but still at zero scale, the key does nothing.
void PercentageCarClaimPanelControl::HandleBackButton() {
    if (IsShown(ContinueButton, 0.9f))
        OnContinueButtonPressed();
    else if (IsShown(LooseItButton, 1))
        OnLooseItuttonPressed();
    else if ((!LooseItButton || !LooseItButton->Owner().ActiveInHierarchy()) && IsShown(GetItButton, 0.9f))
        OnGetItButtonPressed();
}

void PercentageCarClaimPanelControl::OnDisable() {
    _backButtonDisposable.Dispose();
    Tweens::Kill(PulseTween);
    OnClosed.Invoke();
}
