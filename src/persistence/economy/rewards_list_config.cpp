/*
 * Extends the base class's notes so that List is parsed through RewardDataConverter, with RewardId
 * as the sub-config delimiter.
 */
#include "persistence/economy/rewards_list_config.h"

#include "persistence/economy/reward_data_converter.h"

namespace Velmora::Rewards {

void RewardsListConfig::Annotate(ShapeNotes& notes) {
    OnlineConfigBase::Annotate(notes);
    notes.Member("List").Add(ParseField("", &TypeOf<RewardDataConverter>())).Add(SubConfigDelimiter("RewardId"));
}

}  // namespace Velmora::Rewards
