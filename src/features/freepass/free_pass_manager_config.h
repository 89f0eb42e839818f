#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/describe.h"
#include "persistence/economy/reward.h"
#include "services/configs/config.h"

/// One step of the free pass ladder: what it gives, and whether it is taken without watching an ad.
struct FreePassRewardData {
    std::shared_ptr<Velmora::Rewards::IReward> Reward;
    bool IsFree = false;
};
BOOST_DESCRIBE_STRUCT(FreePassRewardData, (), (Reward, IsFree))

/// The free pass offer: from which level it opens, how long it stays open, how long it rests after closing, its
/// ladder of steps, and what replaces a step whose reward would be of no use to the player.
class FreePassManagerConfig final : public Velmora::Configs::TypedConfig {
public:
    int LevelForActivation = 0;
    int OfferDurationSeconds = 0;
    int OfferCooldownSeconds = 0;
    std::vector<FreePassRewardData> Rewards;
    /// Stands in for a random-car step once every cash car is owned.
    FreePassRewardData RewardIfUnlockedAllCashCars;
    /// Stands in for a random-merge-item step while the merge field has no free cell.
    FreePassRewardData RewardIfMergeGridFull;

    BOOST_DESCRIBE_CLASS(FreePassManagerConfig, (Velmora::Configs::TypedConfig),
                         (LevelForActivation, OfferDurationSeconds, OfferCooldownSeconds, Rewards,
                          RewardIfUnlockedAllCashCars, RewardIfMergeGridFull),
                         (), ())
};
