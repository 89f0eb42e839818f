/*
 * Reads the currency of a rewards-table entry from the field "Currency" through `ConfigConverter`,
 * and turns the entry into a `CurrencyReward` for a given amount.
 */
#include "persistence/economy/currency_reward_data.h"

#include "persistence/economy/currency_config.h"
#include "persistence/economy/currency_reward.h"
#include "services/online-tables/table_record_converter.h"

namespace Velmora::Currency {

void CurrencyRewardData::Annotate(ShapeNotes& notes) {
    RewardData::Annotate(notes);
    notes.Member("CurrencyConfig").Add(ParseField("Currency", &TypeOf<ConfigConverter>()));
}

std::shared_ptr<Rewards::IReward> CurrencyRewardData::CreateReward(std::int32_t amount) {
    // The 32-bit table amount widens to the 64-bit amount of the reward, so no value is lost.
    return std::make_shared<CurrencyReward>(CurrencyConfig, amount);
}

}  // namespace Velmora::Currency
