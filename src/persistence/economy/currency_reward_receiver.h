#pragma once

#include "engine/core/object.h"
#include "persistence/economy/currency_reward.h"
#include "persistence/economy/reward_receivers.h"

namespace Velmora::Currency {

class IWalletManager;

/// Pays a currency reward into the wallet.
class CurrencyRewardReceiver final : public Object, public Rewards::IInstantRewardReceiver<CurrencyReward> {
public:
    using Rewards::IInstantRewardReceiver<CurrencyReward>::Receive;

    void Inject(Injector& inject) override;
    /// A reward whose currency is unknown to this build is an `InvalidOperationException`, and is not paid.
    void Receive(const Analytics::PlacementPtr& placement, CurrencyReward& reward) override;

private:
    IWalletManager* _walletManager = nullptr;
};

}  // namespace Velmora::Currency
