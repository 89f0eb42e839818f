/*
 * Supplies the default reward text, which RewardManager logs when no receiver takes it.
 */
#include "persistence/economy/reward.h"

#include <fmt/format.h>

namespace Velmora::Rewards {

std::string IReward::AsString() const {
    return fmt::format("{} : {}", Id(), Amount());
}

}  // namespace Velmora::Rewards
