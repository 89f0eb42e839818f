/*
 * Turns two parsed columns into a reward by having the matching entry of the rewards list create
 * it. The list is fetched from the injected config provider on each conversion, and a missing
 * provider or list gives null.
 */
#include "persistence/economy/reward_converter.h"

#include "common/tables/parse_field.h"
#include "engine/inject/injector.h"
#include "persistence/economy/reward.h"
#include "persistence/economy/rewards_list_config.h"
#include "services/configs/config_provider.h"

namespace Velmora::Rewards {

void RewardConverter::Inject(Injector& inject) {
    inject(_configProvider);
}

void RewardConverter::Annotate(ShapeNotes& notes) {
    notes.Member("RewardId").Add(ParseField("RewardId"));
    notes.Member("RewardAmount").Add(ParseField("RewardAmount"));
}

bool RewardConverter::CanConvert(const Type& objectType) const {
    return objectType.IsA(TypeOf<IReward>());
}

Object* RewardConverter::Convert() {
    auto* list = _configProvider ? _configProvider->TryGet<RewardsListConfig>() : nullptr;
    if (!list) return nullptr;
    for (IRewardData* entry : list->List) {
        // Empty slots are skipped, and the first entry wins when two share an id.
        if (!entry || entry->RewardId() != RewardId) continue;
        std::shared_ptr<IReward> reward = entry->CreateReward(RewardAmount);
        // IReward does not derive from Object, so this casts across to the reward's other base.
        // The result shares ownership with `reward`.
        auto object = std::dynamic_pointer_cast<Object>(reward);
        if (!object) return nullptr;
        _made.push_back(object);
        return object.get();
    }
    return nullptr;
}

}  // namespace Velmora::Rewards
