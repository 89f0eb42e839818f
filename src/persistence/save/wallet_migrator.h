#pragma once

#include <string_view>

#include "persistence/save/migrator_registry.h"

namespace Velmora::SaveProgress {

/// The steps of the wallet record. The first build kept each wallet as currency id → amount; now a wallet holds what
/// is current, earned and spent, and what was held before counts as earned.
///
/// The record class belongs to the wallet service, which saves build on rather than the other way round, so the
/// migrator finds it by the name that the wallet service registers it under.
class WalletMigrator : public Object, public IMigrator {
public:
    /// The stored name of the wallet's record class.
    static constexpr std::string_view DataTypeName = "Velmora.Currency.WalletManager+PersistentData";

    /// Throws `KeyNotFoundException` while the wallet's record class is not registered.
    const Type& DataType() const override;
    std::vector<MigrationStep> Steps() override;

    static JsonValue ToVersion1(JsonValue record);
};

}  // namespace Velmora::SaveProgress
