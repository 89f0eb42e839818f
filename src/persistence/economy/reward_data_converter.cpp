/*
 * Builds each rewards-table entry in two stages. CompleteLoad creates an empty object of the class
 * the row names, GetAdditionalObjectsToParse offers it for filling, and ConvertGeneric hands it
 * over.
 */
#include "persistence/economy/reward_data_converter.h"

#include "common/utility/assembly_helper.h"
#include "engine/core/exceptions.h"

namespace Velmora::Rewards {

void RewardDataConverter::CompleteLoad() {
    // Cleared before the checks, so a row that throws cannot hand out the previous row's entry.
    _current = nullptr;
    const Type* type = AssemblyHelper::GetTypeFromAllAssemblies(RewardType);
    if (!type) throw KeyNotFoundException("no reward entry class is named '" + RewardType + "'");
    if (!type->IsA(TypeOf<RewardData>()) || !type->CanCreate())
        throw InvalidCastException(type->Name() + " is not a rewards-table entry");
    std::unique_ptr<Object> made = type->Create();
    _current = dynamic_cast<RewardData*>(made.get());
    _made.emplace_back(static_cast<RewardData*>(made.release()));
}

std::vector<ITableRecord*> RewardDataConverter::GetAdditionalObjectsToParse(const SubConfigDelimiter*& delimiter) {
    delimiter = nullptr;
    if (!_current) return {};
    return {_current};
}

RewardData* RewardDataConverter::ConvertGeneric() {
    // Emptying `_current` means an entry is handed out once; `_made` still owns it.
    return std::exchange(_current, nullptr);
}

}  // namespace Velmora::Rewards
