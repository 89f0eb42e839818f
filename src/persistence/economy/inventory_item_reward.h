#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/utility/serialization_callback_receiver.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "persistence/economy/reward.h"
#include "services/configs/composite_config.h"

namespace Velmora::Inventory {

template <class TItem>
class InventoryItemConfig;

/// Units of an item kind, added to the inventory when received. The car and merge-item rewards derive from it.
class InventoryItemReward : public Object, public Rewards::IReward, public ISerializationCallbackReceiver {
public:
    InventoryItemReward() = default;
    InventoryItemReward(InventoryItemConfig<void>* itemConfig, std::int64_t amount)
        : ItemConfig(itemConfig), amount(amount) {}

    /// The item's config id; empty when the kind is unknown.
    std::string Id() const override;
    std::int64_t Amount() const override { return amount; }
    const Configs::CompositeConfig* Extensions() override;
    /// Shares the extensions.
    std::shared_ptr<Rewards::IReward> Clone() const override;
    /// The same when the other is an item reward of the same kind.
    bool SameAs(const Rewards::IReward& reward) const override;
    bool Merge(const Rewards::IReward& reward) override;
    void SetAmount(std::int64_t value) override { amount = value; }
    void OnBeforeSerialize() override {}
    /// Puts the kind's parts behind the reward's own once it has been read.
    void OnAfterDeserialize() override;

    InventoryItemConfig<void>* ItemConfig = nullptr;
    std::int64_t amount = 0;
    std::shared_ptr<Configs::CompositeConfig> extensions;

    static void Annotate(ShapeNotes& notes);
    BOOST_DESCRIBE_CLASS(InventoryItemReward, (Object, Rewards::IReward), (ItemConfig, amount, extensions), (), ())
};

}  // namespace Velmora::Inventory
