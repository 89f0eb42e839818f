/*
 * Copies, compares and merges a reward by its amount alone, so the display extensions play no part
 * in any of the three.
 */
#include "collection/merge/random_merge_item_reward.h"

#include "common/utility/unique_identifier.h"

namespace Game {

std::string RandomMergeItemReward::Id() const {
    return Velmora::Utility::UniqueIdentifier::NewGuid();
}

std::shared_ptr<Velmora::Rewards::IReward> RandomMergeItemReward::Clone() const {
    return std::make_shared<RandomMergeItemReward>(amount);
}

bool RandomMergeItemReward::SameAs(const Velmora::Rewards::IReward& reward) const {
    const auto* other = dynamic_cast<const RandomMergeItemReward*>(&reward);
    return other && other->amount == amount;
}

bool RandomMergeItemReward::Merge(const Velmora::Rewards::IReward& reward) {
    // Only equal amounts merge: 5 and 5 give 10, while 5 and 3 return false and change nothing.
    if (!SameAs(reward)) return false;
    amount += reward.Amount();
    return true;
}

}  // namespace Game
