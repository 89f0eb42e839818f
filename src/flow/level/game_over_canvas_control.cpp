/*
 * Runs the result screen from the moment a level ends until the next scene loads. `Initialize`
 * picks the lose view, the win view, a re-opened screen or the key box. A lost level may first
 * offer a revive: `GiveContinue` hands the car back and resets the screen, while `Decline` turns
 * the offer into a plain failure. A win also advances the car unlock and may offer triple cash.
 * The way out runs through `Restart` and `LoadGameLoaderScene`, and one-shot flags keep rewards,
 * loss reports and scene loads from repeating when a step is reached twice.
 */
#include "flow/level/game_over_canvas_control.h"

#include <algorithm>
#include <cmath>

#include "collection/merge/inventory_manager_extension.h"
#include "collection/skins/character_skins_manager.h"
#include "common/events/observable_extensions.h"
#include "engine/async/wait.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "features/achievements/gameplay_session_manager.h"
#include "features/rateus/rate_us_manager.h"
#include "flow/level/game_canvas_control.h"
#include "flow/level/level_flow_links.h"
#include "flow/level/top_key_ui_control.h"
#include "flow/level/top_panel_control.h"
#include "flow/ui/back_button_manager.h"
#include "gameplay/car/car_info.h"
#include "gameplay/car/haptic_feedback_manager.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "gameplay/level/level_progress_interfaces.h"
#include "gameplay/pickups/keys_manager.h"
#include "gameplay/traffic/car_spawner.h"
#include "gameplay/turn_left/turn_left_level_manager.h"
#include "gameplay/turn_left/turn_left_loader.h"
#include "monetization/ads/ad_manager_interfaces.h"
#include "monetization/ads/timer_manager.h"
#include "monetization/analytics/game_analytics_interfaces.h"
#include "persistence/economy/inventory_manager.h"
#include "persistence/economy/placement.h"
#include "persistence/economy/wallet_manager.h"

namespace {

// Tween ids. The countdown and the offer pulse are started in one method and killed from others,
// which find them by these strings alone.
constexpr const char* CountdownTween = "ContinueProgressBarAnimation";
constexpr const char* OfferPulseTween = "ContinueButtonAnimation";
constexpr const char* NoAdText = "No AD available";
constexpr const char* PercentageGroup = "PercentageChar";

// The link may be unset; the level then counts as an ordinary one.
bool IsTurnLeft() {
    return FlowLinks().isTurnLeft && FlowLinks().isTurnLeft();
}

/// Every element of the screen comes in the same way: from nothing to its size, overshooting a little.
Tween Pop(const Ref<SceneObject>& element, float delay = 0) {
    if (!element) return {};
    element->SetActive(true);
    // The element is active at once but has no size, so nothing shows during the delay. The tween
    // runs on unscaled time and so still plays when game time stands still.
    element->SetLocalScale(0);
    return Tweens::Scale(*element, 1.f, 0.25f).SetEase(Ease::OutBack).SetDelay(delay).SetUnscaled();
}

template <class T>
Tween Pop(const Ref<T>& component, float delay = 0) {
    return component ? Pop(Ref<SceneObject>(&component->Owner()), delay) : Tween{};
}

void Hide(const Ref<SceneObject>& element) {
    if (!element) return;
    // A pop still in flight would go on scaling the element after it was zeroed, so its tweens go
    // first.
    Tweens::Kill(*element);
    element->SetLocalScale(0);
    element->SetActive(false);
}

template <class T>
void Hide(const Ref<T>& component) {
    if (component) Hide(Ref<SceneObject>(&component->Owner()));
}

// Only switches the object: unlike `Pop` and `Hide`, it leaves the scale and running tweens as
// they are.
void SetShown(const Ref<SceneObject>& element, bool shown) {
    if (element) element->SetActive(shown);
}

Tween FadeLabel(Label& label, float alpha, float seconds) {
    // The getter and setter keep this raw pointer, so the label has to outlive the fade.
    Label* text = &label;
    return Tweens::Fade(
               text, [text] { return text->color.a; }, [text](float a) { text->color.a = a; }, alpha, seconds)
        .SetUnscaled();
}

/// The decline button's words.
Ref<Label> DeclineLabel(const Ref<Button>& button) {
    if (!button) return nullptr;
    // Inactive children are searched too, because `ResetGameOverPanel` and `HandleBackButton` may
    // ask for the label while the button is hidden.
    return button->Owner().GetInChildren<Label>(Inactive::Include);
}

void StopAdTimer() {
    if (auto timer = Velmora::Ads::TimerManager::Instance()) timer->IncreaseTime();
}

}  // namespace

void GameOverCanvasControl::Inject(Injector& inject) {
    inject(_walletManager, _adManager, _gameAnalytics, _levelProgressManager, _keysManager, _characterSkinsManager,
           _gameplaySessionManager, _rateUsManager);
    // These three may stay null, and the code tests them before use. The managers injected above
    // are used without a test, so they must be bound.
    inject.Optional(_hapticFeedbackManager);
    inject.Optional(_inventoryManager);
    inject.Optional(_backButtonManager);
}

void GameOverCanvasControl::Buzz(ImpactType type) {
    if (_hapticFeedbackManager) _hapticFeedbackManager->SetHapticImpact(type);
}

void GameOverCanvasControl::StopLoop() {
    if (Ref<AudioManagerOld> sound = AudioManagerOld::Instance()) sound->StopPlayingLoop();
}

void GameOverCanvasControl::OnCreate() {
    _instance = this;
}

void GameOverCanvasControl::OnDisable() {
    // The back-button listener captures `this`, so it must not outlast the screen being shown.
    _backButtonDisposable.Dispose();
}

void GameOverCanvasControl::OnDestroy() {
    _backButtonDisposable.Dispose();
    StopLoop();
    // Clears the shared pointer only while it still names this object; a newer screen that
    // registered itself in `OnCreate` keeps its place.
    if (_instance.Get() == this) _instance = nullptr;
}

bool GameOverCanvasControl::CanRevive() const {
    // `LoseView` sets this flag when it makes the offer, not when the player accepts it, and
    // `ResetGameOverPanel` leaves it set. A second crash after a revive therefore goes straight to
    // the failure screen.
    if (continueTaken) return false;
    // The bonus crossing decides for itself: once two of its cars are through.
    if (IsTurnLeft()) {
        Ref<TurnLeftLevelManager> crossing = TurnLeftLevelManager::Instance();
        return crossing && crossing->CanRevive();
    }
    auto canvas = GameCanvasControl::Instance();
    // An ordinary level needs at least one counted pick-up or delivery step; a crash before that
    // gets no offer.
    return canvas && canvas->NumberOfPeople > 0;
}

std::string GameOverCanvasControl::LevelLabel(int level) const {
    // The bonus crossing has no number of its own, so its label leaves the number out.
    return IsTurnLeft() ? "LEVEL" : "LEVEL " + std::to_string(level);
}

void GameOverCanvasControl::ShowToast(const std::string& text) {
    if (FlowLinks().showToast) FlowLinks().showToast(text);
}

void GameOverCanvasControl::Initialize(bool GameOver, bool reOpen) {
    _gameplaySessionManager->ExitToResultScreen();
    // A possible revive goes ahead of the key box: with all keys collected and an offer available,
    // the lose view still opens, and `Decline` checks the keys again afterwards. Without an offer,
    // a full set of keys opens the chest panel, and this call neither pays nor reports a result.
    bool offerRevive = CanRevive() && _adManager->IsRewardedReady() && GameOver;
    if (offerRevive || !_keysManager->AllKeysCollected()) {
        if (auto top = TopPanelControl::Instance()) top->Owner().SetActive(true);
        if (auto keys = TopKeyUIControl::Instance()) keys->KeyActivity();
        SetShown(ResultPanel, true);
        // Drops the listener of an earlier opening, so that one press of the back button is not
        // handled twice.
        _backButtonDisposable.Dispose();
        if (_backButtonManager)
            AddTo(Velmora::DisposableActions::AddListener(*_backButtonManager, [this] { HandleBackButton(); }),
                  _backButtonDisposable);
        if (!reOpen) {
            if (GameOver)
                LoseView();
            else
                WinView();
        } else {
            // A re-opened screen only gets its background and the next button; neither view runs
            // again.
            SetShown(UnlockCarPanel, false);
            SetShown(ReOpenBg, true);
            Pop(NextButton);
        }
        return;
    }
    if (auto canvas = GameCanvasControl::Instance(); canvas && canvas->ChestPanel) canvas->ChestPanel->SetActive(true);
}

// Puts the screen back to its closed state, also after a revive. The flags for rewards given, loss
// reported and revive offered survive on purpose: they belong to the whole level, not to one
// opening.
void GameOverCanvasControl::ResetGameOverPanel() {
    Hide(LevelStatusPanel);
    Hide(CashEarnedPanelLoose);
    Hide(CashEarnedPanelWin);
    Hide(ContinuePanel);
    Hide(RestartButton);
    Hide(NextButton);
    Hide(Collect2XButton);
    if (ContinueProgressBar) ContinueProgressBar->fillAmount = 1;
    // `LoseView` fades these words in from zero, and `HandleBackButton` reads their alpha to tell
    // whether declining is possible yet.
    if (auto label = DeclineLabel(NoThanksButton)) label->color.a = 0;
    if (NoThanksButton) NoThanksButton->Owner().SetActive(false);
    Tweens::Kill(CountdownTween);
    SetShown(UnlockCarPanel, false);
    SetShown(ReOpenBg, false);
    float progress = std::clamp(_characterSkinsManager->GetUnlockCarProgress(), 0.f, 1.f);
    if (UnlockCarProgressBar) UnlockCarProgressBar->fillAmount = progress;
    // Rounds up, so a stored progress of 0.335 reads 34%.
    if (UnlockCarPercentageText) UnlockCarPercentageText->SetText(std::to_string(int(std::ceil(progress * 100))) + "%");
    // Any police bonus has to be set after the reset, or `WinView` will find zero and hide its
    // row.
    cashBonusEscapeThePolice = 0;
    SetShown(BonusEscapeThePoliceObj, false);
    SetShown(ResultPanel, false);
    _declined = false;
}

void GameOverCanvasControl::LoseView() {
    SetShown(levelWinBg, false);
    int level = _levelProgressManager->CurrentLevel();
    // Readiness of the ad is asked again here, so the answer can differ from the one `Initialize`
    // got; the other branch covers that case.
    if (CanRevive() && _adManager->IsRewardedReady()) {
        if (Ref<AudioManagerOld> sound = AudioManagerOld::Instance()) sound->PlayReviveSound(0.25f);
        continueTaken = true;
        _declined = false;
        Pop(CashEarnedPanelLoose);
        StartRoutine(IncreaseCashEarnedText(0, cashEarnedInThisLevel, 1.5f));
        SetShown(levelContinueBg, true);
        SetShown(levelLooseBg, false);
        SetShown(levelLooseContinueBg, true);
        if (levelNumberText) levelNumberText->SetText(LevelLabel(level));
        // On the bonus crossing the lanes that wrecked the car stand still while the player decides.
        if (IsTurnLeft())
            for (const Ref<SceneObject>& lane : CarHitSpawners)
                if (lane)
                    if (auto spawner = lane->Get<Gameplay::Player::CarSpawner>()) spawner->StopSpawning();
        if (levelStatusText) levelStatusText->SetText("CONTINUE?");
        Pop(LevelStatusPanel);
        if (ContinueProgressTimer) ContinueProgressTimer->SetText("5");
        // The countdown starts only when the panel has finished popping in, so the player gets the
        // full five seconds. Letting it run out is the same as declining.
        Pop(ContinuePanel, 0.15f).OnComplete([this] {
            _remaining = 5;
            UiImage* bar = ContinueProgressBar.Get();
            // With no bar there is no tween, hence no countdown and no automatic decline: the
            // offer waits for the player.
            if (!bar) return;
            bar->fillAmount = 1;
            Tweens::Fill(
                bar, [bar] { return bar->fillAmount; }, [bar](float amount) { bar->fillAmount = amount; }, 0, 5)
                .SetEase(Ease::Linear)
                .SetId(CountdownTween)
                .SetTarget(this)
                .OnStep([this] {
                    // The number is kept apart from the bar's fill and rounded up: 4.2 seconds
                    // left still reads 5, and 0 appears only when the time is used up.
                    _remaining = std::max(0.f, _remaining - FrameTime::Delta());
                    if (ContinueProgressTimer)
                        ContinueProgressTimer->SetText(std::to_string(int(std::ceil(_remaining))));
                })
                .OnComplete([this] { Decline(); });
        });
        if (NoThanksButton) {
            NoThanksButton->Owner().SetActive(true);
            NoThanksButton->Owner().SetLocalScale(1);
            // The button is active at full size from the start; only its words wait half a second
            // and then fade in to 0.7.
            if (auto label = DeclineLabel(NoThanksButton)) FadeLabel(*label, 0.7f, 0.25f).SetDelay(0.5f);
        }
    } else {
        // With no offer the loss is final and can be reported now. In the branch above the report
        // is left to `Decline`, since a revive may still save the level.
        ReportLoss();
        ShowFailedHeader();
        // With nothing earned the cash panel is left out and the restart button takes over its
        // earlier delay.
        if (cashEarnedInThisLevel > 0) {
            Pop(CashEarnedPanelLoose, 0.1f);
            StartRoutine(IncreaseCashEarnedText(0, cashEarnedInThisLevel, 1.5f));
            Pop(RestartButton, 0.2f);
        } else {
            Pop(RestartButton, 0.1f);
        }
    }
    LevelReward("lose");
    // Fires while a revive offer may still be open, so listeners cannot take it as proof that the
    // level is over for good.
    onSessionEndGameOver.Invoke();
}

void GameOverCanvasControl::ReportLoss() {
    // Both `LoseView` and `Decline` come here, and a level can pass through both; only the first
    // call sends the event.
    if (_lossReported) return;
    _lossReported = true;
    _gameAnalytics->LevelFinishEvent(_levelProgressManager->CurrentLevel(), "loose");
}

void GameOverCanvasControl::ShowFailedHeader() {
    SetShown(levelContinueBg, false);
    SetShown(levelLooseBg, true);
    SetShown(levelLooseContinueBg, true);
    if (levelNumberText) levelNumberText->SetText(LevelLabel(_levelProgressManager->CurrentLevel()));
    if (levelStatusText) levelStatusText->SetText("FAILED");
    Pop(LevelStatusPanel);
}

void GameOverCanvasControl::LevelReward(const char* result) {
    // Compares the characters, not the pointers. Any text other than exactly "win" counts as a
    // loss.
    bool win = std::string_view(result) == "win";
    // Win and loss have separate flags, because a level lost once can be revived and then won, and
    // each result is handled once.
    bool& done = win ? _winRewarded : _lossRewarded;
    // A screen that opens again for the same result shows it again, and pays and reports nothing more.
    if (done) return;
    done = true;
    int amount = cashEarnedInThisLevel;
    if (currencyConfig)
        _walletManager->IncreaseCurrencyAmount(
            *currencyConfig, amount, std::make_shared<Velmora::Analytics::Placement>("level_win", "level_complete"));
    _gameAnalytics->SoftCurrency("level_win", "level_complete", amount);
    _gameAnalytics->ResultWindow(result, continueTaken || rewardedVideoWatched, amount, false);
}

void GameOverCanvasControl::OnContinuePressed() {
    StopLoop();
    // The countdown must not run out and decline the offer while the ad is on screen.
    Tweens::Kill(CountdownTween);
    // The first callback gives the revive. The second puts the level back into game over and
    // declines the offer. The third only shows the message: the offer stays open without a
    // countdown, and the player has to choose.
    _adManager->ShowRewarded(
        "on_continue_pressed", [this] { GiveContinue(); },
        [this] {
            if (auto canvas = GameCanvasControl::Instance()) {
                canvas->gameOver = true;
                canvas->InitializeGameOverPanel();
            }
            Decline();
            ShowToast(NoAdText);
        },
        [this] { ShowToast(NoAdText); });
}

// Undoes what the crash set up. On the crossing the lanes that `LoseView` stopped start again; in
// an ordinary level the spawners in all three hazard lists are switched off, so that the returned
// car does not meet the same hazard at once. Both paths then clear the game-over state and close
// the screen.
void GameOverCanvasControl::GiveContinue() {
    auto canvas = GameCanvasControl::Instance();
    if (IsTurnLeft()) {
        // The crossing's traffic goes on, and the crashed car is handed back where it stopped.
        for (const Ref<SceneObject>& lane : CarHitSpawners)
            if (lane)
                if (auto spawner = lane->Get<Gameplay::Player::CarSpawner>()) spawner->RestartCarSpawner();
        if (canvas) canvas->OnRevived();
        if (Ref<TurnLeftLevelManager> crossing = TurnLeftLevelManager::Instance()) crossing->Resurrect();
    } else {
        // The hazards that wrecked the car do not come back.
        for (auto* spawners : {&CarHitSpawners, &TrainHitSpawners, &ManHitSpawner})
            for (const Ref<SceneObject>& spawner : *spawners)
                if (spawner) spawner->SetActive(false);
        if (canvas) canvas->OnRevived();
        if (FlowLinks().resurrectCar) FlowLinks().resurrectCar();
    }
    _gameAnalytics->ContinueLevelPressed();
    if (canvas) canvas->gameOver = false;
    ResetGameOverPanel();
    StopAdTimer();
}

void GameOverCanvasControl::OnNoThanksButtonPressed() {
    Decline();
}

void GameOverCanvasControl::Decline() {
    // The button, the back key, the end of the countdown and a failed ad can all lead here; only
    // the first takes effect. `LoseView` and `ResetGameOverPanel` arm it again.
    if (_declined) return;
    _declined = true;
    ReportLoss();
    StopLoop();
    // No callbacks are passed: the screen moves on to its failed state without waiting for this
    // ad.
    _adManager->ShowInterstitial("on_level_finished", nullptr, nullptr);
    Tweens::Kill(CountdownTween);
    if (ContinuePanel)
        Tweens::Scale(*ContinuePanel, 0.f, 0.25f).SetEase(Ease::InBack).SetUnscaled().OnComplete([this] {
            SetShown(ContinuePanel, false);
        });
    auto after = [this] {
        if (NoThanksButton) NoThanksButton->Owner().SetActive(false);
        // `Initialize` let the revive offer go before the key box, so a full set of keys is
        // honoured here, in place of the failed header and restart button.
        if (_keysManager->AllKeysCollected()) {
            SetShown(ResultPanel, false);
            if (auto canvas = GameCanvasControl::Instance(); canvas && canvas->ChestPanel)
                canvas->ChestPanel->SetActive(true);
            return;
        }
        ShowFailedHeader();
        Pop(RestartButton, 0.1f);
    };
    // The failed state waits for the words to fade out. If the button is missing or not visible
    // there is nothing to fade, and it follows at once.
    if (auto label = DeclineLabel(NoThanksButton); label && NoThanksButton->Owner().ActiveInHierarchy())
        FadeLabel(*label, 0, 0.25f).OnComplete(after);
    else
        after();
}

void GameOverCanvasControl::WinView() {
    if (Ref<AudioManagerOld> sound = AudioManagerOld::Instance()) sound->PlayMoneyCollectSound(0.5f);
    SetShown(ProgressBar, false);
    int level = _levelProgressManager->CurrentLevel();
    auto canvas = GameCanvasControl::Instance();
    int passengers = canvas ? canvas->TotalNumberOfPeopleThisLevel : 0;

    float p = _characterSkinsManager->GetUnlockCarProgress();
    // The first levels advance the unlock by a fixed rate, later ones by the coefficient times the
    // passengers of the level. Without a canvas the passenger count is 0 and a later level adds
    // nothing.
    float step = level <= _progressConfig.FirstIncreaseRatesCount
                     ? _progressConfig.FirstIncreaseRate
                     : _progressConfig.IncreaseRateCoefficient * float(passengers);
    float q = p + step;
    // A remainder of no more than one passenger's worth is granted, so the bar does not stop just
    // short. With a coefficient of 0.1, a progress of 0.65 and 3 passengers, q becomes 0.95; the
    // missing 0.05 is within 0.1, so q is set to 1.
    if (1 - q > 0 && 1 - q <= _progressConfig.IncreaseRateCoefficient) q = 1;
    int cars = carInfo ? int(carInfo->PercentageUnlockCar.size()) : 0;
    bool lockedCar = _characterSkinsManager->GetLockedCount(PercentageGroup, cars) > 0;
    // Without the claim panel there is nothing to hand the car over with: the progress waits for it.
    bool carWon = lockedCar && q >= 1 && PercentageCarOfferPanel;
    // A won car starts the next unlock from 0, and anything beyond 1 is dropped: 1.2 is stored as
    // 0, not 0.2. When q is full but the car cannot be handed over, nothing is written and the old
    // progress stays.
    if (lockedCar && (q < 1 || carWon)) _characterSkinsManager->SetUnlockCarProgress(q >= 1 ? 0 : q);

    SetShown(levelWinBg, true);
    SetShown(levelLooseBg, false);
    SetShown(levelContinueBg, false);
    SetShown(levelLooseContinueBg, false);
    // The current level has already moved on by the time a win is shown, so the one just played is
    // one lower.
    if (levelNumberText) levelNumberText->SetText(LevelLabel(level - 1));
    if (levelStatusText) levelStatusText->SetText("COMPLETED");
    Pop(LevelStatusPanel);
    Pop(CashEarnedPanelWin, 0.1f);
    StartRoutine(IncreaseCashEarnedText(0, cashEarnedInThisLevel, 1.5f));

    if (cashBonusEscapeThePolice > 0) {
        SetShown(BonusEscapeThePoliceObj, true);
        if (CashBonusEscapeThePoliceText)
            CashBonusEscapeThePoliceText->SetText("+" + std::to_string(cashBonusEscapeThePolice));
    } else {
        SetShown(BonusEscapeThePoliceObj, false);
    }

    // Delay of the next button, which comes in after whatever else is shown. With the 0.15 added
    // at the end it is 0.25 seconds on a bare screen, 0.4 with the triple offer, 0.5 with the car
    // bar and 0.65 with both.
    float t = 0.1f;
    int triple = 3 * cashEarnedInThisLevel;
    // The offer needs at least 34 earned: 33 gives 99 and is not offered, 34 gives 102. The extra
    // attention effect below starts at 59 earned, which gives 177.
    if (triple >= 100 && Collect2XButton) {
        t = 0.25f;
        if (OffereMoneyText) OffereMoneyText->SetText("$" + std::to_string(triple));
        SceneObject& button = Collect2XButton->Owner();
        // The pulse waits for the pop to end because both scale the same object. It loops without
        // end until the first coin of `CoinSpray` kills it by id.
        Pop(Collect2XButton, 0.25f).OnComplete([&button] {
            Tweens::Scale(button, 0.95f, 1)
                .SetEase(Ease::Linear)
                .SetLoops(-1, LoopType::Yoyo)
                .SetId(OfferPulseTween)
                .SetUnscaled();
        });
        if (triple >= 175 && OffereMoneyText) {
            SceneObject& offer = OffereMoneyText->Owner();
            Sequence attention = Tweens::NewSequence();
            attention.AppendInterval(0.4f);
            attention.Append(Tweens::Scale(offer, 1.5f, 0.25f).SetEase(Ease::OutBack));
            // Two swings of 0.125 seconds, there and back, last exactly as long as the growth they
            // are joined to, so the text is upright again when it reaches full size.
            attention.Join(Tweens::RotateLocal(offer, {0, 0, 5}, 0.125f).SetLoops(2, LoopType::Yoyo));
            attention.AppendInterval(0.25f);
            attention.Append(Tweens::Scale(offer, 1.f, 0.25f).SetEase(Ease::InBack));
            attention.SetTarget(&offer).SetUnscaled();
        }
    }

    if (lockedCar) {
        // q can exceed 1, but the bar and the percentage stop at full.
        float shown = std::min(q, 1.f);
        if (UnlockCarProgressBar) {
            UiImage* bar = UnlockCarProgressBar.Get();
            Tween fill = Tweens::Fill(
                             bar, [bar] { return bar->fillAmount; }, [bar](float a) { bar->fillAmount = a; }, shown, 1)
                             .SetUnscaled();
            // The car panel replaces the result panel only after the bar has visibly filled. In
            // this case the next button is not popped below, so the player is not offered a way
            // past the car.
            if (carWon)
                fill.OnComplete([this] {
                    SetShown(ResultPanel, false);
                    SetShown(PercentageCarOfferPanel, true);
                });
        }
        StartRoutine(IncreaseUnlockCarPercentageText(int(p * 100), int(shown * 100), 1.0f));
        SetShown(UnlockCarPanel, true);
        SetShown(ReOpenBg, false);
        t += 0.25f;
    }

    // An ordinary win is reported under the level just played, 7 when the current level already
    // reads 8. The crossing is reported under the current number as it stands.
    _gameAnalytics->LevelFinishEvent(IsTurnLeft() ? level : level - 1, "win");
    // Besides paying, this sets `_winRewarded`, which `LoadGameLoaderScene` later reads to decide
    // whether a bonus crossing may come next.
    LevelReward("win");
    if (!carWon) Pop(NextButton, t + 0.15f);
    // The next level opens on its city's panel; the level number has moved on already, so this is the next city.
    if (FlowLinks().determineCity)
        if (Ref<GameCanvasControl> canvas = GameCanvasControl::Instance())
            canvas->PaintCityPicture(FlowLinks().determineCity());
    onSessionEndLevelComplete.Invoke();
}

void GameOverCanvasControl::OnCollect2XButtonPressed() {
    // No new ad once the cash was collected or the screen is being left.
    if (Earn2XCollected || _isRestarting) return;
    Buzz(ImpactType::Medium);
    _adManager->ShowRewarded(
        "on_collect2x_button_pressed", [this] { Give3XCash(); }, [this] { ShowToast(NoAdText); },
        [this] { ShowToast(NoAdText); });
}

void GameOverCanvasControl::Give3XCash() {
    // Tested again at the reward itself: two quick presses can both pass the check in
    // `OnCollect2XButtonPressed` before the first ad pays.
    if (Earn2XCollected) return;
    Earn2XCollected = true;
    const float bonus = _inventoryManager ? InventoryManagerExtension::GetBonusCashMultiplier(*_inventoryManager) : 1.f;
    // The inventory bonus is applied and rounded down before tripling: 35 earned with a multiplier
    // of 1.1 gives 38.5, then 38, and pays 114. Without an inventory manager the multiplier is 1.
    const auto cash = std::int64_t(std::floor(bonus * float(cashEarnedInThisLevel)));
    if (currencyConfig)
        _walletManager->IncreaseCurrencyAmount(*currencyConfig, 3 * cash,
                                               std::make_shared<Velmora::Analytics::Placement>());
    if (Collect2XButton && CashImage) CoinSpray(Collect2XButton->Owner(), *CashImage);
    if (Ref<AudioManagerOld> sound = AudioManagerOld::Instance()) sound->PlayRewardedButtonSound(0.5f);
}

// Purely visual, as the wallet was paid before. Twelve coins burst out of `from`, then fly one
// after another to `to`; the first arrival hides the offer button.
void GameOverCanvasControl::CoinSpray(SceneObject& from, SceneObject& to) {
    SceneObject& parent = ResultPanel ? *ResultPanel : Owner();
    Buzz(ImpactType::Medium);
    auto between = [](float low, float high) { return Random().Range(low, high); };
    // Shared by the callbacks of all the coins, which outlive this call; it marks that the first
    // one has landed.
    auto arrived = std::make_shared<bool>(false);
    Vec3 target = to.Position();
    for (int i = 0; i < 12; i++) {
        SceneObject& coin = CoinPrefab ? Instantiate(CoinPrefab, parent) : parent.AddChild("Coin");
        if (!CoinPrefab) {
            auto& image = coin.Add<UiImage>();
            image.color = Color::Hex(0xffc933);
            image.cornerRadius = 40;
            if (auto rect = coin.Get<RectTransform>()) rect->sizeDelta = {80, 80};
        }
        Vec3 start = from.Position();
        coin.SetPosition({start.x, start.y, -5});
        coin.SetLocalScale(0);
        coin.SetLocalEulerAngles({0, 0, between(0, 360)});
        // The signs follow the index so that the coins spread evenly: 0 goes right and up, 1 left
        // and up, 2 right and down, 3 left and down, and so on, three coins to each quarter. The
        // minimum of 0.25 keeps them off the centre.
        float dx = i % 2 == 0 ? between(0.25f, 1.5f) : between(-1.5f, -0.25f);
        float dy = (i / 2) % 2 == 0 ? between(0.25f, 1.5f) : between(-1.5f, -0.25f);
        Sequence burst = Tweens::NewSequence();
        burst.Append(Tweens::Scale(coin, 1.f, 0.25f).SetEase(Ease::OutBack));
        burst.Join(Tweens::Move(coin, coin.Position() + Vec3(dx, dy, 0), 1).SetEase(Ease::OutQuint));
        burst.Join(Tweens::RotateLocal(coin, coin.LocalEulerAngles() + Vec3(0, 0, 200), 1, RotateMode::Beyond360));
        burst.SetId("PopUpSeq" + std::to_string(i)).SetTarget(&coin).SetUnscaled();
        // Coins leave 0.05 seconds apart, the first after 0.5 and the last after 1.05.
        Tweens::DelayedCall(
            0.5f + 0.05f * float(i),
            [this, &coin, burst, target, arrived, between]() mutable {
                // The burst's move lasts a full second and is usually still running here; left
                // alive it would pull the coin against the flight to the target.
                burst.Kill();
                Tweens::RotateLocal(coin, {0, 0, 60}, 0.2f).SetUnscaled();
                Tweens::Move(coin, {target.x, target.y, coin.Position().z}, between(0.5f, 0.75f))
                    .SetEase(Ease::InBack)
                    .SetUnscaled()
                    .OnComplete([this, &coin, arrived] {
                        Buzz(ImpactType::Light);
                        if (!*arrived) {
                            *arrived = true;
                            Tweens::Kill(OfferPulseTween);
                            if (Collect2XButton) Collect2XButton->Owner().SetActive(false);
                        }
                        // The coin is destroyed only at the end of its flight, since the callbacks
                        // before that hold it by reference.
                        coin.Destroy();
                    });
            },
            &coin)
            .SetUnscaled();
    }
}

void GameOverCanvasControl::Restart() {
    if (_isRestarting) return;
    // Stays set, as the scene is about to go. It stops a second press and also blocks a late
    // triple-cash ad.
    _isRestarting = true;
    Buzz(ImpactType::Medium);
    _rateUsManager->RegisterGamePlayed();
    // A player who already took a rewarded video goes on without an interstitial.
    if (Earn2XCollected || rewardedVideoWatched) {
        LoadGameLoaderScene();
        return;
    }
    // Both outcomes of the ad lead on to the next scene, so a missing ad cannot hold the player
    // here; should both callbacks come, `_sceneLoadAsked` lets only one load through.
    _adManager->ShowInterstitial(
        "on_level_finished", [this] { LoadGameLoaderScene(); }, [this] { LoadGameLoaderScene(); });
}

void GameOverCanvasControl::LoadGameLoaderScene() {
    if (_sceneLoadAsked) return;
    _sceneLoadAsked = true;
    // Between a won level and the next one, the bonus crossing that is due comes first.
    if (_winRewarded && !IsTurnLeft())
        if (Ref<TurnLeftLoader> turnLeft = TurnLeftLoader::Instance();
            turnLeft && turnLeft->CanLaunchTurnLeftLevel(_levelProgressManager->CurrentLevel())) {
            // If the crossing fails to start, the error is logged and control falls through to the
            // ordinary launch. Returning here instead would strand the player, since the flag
            // above already bars another attempt.
            try {
                turnLeft->LaunchTurnLeftLevel();
                return;
            } catch (const std::exception& error) {
                Log::Error("[GameOverCanvasControl] The turn-left level did not start: {}", error.what());
            }
        }
    if (FlowLinks().launchGame)
        FlowLinks().launchGame();
    else
        Scenes::Load(1);
}

void GameOverCanvasControl::HandleBackButton() {
    auto label = DeclineLabel(NoThanksButton);
    // Declining by the back key waits until the words have fully faded in, about 0.75 seconds
    // after the offer opens, so an early press does not throw the revive away.
    if (NoThanksButton && NoThanksButton->Owner().ActiveInHierarchy() && label && label->color.a >= 0.7f) {
        Decline();
        return;
    }
    auto shown = [](const Ref<Button>& button) {
        // A button still popping in from zero does not count yet; its scale has to reach 1 first.
        return button && button->Owner().ActiveInHierarchy() && button->Owner().LocalScale().x >= 1;
    };
    if (shown(RestartButton) || shown(NextButton)) {
        // Leaving is final, so the listener goes before the restart begins.
        _backButtonDisposable.Dispose();
        Restart();
    }
}

// Counts the cash labels towards `final`, closing a growing share of the remaining gap on each
// pass. It waits in real seconds, so it runs on when game time stands still.
Routine GameOverCanvasControl::IncreaseCashEarnedText(int current, int final, float time) {
    auto show = [this](int amount) {
        if (CashEarnedText) CashEarnedText->SetText("$" + std::to_string(amount));
        if (CashEarnedTextLoose) CashEarnedTextLoose->SetText("Earned: $" + std::to_string(amount));
    };
    // Nothing to count: the target at once.
    if (final == current) {
        show(final);
        co_return;
    }
    // `time` only sets the length of a pass, never below 0.05 seconds; the loop itself ends once t
    // exceeds 1. For 0 to 10 with 1.5 the step is 0.15: the number goes to 1.5, 4.05 and 6.73,
    // shown as 2, 5 and 7, and after seven passes, about 1.05 seconds, the target stands.
    float step = std::max(time / float(final - current), 0.05f);
    float number = float(current);
    float t = 0;
    do {
        t += step;
        co_await RealSeconds(step);
        number += (float(final) - number) * std::clamp(t, 0.f, 1.f);
        show(int(std::ceil(number)));
    } while (t <= 1);
    // Sets the exact target, whatever float rounding and rounding up left on the label.
    show(final);
}

Routine GameOverCanvasControl::IncreaseUnlockCarPercentageText(int current, int final, float time) {
    auto show = [this](int percent) {
        if (UnlockCarPercentageText) UnlockCarPercentageText->SetText(std::to_string(percent) + "%");
    };
    // A target of zero has to leave here, because the step below divides by `final`.
    if (final <= 0 || final == current) {
        show(final);
        co_return;
    }
    // Unlike the cash count, this divides by the target and not by the distance. From 40 to 50 in
    // one second, 0.02 is raised to 0.05, and the first passes give 40.5 and 41.45, shown as 41%
    // and 42%.
    float step = std::max(time / float(final), 0.05f);
    float number = float(current);
    float t = 0;
    do {
        t += step;
        co_await RealSeconds(step);
        number += (float(final) - number) * std::clamp(t, 0.f, 1.f);
        show(int(std::ceil(number)));
    } while (t <= 1);
    show(final);
}
