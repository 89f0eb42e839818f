/*
 * Keeps a label in step with one wallet. Enabling shows the amount and subscribes to the wallet's
 * changes; disabling drops the subscription and any count-up. A change counts from currentCash,
 * the last settled amount, while _shown follows the text in between.
 */
#include "flow/level/cash_display.h"

#include <algorithm>
#include <cmath>
#include "features/cheats/cheat_manager_old.h"

#include "common/events/observable_extensions.h"
#include "engine/async/wait.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/wallet.h"
#include "persistence/economy/wallet_manager.h"

using namespace Velmora::DisposableActions;

void CashDisplay::Inject(Injector& inject) {
    inject(_walletManager);
}

void CashDisplay::OnEnable() {
    currentCash = int(WalletAmount());
    Show(currentCash);
    if (!currencyConfig) return;
    AddTo(AddListener(_walletManager->GetWallet(currencyConfig->WalletId).ChangedAction(),
                      [this] { IncreaseCashAnimation(0); }),
          _disposable);
}

void CashDisplay::OnDisable() {
    _disposable.Dispose();
    _countUp.Stop();
    // A stopped routine never reaches its own last line, and a flag left set would block
    // DisplayCurrentCash.
    AnimatioRunning = false;
}

std::int64_t CashDisplay::WalletAmount() const {
    return currencyConfig && _walletManager ? _walletManager->GetCurrentAmount(*currencyConfig) : 0;
}

void CashDisplay::Show(int amount) {
    _shown = amount;
    if (CashDisplaytext) CashDisplaytext->SetText(std::to_string(amount));
}

void CashDisplay::IncreaseCashAnimation(float time) {
    if (Quorrel::Cheats::CheatManagerOld::HidesGameplayHud()) return;
    if (AnimatioRunning) {
        // A new payment counts on from what the player sees now.
        _countUp.Stop();
        AnimatioRunning = false;
        currentCash = _shown;
    }
    int amount = int(WalletAmount());
    // A loss or a gain of 1 is shown at once; only a gain of 2 or more is counted.
    if (amount - currentCash < 2) {
        currentCash = amount;
        Show(amount);
        return;
    }
    if (!Owner().ActiveInHierarchy()) {
        currentCash = amount;
        Show(amount);
        return;
    }
    _countUp = StartRoutine(CountUp(time));
}

void CashDisplay::DisplayCurrentCash() {
    if (AnimatioRunning) return;
    currentCash = int(WalletAmount());
    Show(currentCash);
}

Routine CashDisplay::CountUp(float time) {
    if (AnimatioRunning) co_return;
    AnimatioRunning = true;
    int final = int(WalletAmount());
    // With a time of 0 the step is 0.05 s, so the count takes about a second.
    float step = std::max(time / float(final - currentCash), 0.05f);
    float number = float(currentCash);
    float t = 0;
    do {
        t += step;
        co_await Seconds(step);
        // Takes a growing share of what is left: from 100 to 104 in steps of 0.25 the text shows
        // 101, 103, 104.
        number += (float(final) - number) * std::clamp(t, 0.f, 1.f);
        Show(int(std::ceil(number)));
    } while (t <= 1);
    currentCash = final;
    Show(final);
    AnimatioRunning = false;
}
