/*
 * Opens the standings and keeps their countdown fed from the current race. OnOpen spawns the prize
 * art, fills in the description, wires the tap and the back key to OnContinue, and starts a
 * routine that hands the race's target date to the timer once a second. The rows themselves are
 * left to the slider controller, which runs its own refresh after UpdateUI. OnClose stops the
 * routine through _autoUpdate and undoes what the opening spawned and wired.
 */
#include "features/race/leaderboard_ui.h"

#include "common/events/observable_extensions.h"
#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "features/race/challenge_countdown_controller.h"
#include "features/race/players_race_slider_controller.h"
#include "features/race/race.h"
#include "features/race/race_manager.h"
#include "features/race/race_texts.h"
#include "flow/ui/back_button_manager.h"
#include "monetization/analytics/game_analytics_interfaces.h"

using namespace Velmora::DisposableActions;

void LeaderboardUI::Inject(Injector& inject) {
    inject.Optional(_analytics);
    inject.Optional(_backButtonManager);
}

void LeaderboardUI::OnDestroy() {
    _backButtonDisposable.Dispose();
    _buttons.Dispose();
}

void LeaderboardUI::OnOpen() {
    Ref<RaceManager> manager = RaceManager::Instance();
    const Prize* prize = manager ? manager->AvailablePrize() : nullptr;
    if (!prize) {
        Log::Error("There are no prizes to unlock.");
        return;
    }
    _spawnedFeatureObject = RaceTexts::PlacePrize(prize, featuredTarget.Get());
    if (txtDescription) {
        // The label's first text is kept as the template, because SetText overwrites it. Later
        // openings fill in the level count from the template and not from an already filled text.
        if (_description.empty()) _description = txtDescription->Text();
        txtDescription->SetText(RaceTexts::WithLevels(_description, manager->amountOfLevelsToComplete));
    }
    RaceUiBase::OnOpen();
    if (racingSliderManager) racingSliderManager->SetActive(true);
    _buttons.Dispose();
    if (tapToContinue) AddTo(AddListener(*tapToContinue, [this] { OnContinue(); }), _buttons);
    _backButtonDisposable.Dispose();
    if (_backButtonManager) AddTo(AddListener(*_backButtonManager, [this] { OnContinue(); }), _backButtonDisposable);
    if (timer) {
        timer->targetDate = manager->race->targetDate;
        timer->HandleTimerUpdate();
    }
    // Set before the routine starts, since its loop runs only while the flag is true.
    _autoUpdate = true;
    StartRoutine(RefreshTimer());
    if (_analytics) _analytics->OpenWindow("leaderboard");
    if (slidersLeaderboard) slidersLeaderboard->UpdateUI();
}

// Waits before its first update because OnOpen has just done one. The flag is tested again after
// the wait, as the board may have closed meanwhile, and the race is looked up anew each time
// because it can be gone by then.
Routine LeaderboardUI::RefreshTimer() {
    while (_autoUpdate) {
        co_await Seconds(TimerRefreshSeconds);
        if (!_autoUpdate) break;
        Ref<RaceManager> manager = RaceManager::Instance();
        if (timer && manager && manager->race) {
            timer->targetDate = manager->race->targetDate;
            timer->HandleTimerUpdate();
        }
    }
}

void LeaderboardUI::OnContinue() {
    // Dropped before the event is raised, so another press of the back key can't continue twice.
    _backButtonDisposable.Dispose();
    onContinue.Invoke();
}

void LeaderboardUI::OnClose() {
    RaceUiBase::OnClose();
    _autoUpdate = false;
    if (_spawnedFeatureObject) _spawnedFeatureObject->Destroy();
    _spawnedFeatureObject = nullptr;
    if (racingSliderManager) racingSliderManager->SetActive(false);
    _buttons.Dispose();
    _backButtonDisposable.Dispose();
}
