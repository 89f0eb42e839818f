#pragma once

#include "engine/core/object.h"
#include "persistence/economy/reward_receivers.h"

namespace Velmora::Rewards {
class IRewardManager;
}

/// Receives a whole staged group at once, each reward of an amount other than 0; the rest stay staged.
class RandomCarRewardReceiver final : public Object, public Velmora::Rewards::IDefaultStagedRewardReceiver {
public:
    void Inject(Injector& inject) override;
    void Receive(const std::string& group) override;

private:
    Velmora::Rewards::IRewardManager* _rewardManager = nullptr;
};
