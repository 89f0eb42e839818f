#pragma once

#include "engine/core/object.h"
#include "persistence/economy/reward_receivers.h"

namespace Velmora::Rewards {
class IRewardManager;
}

/// Hands over the items a free pass step staged, one after another, each shown in the free pass window's reward
/// view as it arrives. Rewards of no amount stay staged.
class FreePassStageRewardReceiver final : public Object, public Velmora::Rewards::IDefaultStagedRewardReceiver {
public:
    void Inject(Injector& inject) override;
    void Receive(const std::string& group) override;

private:
    Velmora::Rewards::IRewardManager* _rewardManager = nullptr;
};
