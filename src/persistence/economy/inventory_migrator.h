#pragma once

#include <vector>

#include "engine/core/object.h"
#include "persistence/economy/inventory_manager.h"
#include "persistence/save/migrator_registry.h"

namespace Velmora::Inventory {

/// Earlier builds kept every stack in one list "Items"; version 1 keeps one list per item kind under "Collections".
class InventoryManager::PersistentData::Migrator final : public Object, public SaveProgress::IMigrator {
public:
    const Type& DataType() const override;
    std::vector<SaveProgress::MigrationStep> Steps() override;

    /// A record without an "Items" list is left as it is: it may be the new form saved without its version.
    static JsonValue ToVersion1(JsonValue record);
};

}  // namespace Velmora::Inventory
