/*
 * Declares the receiver that links the car reward's type to the garage manager.
 */
#pragma once

#include "collection/garage/inventory_car_reward.h"
#include "engine/core/object.h"
#include "persistence/economy/reward_receivers.h"

class IGarageManager;

/// Opens a received cash car through the garage.
class InventoryCarRewardReceiver final : public Object,
                                         public Velmora::Rewards::IInstantRewardReceiver<InventoryCarReward> {
public:
    using Velmora::Rewards::IInstantRewardReceiver<InventoryCarReward>::Receive;

    void Inject(Injector& inject) override;
    // The placement plays no part: the reward alone decides which car is opened.
    void Receive(const Velmora::Analytics::PlacementPtr& placement, InventoryCarReward& reward) override;

private:
    // Borrowed through Inject; this class does not free it.
    IGarageManager* _garageManager = nullptr;
};
