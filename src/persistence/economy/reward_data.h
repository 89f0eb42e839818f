#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/tables/parse_field.h"
#include "common/tables/table_record.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "persistence/economy/reward.h"

namespace Velmora::Rewards {

/// One entry of the rewards balance table: it makes the reward it stands for, in any amount.
class IRewardData : public ITableRecord {
public:
    virtual const std::string& RewardId() const = 0;
    /// The dotted name of the entry's own class.
    virtual const std::string& RewardType() const = 0;
    virtual std::shared_ptr<IReward> CreateReward(std::int32_t amount) = 0;
};
BOOST_DESCRIBE_STRUCT(IRewardData, (ITableRecord), ())

/// The columns that every entry has.
class RewardData : public Object, public IRewardData {
public:
    const std::string& RewardId() const override { return rewardId; }
    const std::string& RewardType() const override { return rewardType; }

    std::string rewardId;
    std::string rewardType;

    static void Annotate(ShapeNotes& notes) {
        notes.Member("rewardId").Add(ParseField("RewardId"));
        notes.Member("rewardType").Add(ParseField("RewardType"));
    }
    BOOST_DESCRIBE_CLASS(RewardData, (Object, IRewardData), (rewardId, rewardType), (), ())
};

}  // namespace Velmora::Rewards
