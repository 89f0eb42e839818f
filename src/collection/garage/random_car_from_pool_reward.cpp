/*
 * Holds an amount of undrawn cars and a shared pool to draw them from. Rewards with the same pool
 * merge by adding amounts, and GetRandomReward picks from the pool without changing it.
 */
#include "collection/garage/random_car_from_pool_reward.h"

#include "common/utility/unique_identifier.h"
#include "engine/core/random.h"
#include "engine/reflect/shape.h"
#include "persistence/economy/money.h"

void RandomCarFromPoolReward::Annotate(ShapeNotes& notes) {
    notes.Member("pool").StoredAs("Pool");
    notes.Member("amount").StoredAs("Amount");
    notes.Member("extensions").StoredAs("Extensions");
}

std::string RandomCarFromPoolReward::Id() const {
    return Velmora::Utility::UniqueIdentifier().Text();
}

std::shared_ptr<Velmora::Rewards::IReward> RandomCarFromPoolReward::Clone() const {
    // Passing on the pool pointer itself, not a copy of the list, lets a clone still match and
    // merge with its source.
    return std::make_shared<RandomCarFromPoolReward>(pool, amount);
}

bool RandomCarFromPoolReward::SameAs(const Velmora::Rewards::IReward& reward) const {
    const auto* other = dynamic_cast<const RandomCarFromPoolReward*>(&reward);
    return other && other->pool == pool;
}

bool RandomCarFromPoolReward::Merge(const Velmora::Rewards::IReward& reward) {
    // A refused merge leaves the amount untouched.
    if (!SameAs(reward)) return false;
    amount = Velmora::Currency::SaturatingAdd(amount, reward.Amount());
    return true;
}

std::shared_ptr<Velmora::Rewards::IReward> RandomCarFromPoolReward::GetRandomReward() const {
    if (!pool || pool->Rewards.empty()) return nullptr;
    // The upper bound is left out: three rewards give index 0, 1 or 2.
    return pool->Rewards[std::size_t(Random().Range(0, int(pool->Rewards.size())))];
}
