/*
 * Fills the race offer each time it opens and passes the player's choice on. Opening stops early
 * when the manager has no prize; otherwise it shows the panel, connects the buttons and the back
 * key, and sets the timer, the description and the prize model. Accepting or declining only
 * reports and raises a callback; the panel is hidden by OnClose, which also undoes what opening
 * set up.
 */
#include "features/race/race_prompt_ui.h"

#include "collection/skins/character_skins_manager.h"
#include "common/events/observable_extensions.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "features/race/challenge_countdown_controller.h"
#include "features/race/race_manager.h"
#include "features/race/race_texts.h"
#include "flow/ui/back_button_manager.h"
#include "gameplay/car/haptic_feedback_manager.h"
#include "monetization/analytics/game_analytics_interfaces.h"

using namespace Velmora::DisposableActions;

void RacePromptUI::Inject(Injector& inject) {
    inject.Optional(_analytics);
    inject.Optional(_characterSkinsManager);
    inject.Optional(_hapticFeedbackManager);
    inject.Optional(_backButtonManager);
}

// The listeners capture this panel, so they must go before it does.
void RacePromptUI::OnDestroy() {
    _backButtonDisposable.Dispose();
    _buttons.Dispose();
}

void RacePromptUI::OnOpen() {
    if (_analytics) _analytics->PopUp("race", "tap", "show");
    Ref<RaceManager> manager = RaceManager::Instance();
    if (!manager || !manager->AvailablePrize()) {
        Log::Error("There are no prizes to unlock.");
        // The panel was not shown yet, but closing still raises `OnClosed`, so listeners learn
        // that the offer is over.
        OnClose();
        return;
    }
    RaceUiBase::OnOpen();
    // Dropping the earlier listeners first keeps a second opening without a close from answering
    // one tap twice.
    _buttons.Dispose();
    if (acceptButton) AddTo(AddListener(*acceptButton, [this] { OnAccept(); }), _buttons);
    if (denyButton) AddTo(AddListener(*denyButton, [this] { OnDeny(); }), _buttons);
    _backButtonDisposable.Dispose();
    if (_backButtonManager) AddTo(AddListener(*_backButtonManager, [this] { OnDeny(); }), _backButtonDisposable);
    DisplayRaceTimeOnTimer(*manager);
    if (txtDescription) {
        // The original text is kept from the first opening, because once "35 levels" has been
        // replaced there is nothing left to find for a different length.
        if (_description.empty()) _description = txtDescription->Text();
        txtDescription->SetText(RaceTexts::WithLevels(_description, manager->amountOfLevelsToComplete));
    }
    _spawnedFeatureObject = RaceTexts::PlacePrize(manager->AvailablePrize(), featuredTarget.Get());
}

void RacePromptUI::DisplayRaceTimeOnTimer(RaceManager& manager) {
    if (!timer) return;
    // The three parts add up: 1 hour and 30 minutes give a target 5400 seconds from now.
    const DateTime target = manager.Now() + TimeSpan::FromSeconds(manager.raceSeconds) +
                            TimeSpan::FromSeconds(double(manager.raceMinutes) * 60) +
                            TimeSpan::FromSeconds(double(manager.raceHours) * 3600);
    timer->targetDate = target.ToRoundTripString();
    timer->HandleTimerUpdate();
}

void RacePromptUI::OnAccept() {
    if (_hapticFeedbackManager) _hapticFeedbackManager->SetHapticImpact(ImpactType::Medium);
    if (_analytics) _analytics->PopUp("race", "tap", "accept");
    onAccept.Invoke();
}

void RacePromptUI::OnDeny() {
    if (_analytics) _analytics->PopUp("race", "tap", "deny");
    onDeny.Invoke();
}

void RacePromptUI::OnClose() {
    RaceUiBase::OnClose();
    if (_spawnedFeatureObject) _spawnedFeatureObject->Destroy();
    _spawnedFeatureObject = nullptr;
    _buttons.Dispose();
    _backButtonDisposable.Dispose();
}
