/*
 * Declares the table entry that holds an item config and makes item rewards from it.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/reflect/describe.h"
#include "persistence/economy/reward_data.h"

namespace Velmora::Inventory {

template <class TItem>
class InventoryItemConfig;

/// A rewards-table entry that grants items.
class InventoryItemRewardData final : public Rewards::RewardData {
public:
    std::shared_ptr<Rewards::IReward> CreateReward(std::int32_t amount) override;

    // Not owned here. CreateReward passes a null on unchecked, and InventoryItemRewardReceiver
    // throws when it meets one.
    InventoryItemConfig<void>* ItemConfig = nullptr;

    static void Annotate(ShapeNotes& notes);
    BOOST_DESCRIBE_CLASS(InventoryItemRewardData, (Rewards::RewardData), (ItemConfig), (), ())
};

}  // namespace Velmora::Inventory
