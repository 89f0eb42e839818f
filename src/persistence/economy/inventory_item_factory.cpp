/*
 * Splits a number of units into new stacks of the kind's item class, and prepares stacks that
 * already exist. Both ways go through the object creator, so `Inject` must have run, and both end
 * in `Initialize`.
 */
#include "persistence/economy/inventory_item_factory.h"

#include "common/factory/object_creator.h"
#include "common/utility/unique_identifier.h"
#include "engine/core/exceptions.h"
#include "engine/inject/injector.h"
#include "persistence/economy/inventory_item.h"
#include "persistence/economy/inventory_item_config.h"

namespace Velmora::Inventory {

void InventoryItemFactory::Inject(Injector& inject) {
    inject(_objectCreator);
}

std::int64_t InventoryItemFactory::StackCountFor(std::int32_t count, std::int32_t stackSize) {
    if (stackSize <= 0 || count <= 0) return 0;
    // Whole numbers: a float quotient loses units once counts pass 2^24.
    return (std::int64_t(count) + stackSize - 1) / stackSize;
}

void InventoryItemFactory::Create(InventoryItemConfig<void>& config, std::int32_t count, std::vector<ItemPtr>& buffer) {
    const std::int32_t size = config.MaxStackSizeOrInfinity();
    const std::int64_t stacks = StackCountFor(count, size);
    for (std::int64_t i = 1; i <= stacks; i++) {
        std::unique_ptr<Object> made = _objectCreator->CreateInjectedInstance(config.ItemType());
        auto* item = dynamic_cast<InventoryItem<void>*>(made.get());
        if (!item) throw InvalidCastException(config.ItemType().Name() + " is not an inventory item");
        // Ownership moves only after the class check; when that throws, the `unique_ptr` still
        // destroys the object.
        ItemPtr stack(static_cast<InventoryItem<void>*>(made.release()));
        stack->InstanceId = Utility::UniqueIdentifier::NewGuid();
        stack->config = &config;
        // Only the last stack can be partial: for 25 units at 10, the third pass sees 25 < 30 and
        // takes 5; for 20, the second sees 20 < 20 fail and stays full. The field is written
        // directly, so no count change is raised.
        stack->count = count < i * size ? std::int32_t(count % size) : size;
        stack->Initialize();
        buffer.push_back(std::move(stack));
    }
}

void InventoryItemFactory::InjectInstanceItem(InventoryItem<void>& item) {
    // Services come first, so that `OnInitialized` can use them.
    _objectCreator->InjectInstance(item);
    item.Initialize();
}

}  // namespace Velmora::Inventory
