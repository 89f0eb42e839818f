/*
 * Finds the wallet record's class by name and supplies the step that converts older records. The
 * step works on its own copy of the record and returns it; a record without a "Wallets" object
 * comes back unchanged.
 */
#include "persistence/save/wallet_migrator.h"

#include <string>

#include "engine/core/exceptions.h"
#include "engine/json/json_value.h"
#include "engine/reflect/type_registry.h"

namespace Velmora::SaveProgress {

const Type& WalletMigrator::DataType() const {
    if (const Type* type = TypeRegistry::Find(DataTypeName)) return *type;
    // Registered under its C++ name alone, the nested class is joined to its owner by a dot.
    std::string dotted(DataTypeName);
    std::ranges::replace(dotted, '+', '.');
    if (const Type* type = TypeRegistry::Find(dotted)) return *type;
    throw KeyNotFoundException("the wallet record " + std::string(DataTypeName) + " is not registered");
}

std::vector<MigrationStep> WalletMigrator::Steps() {
    // A record's version is the number of steps it has been through, so a new step belongs at the
    // end; one put earlier would shift the meaning of stored versions.
    return {&WalletMigrator::ToVersion1};
}

JsonValue WalletMigrator::ToVersion1(JsonValue record) {
    if (!record.is_object()) return record;
    auto wallets = record.find("Wallets");
    if (wallets == record.end() || !wallets->is_object()) return record;
    JsonValue migrated = JsonValue::object();
    for (auto& [walletId, wallet] : wallets->items()) {
        if (!wallet.is_object()) continue;
        // An object under "Current" marks a wallet that already has the new shape, so running the
        // step again leaves it as it is.
        if (auto current = wallet.find("Current"); current != wallet.end() && current->is_object()) {
            migrated[walletId] = std::move(wallet);
            continue;
        }
        JsonValue amounts = JsonValue::object();
        for (auto& [currencyId, amount] : wallet.items()) amounts[currencyId] = std::move(amount);
        // A wallet of {"Coins": 50} becomes 50 Coins under both "Current" and "Earned", with
        // "Spent" empty.
        migrated[walletId] = {{"Current", amounts}, {"Earned", amounts}, {"Spent", JsonValue::object()}};
    }
    *wallets = std::move(migrated);
    return record;
}

}  // namespace Velmora::SaveProgress
