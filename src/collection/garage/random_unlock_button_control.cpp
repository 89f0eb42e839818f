/*
 * Shows the page's price and sells a random locked car for it. ButtonActivity compares the wallet
 * with the price and keeps the answer in hasCoin; OnButtonPressed relies on it to choose between
 * the pop-up and the payment, and starts the garage's roulette once the wallet has paid.
 */
#include "collection/garage/random_unlock_button_control.h"

#include "collection/garage/garage_control.h"
#include "collection/garage/garage_pop_up.h"
#include "collection/garage/sub_garage_control.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/placement.h"
#include "persistence/economy/wallet_manager.h"

int RandomUnlockButtonControl::Price() const {
    // Without a selected page the price reads as 0.
    return SelectedSubPanel ? SelectedSubPanel->CharacterPrice : 0;
}

void RandomUnlockButtonControl::OnEnable() {
    if (CharacterPrice) CharacterPrice->SetText(std::to_string(Price()));
    // Set before Appear, whose refresh comes only after the growth, so a press in between already
    // has a current answer.
    hasCoin = cashCurrency && _walletManager->GetCurrentAmount(*cashCurrency) >= Price();
    if (hasCoin) SetOverlay(0);
    Appear();
}

void RandomUnlockButtonControl::OnDisable() {
    Vanish();
}

void RandomUnlockButtonControl::ButtonActivity() {
    if (CharacterPrice) CharacterPrice->SetText(std::to_string(Price()));
    // The roulette hands out nothing on a page without a locked car: the cash stays then.
    if (!SelectedSubPanel || SelectedSubPanel->LockedChar.empty()) return;
    if (!cashCurrency || _walletManager->GetCurrentAmount(*cashCurrency) < Price()) {
        hasCoin = false;
        Dim();
        return;
    }
    hasCoin = true;
    // Clicks are blocked, so the button dims even though the cash suffices; hasCoin stays true.
    if (stopClickActivity)
        Dim();
    else if (!animationSet)
        StartPulse();
}

void RandomUnlockButtonControl::OnButtonPressed() {
    if (stopClickActivity) return;
    Haptic();
    if (!hasCoin) {
        ShowNotEnoughCash();
        return;
    }
    // The roulette hands out nothing on a page without a locked car: the cash stays then.
    if (!SelectedSubPanel || SelectedSubPanel->LockedChar.empty()) return;
    // The wallet has the last word, since hasCoin dates from the latest refresh. A refused payment
    // ends here without a roulette.
    if (!cashCurrency ||
        !_walletManager->TryReduceCurrencyAmount(
            *cashCurrency, Price(), std::make_shared<Velmora::Analytics::Placement>("garage", "unlock_random_color")))
        return;
    if (auto garage = GarageControl::Instance()) garage->unlockRandomColor();
}

void RandomUnlockButtonControl::ShowNotEnoughCash() {
    if (!NotEnoughCashPanel) return;
    // Without a parent of its own the pop-up hangs under this button; it starts at the button's
    // position either way.
    GaragePopUp::Play(Instantiate(NotEnoughCashPanel, popUpParent ? *popUpParent : Owner()), Owner().Position());
}
