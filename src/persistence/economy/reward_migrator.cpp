/*
 * Rewrites the staged rewards of a saved record as JSON, in two passes: the first turns a map of
 * placements into a list of handles, the second turns placement texts into objects. Data of an
 * unexpected shape is skipped or passed through without an error.
 */
#include "persistence/economy/reward_migrator.h"

#include "common/utility/unique_identifier.h"
#include "engine/json/json_value.h"

namespace Velmora::Rewards {

namespace {

JsonValue MigratedPlacement(std::string place) {
    JsonValue placement = JsonValue::object();
    placement["Place"] = std::move(place);
    placement["Reason"] = RewardManager::PersistentData::Migrator::MigrationReason;
    return placement;
}

}  // namespace

const Type& RewardManager::PersistentData::Migrator::DataType() const {
    return TypeOf<RewardManager::PersistentData>();
}

std::vector<SaveProgress::MigrationStep> RewardManager::PersistentData::Migrator::Steps() {
    return {&ToVersion1};
}

JsonValue RewardManager::PersistentData::Migrator::ToVersion1(JsonValue record) {
    if (!record.is_object()) return record;
    auto staged = record.find("StagedRewards");
    if (staged == record.end()) return record;
    if (staged->is_object()) {
        JsonValue handles = JsonValue::array();
        // For example, {"shop": [a, b]} becomes two handles with different ids, one shared group
        // and the place "shop". Each placement's list becomes one group, so its rewards can still
        // be received together.
        for (const auto& [place, rewards] : staged->items()) {
            if (!rewards.is_array()) continue;
            const std::string group = Utility::UniqueIdentifier::NewGuid();
            for (const JsonValue& reward : rewards) {
                if (!reward.is_object()) continue;
                JsonValue handle = JsonValue::object();
                handle["Id"] = Utility::UniqueIdentifier::NewGuid();
                handle["Group"] = group;
                handle["Placement"] = MigratedPlacement(place);
                handle["Reward"] = reward;
                handles.push_back(std::move(handle));
            }
        }
        *staged = std::move(handles);
    }
    // Runs after the first pass too, but handles made there already hold placement objects and
    // pass unchanged, as does a record that is already in the new form.
    if (staged->is_array())
        for (JsonValue& handle : *staged) {
            if (!handle.is_object()) continue;
            auto placement = handle.find("Placement");
            if (placement != handle.end() && placement->is_string())
                *placement = MigratedPlacement(placement->get<std::string>());
        }
    return record;
}

}  // namespace Velmora::Rewards
