#pragma once

#include "collection/garage/random_car_from_pool_reward.h"
#include "engine/core/object.h"
#include "persistence/economy/reward_receivers.h"

class IGarageManager;
namespace Velmora::Rewards {
class IRewardManager;
}

/// Turns a number of random cars into as many locked cash cars, staged in "free_pass_reward" for the free pass to show
/// and hand over.
class RandomCarFromPoolRewardReceiver final : public Object,
                                              public Velmora::Rewards::IInstantRewardReceiver<RandomCarFromPoolReward> {
public:
    static constexpr const char* Group = "free_pass_reward";

    using Velmora::Rewards::IInstantRewardReceiver<RandomCarFromPoolReward>::Receive;

    void Inject(Injector& inject) override;
    /// With every cash car owned there is no car to stage: the rest of the amount is dropped, with a warning.
    void Receive(const Velmora::Analytics::PlacementPtr& placement, RandomCarFromPoolReward& reward) override;

private:
    IGarageManager* _garageManager = nullptr;
    Velmora::Rewards::IRewardManager* _rewardManager = nullptr;
};
