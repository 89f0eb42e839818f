/*
 * Goes through a staged group and receives its rewards one by one through the reward manager.
 */
#include "collection/garage/random_car_reward_receiver.h"

#include "engine/inject/injector.h"
#include "persistence/economy/reward_manager.h"

void RandomCarRewardReceiver::Inject(Injector& inject) {
    inject(_rewardManager);
}

void RandomCarRewardReceiver::Receive(const std::string& group) {
    // A handle without a reward is skipped before its amount is read.
    for (const Velmora::Rewards::RewardHandle& handle : _rewardManager->GetStagedRewards(group))
        if (handle.Reward && handle.Reward->Amount() != 0) _rewardManager->ReceiveRewardInstantly(handle);
}
