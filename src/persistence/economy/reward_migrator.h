#pragma once

#include <vector>

#include "engine/core/object.h"
#include "persistence/economy/reward_manager.h"
#include "persistence/save/migrator_registry.h"

namespace Velmora::Rewards {

/// Earlier builds kept the staged rewards as one list of rewards per placement text, and later ones kept placements as
/// bare texts; version 1 keeps handles with placement objects.
class RewardManager::PersistentData::Migrator final : public Object, public SaveProgress::IMigrator {
public:
    static constexpr const char* MigrationReason = "saveMigration";

    const Type& DataType() const override;
    std::vector<SaveProgress::MigrationStep> Steps() override;

    static JsonValue ToVersion1(JsonValue record);
};

}  // namespace Velmora::Rewards
