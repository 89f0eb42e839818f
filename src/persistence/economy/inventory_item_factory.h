#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "persistence/economy/inventory_changes.h"

namespace Velmora::Factory {
class IObjectCreator;
}

namespace Velmora::Inventory {

/// Makes the stacks of an item kind, as objects of the kind's item class with their services filled.
class IInventoryItemFactory {
public:
    virtual ~IInventoryItemFactory() = default;

    /// Full stacks for `count` units, the last one holding the rest, appended to `buffer` ready to use.
    virtual void Create(InventoryItemConfig<void>& config, std::int32_t count, std::vector<ItemPtr>& buffer) = 0;
    /// Fills the services of a stack read from the save, and initializes it.
    virtual void InjectInstanceItem(InventoryItem<void>& item) = 0;
};

class InventoryItemFactory final : public Object, public IInventoryItemFactory {
public:
    void Inject(Injector& inject) override;

    void Create(InventoryItemConfig<void>& config, std::int32_t count, std::vector<ItemPtr>& buffer) override;
    void InjectInstanceItem(InventoryItem<void>& item) override;

    /// How many stacks hold `count` units at `stackSize` each; none when a stack holds nothing.
    static std::int64_t StackCountFor(std::int32_t count, std::int32_t stackSize);

private:
    Factory::IObjectCreator* _objectCreator = nullptr;
};

}  // namespace Velmora::Inventory
