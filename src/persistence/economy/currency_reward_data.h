/*
 * Declares a table entry that carries a currency and makes a new, independent `CurrencyReward` on
 * each `CreateReward` call.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/reflect/describe.h"
#include "persistence/economy/reward_data.h"

namespace Velmora::Currency {

class CurrencyConfig;

/// A rewards-table entry that pays a currency.
class CurrencyRewardData final : public Rewards::RewardData {
public:
    std::shared_ptr<Rewards::IReward> CreateReward(std::int32_t amount) override;

    // Not owned. `CreateReward` passes it on as it is, so a null here gives a reward that
    // `CurrencyRewardReceiver` refuses with an exception.
    CurrencyConfig* CurrencyConfig = nullptr;

    static void Annotate(ShapeNotes& notes);
    BOOST_DESCRIBE_CLASS(CurrencyRewardData, (Rewards::RewardData), (CurrencyConfig), (), ())
};

}  // namespace Velmora::Currency
