/*
 * Passes a received currency reward on to the wallet manager, which `Inject` has to fill before
 * the first `Receive`.
 */
#include "persistence/economy/currency_reward_receiver.h"

#include "engine/core/exceptions.h"
#include "engine/inject/injector.h"
#include "persistence/economy/wallet_manager.h"

namespace Velmora::Currency {

void CurrencyRewardReceiver::Inject(Injector& inject) {
    inject(_walletManager);
}

void CurrencyRewardReceiver::Receive(const Analytics::PlacementPtr& placement, CurrencyReward& reward) {
    // Thrown before the wallet is touched, so a refused reward leaves no partial payment behind.
    if (!reward.currency) throw InvalidOperationException("the reward names no currency that this build knows");
    _walletManager->IncreaseCurrencyAmount(*reward.currency, reward.amount, placement);
}

}  // namespace Velmora::Currency
