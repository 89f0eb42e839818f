/*
 * Upgrades the saved inventory JSON by regrouping its flat item list by config id.
 */
#include "persistence/economy/inventory_migrator.h"

#include "engine/json/json_value.h"

namespace Velmora::Inventory {

const Type& InventoryManager::PersistentData::Migrator::DataType() const {
    return TypeOf<InventoryManager::PersistentData>();
}

std::vector<SaveProgress::MigrationStep> InventoryManager::PersistentData::Migrator::Steps() {
    return {&ToVersion1};
}

JsonValue InventoryManager::PersistentData::Migrator::ToVersion1(JsonValue record) {
    if (!record.is_object()) return record;
    auto items = record.find("Items");
    if (items == record.end() || !items->is_array()) return record;
    JsonValue collections = JsonValue::object();
    // Items with configs "a", "b", "a" become "a" with the first and third and "b" with the
    // second. Entries that are not objects or have no text "Config" are not carried over.
    for (JsonValue& item : *items) {
        if (!item.is_object()) continue;
        auto config = item.find("Config");
        if (config == item.end() || !config->is_string()) continue;
        JsonValue& list = collections[config->get<std::string>()];
        if (list.is_null()) list = JsonValue::array();
        list.push_back(std::move(item));
    }
    // Erased only after the loop, since `items` points into the record.
    record.erase("Items");
    record["Collections"] = std::move(collections);
    return record;
}

}  // namespace Velmora::Inventory
