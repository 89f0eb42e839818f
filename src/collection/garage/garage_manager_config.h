#pragma once

#include <memory>
#include <vector>

#include "collection/garage/inventory_car_reward.h"
#include "services/configs/config.h"

/// The garage's cash cars, one reward for each, in id order.
class GarageManagerConfig final : public Velmora::Configs::TypedConfig {
public:
    std::vector<std::shared_ptr<InventoryCarReward>> CashCarRewards;

    BOOST_DESCRIBE_CLASS(GarageManagerConfig, (Velmora::Configs::TypedConfig), (CashCarRewards), (), ())
};
