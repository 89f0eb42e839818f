/*
 * Keeps the count of a stack, reports count changes to listeners and runs the stack's one-time
 * preparation.
 */
#include "persistence/economy/inventory_item.h"

#include "persistence/economy/inventory_item_config.h"

namespace Velmora::Inventory {

void InventoryItem<void>::Annotate(ShapeNotes& notes) {
    notes.Member("config").StoredAs("Config");
    notes.Member("count").StoredAs("Count");
}

void InventoryItem<void>::SetCount(std::int32_t value) {
    const std::int32_t previous = count;
    // Stored before the action is raised, so a listener that calls `Count()` reads the new value.
    count = value;
    _countChangedAction.Invoke(CountChange{previous, value});
}

void InventoryItem<void>::Initialize() {
    if (_initialized) return;
    OnInitialized();
    // Set only after the hook returns: if `OnInitialized` throws, a later call runs it again.
    _initialized = true;
}

}  // namespace Velmora::Inventory
