/*
 * Asks the garage for a random locked car once per unit of the amount and stages each one under
 * Group, stopping at the first empty answer.
 */
#include "collection/garage/random_car_from_pool_reward_receiver.h"

#include "collection/garage/garage_manager.h"
#include "collection/garage/inventory_car_reward.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "persistence/economy/reward_manager.h"

void RandomCarFromPoolRewardReceiver::Inject(Injector& inject) {
    inject(_garageManager, _rewardManager);
}

void RandomCarFromPoolRewardReceiver::Receive(const Velmora::Analytics::PlacementPtr& placement,
                                              RandomCarFromPoolReward& reward) {
    // An amount of zero or less stages nothing.
    for (std::int64_t car = 0; car < reward.Amount(); car++) {
        std::shared_ptr<InventoryCarReward> locked = _garageManager->GetRandomLockedCashCarReward();
        if (!locked) {
            // With 5 asked for and 2 staged, it reports 3 of 5; the staged two remain.
            Log::Warning("[Garage Manager] No locked cash car is left for {} of {} random cars.", reward.Amount() - car,
                         reward.Amount());
            return;
        }
        _rewardManager->StageReward(placement, locked, Group);
    }
}
