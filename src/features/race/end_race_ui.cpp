/*
 * Turns the race's final ranking into a results screen and a payout. OnOpen looks up the prize on
 * offer, finds the real player in the ranking, has the manager destroy the race, and then passes
 * the place to one of three winning handlers or to the losing layout. The winning handlers set the
 * ribbon and either grant a skin or go through PayCash, which shows the sum and credits it. The
 * continue button and the back key lead to the same onContinue, through listeners held in two
 * disposables that are emptied on close and on destroy.
 */
#include "features/race/end_race_ui.h"

#include <algorithm>

#include <fmt/format.h>

#include "collection/garage/car_display_panel_control.h"
#include "collection/skins/character_skins_manager.h"
#include "common/events/observable_extensions.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "features/race/prize.h"
#include "features/race/race.h"
#include "features/race/race_manager.h"
#include "features/race/race_player.h"
#include "features/race/race_texts.h"
#include "flow/level/cash_display.h"
#include "flow/ui/back_button_manager.h"
#include "flow/ui/constants.h"
#include "monetization/analytics/game_analytics_interfaces.h"
#include "persistence/economy/placement.h"
#include "persistence/economy/wallet_manager.h"

using namespace Velmora::DisposableActions;

namespace {

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void EndRaceUI::Inject(Injector& inject) {
    inject.Optional(_analytics);
    inject.Optional(_walletManager);
    inject.Optional(_characterSkinsManager);
    inject.Optional(_backButtonManager);
}

void EndRaceUI::OnDestroy() {
    _backButtonDisposable.Dispose();
    _buttons.Dispose();
}

void EndRaceUI::OnOpen() {
    RaceUiBase::OnOpen();
    // Both descriptions are hidden before the prize check, so an opening that stops there shows
    // neither a win nor a loss.
    SetShown(winDescription, false);
    SetShown(failDescription, false);
    Ref<RaceManager> manager = RaceManager::Instance();
    const Prize* prize = manager ? manager->AvailablePrize() : nullptr;
    if (!prize) {
        Log::Error("There are no prizes to unlock.");
        return;
    }
    SetShown(rewardDisplay, false);
    SetShown(cashPlate, false);
    SetShown(cashRewardImage, false);
    // Emptied before it is filled, so opening twice without a close between leaves one listener,
    // not two that would each raise onContinue.
    _buttons.Dispose();
    if (continueButton) AddTo(AddListener(*continueButton, [this] { OnContinueClick(); }), _buttons);
    _backButtonDisposable.Dispose();
    if (_backButtonManager)
        AddTo(AddListener(*_backButtonManager, [this] { OnContinueClick(); }), _backButtonDisposable);

    const auto ranked = manager->race->Ranked();
    const auto real = std::find_if(ranked.begin(), ranked.end(), [](const auto& player) { return player->IsReal(); });
    // Without a real player there is no place to pay: the screen closes itself and returns before
    // the race is destroyed.
    if (real == ranked.end()) {
        Log::Error("REAL PLAYER NOT FOUND");
        OnClose();
        return;
    }
    // The ranking is best first, so the offset is the place less one: the third entry gives index
    // 2 and a shown place of 3. It is taken from the ranking before DestroyRace.
    const int index = int(real - ranked.begin());
    // The prize is the one the race was run for, taken before the race is cleared.
    const Prize won = *prize;
    manager->DestroyRace();
    _shownPlace = index + 1;
    // Indexes 0 to 2 pay a reward; 3 and beyond get only a ribbon and the fail description.
    switch (index) {
        case 0: HandleFirstPlace(index, won); break;
        case 1: HandleSecondPlace(index); break;
        case 2: HandleThirdPlace(index); break;
        default:
            if (_analytics) _analytics->OpenWindow("end_race");
            SetRibbon(index);
            SetShown(failDescription, true);
            SetShown(rewardDisplay, false);
            break;
    }
}

void EndRaceUI::SetRibbon(int index) {
    // A place without a configured look keeps whatever ribbon was there before.
    if (index < 0 || index >= int(playerPlaceRibbons.size())) return;
    if (targetRibbon) targetRibbon->color = playerPlaceRibbons[index].color;
    if (targetRibbonText) targetRibbonText->SetText(playerPlaceRibbons[index].text);
}

void EndRaceUI::HandleFirstPlace(int index, const Prize& prize) {
    SetRibbon(index);
    SetShown(winDescription, true);
    SetShown(rewardDisplay, true);
    if (prize.prizeType == PrizeType::Skin) {
        // The spawned object is kept so that OnClose can destroy it.
        _spawnedFeatureObject = RaceTexts::PlacePrize(&prize, featuredTarget.Get());
        if (_characterSkinsManager) {
            _characterSkinsManager->Unlock(Constants::RaceModeChar, prize.prizeId);
            _characterSkinsManager->SetSelected(Constants::RaceModeChar, prize.prizeId);
        }
        if (carDisplayPanelControl) carDisplayPanelControl->ChangeModel();
    } else {
        // A Prize carries no sum of its own, so a cash win pays the fixed CoinPrize, 1000.
        PayCash(index, CoinPrize);
    }
}

void EndRaceUI::HandleSecondPlace(int index) {
    SetRibbon(index);
    SetShown(winDescription, true);
    SetShown(rewardDisplay, true);
    PayCash(index, SecondPrize);
}

void EndRaceUI::HandleThirdPlace(int index) {
    SetRibbon(index);
    SetShown(winDescription, true);
    SetShown(rewardDisplay, true);
    PayCash(index, ThirdPrize);
}

// Shows the same sum that is then credited: 500 reads "$500". The label is optional and has no
// bearing on the payment.
void EndRaceUI::PayCash(int, int amount) {
    SetShown(cashPlate, true);
    SetShown(cashRewardImage, true);
    if (cashAmount) cashAmount->SetText(fmt::format("${}", amount));
    RewardCash(amount);
}

void EndRaceUI::RewardCash(int amount) {
    // The credit needs both the wallet and the currency config. The cash display is refreshed
    // afterwards, so that it is asked for the balance only once the credit has been made.
    if (_walletManager && currencyConfig)
        _walletManager->IncreaseCurrencyAmount(
            *currencyConfig, amount, std::make_shared<Velmora::Analytics::Placement>("event_race", "end_event"));
    if (Ref<CashDisplay> display = Scenes::FindComponent<CashDisplay>()) display->DisplayCurrentCash();
}

void EndRaceUI::OnContinueClick() {
    onContinue.Invoke();
}

void EndRaceUI::OnClose() {
    RaceUiBase::OnClose();
    if (_spawnedFeatureObject) _spawnedFeatureObject->Destroy();
    // Cleared after the destroy, so a second close doesn't destroy the same object again.
    _spawnedFeatureObject = nullptr;
    _buttons.Dispose();
    _backButtonDisposable.Dispose();
}
