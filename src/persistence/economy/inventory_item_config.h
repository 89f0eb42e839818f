#pragma once

#include <cstdint>
#include <limits>

#include "engine/reflect/describe.h"
#include "engine/reflect/type.h"
#include "services/online-tables/online_config_base.h"

namespace Velmora::Inventory {

template <class TConfig>
class InventoryItem;

/// A kind of item and how it stacks. A balance table can fill it; its id keys the item's collection and saved list.
template <class TItem = void>
class InventoryItemConfig;

template <>
class InventoryItemConfig<void> : public OnlineConfigBase, public Configs::ISearchableConfig {
public:
    static constexpr std::int32_t Infinity = std::numeric_limits<std::int32_t>::max();

    ~InventoryItemConfig() override = 0;

    /// Most units one stack holds; negative for no limit.
    std::int32_t MaxStackSize = -1;
    /// Most stacks of this kind; negative for no limit.
    std::int32_t MaxStackCount = -1;

    std::int32_t MaxStackSizeOrInfinity() const { return MaxStackSize >= 0 ? MaxStackSize : Infinity; }
    std::int32_t MaxStackCountOrInfinity() const { return MaxStackCount >= 0 ? MaxStackCount : Infinity; }
    bool MaxCountIsInfinity() const { return MaxStackSize < 0 || MaxStackCount < 0; }
    bool IsUnique() const { return MaxStackSize == 1; }
    /// Size times count, or `Infinity` when the product does not fit; meaningful only with both limits set.
    std::int32_t MaxTotalCount() const;

    /// The item class that new stacks of this kind are made of.
    virtual const Type& ItemType() const;

    BOOST_DESCRIBE_CLASS(InventoryItemConfig, (OnlineConfigBase, Configs::ISearchableConfig),
                         (MaxStackSize, MaxStackCount), (), ())
};
inline InventoryItemConfig<void>::~InventoryItemConfig() = default;

/// A kind of item whose stacks are `TItem`s.
template <class TItem>
class InventoryItemConfig : public InventoryItemConfig<void> {
public:
    ~InventoryItemConfig() override = 0;

    const Type& ItemType() const override { return TypeOf<TItem>(); }

    BOOST_DESCRIBE_CLASS(InventoryItemConfig, (InventoryItemConfig<void>), (), (), ())
};
template <class TItem>
InventoryItemConfig<TItem>::~InventoryItemConfig() = default;

}  // namespace Velmora::Inventory
