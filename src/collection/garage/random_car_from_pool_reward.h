#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "persistence/economy/reward.h"
#include "services/configs/composite_config.h"

/// A number of cash cars still to win, drawn only when received. The pool tells two such rewards apart.
class RandomCarFromPoolReward final : public Object, public Velmora::Rewards::IReward {
public:
    /// The rewards it stands for; shared by the rewards cloned from one another.
    class Pool final : public Object {
    public:
        std::vector<std::shared_ptr<Velmora::Rewards::IReward>> Rewards;

        BOOST_DESCRIBE_CLASS(Pool, (Object), (Rewards), (), ())
    };

    RandomCarFromPoolReward() = default;
    RandomCarFromPoolReward(std::shared_ptr<Pool> pool, std::int64_t amount) : pool(std::move(pool)), amount(amount) {}

    /// A fresh GUID text at every read: the reward has no identity of its own.
    std::string Id() const override;
    std::int64_t Amount() const override { return amount; }
    const Velmora::Configs::CompositeConfig* Extensions() override { return &extensions; }
    /// The same pool and amount, without the display parts.
    std::shared_ptr<Velmora::Rewards::IReward> Clone() const override;
    /// Only a reward of the very same pool list.
    bool SameAs(const Velmora::Rewards::IReward& reward) const override;
    bool Merge(const Velmora::Rewards::IReward& reward) override;
    void SetAmount(std::int64_t value) override { amount = value; }
    /// One of the pool, drawn evenly; null for an empty pool.
    std::shared_ptr<Velmora::Rewards::IReward> GetRandomReward() const;

    std::shared_ptr<Pool> pool = std::make_shared<Pool>();
    std::int64_t amount = 0;
    Velmora::Configs::CompositeConfig extensions;

    static void Annotate(ShapeNotes& notes);
    BOOST_DESCRIBE_CLASS(RandomCarFromPoolReward, (Object, Velmora::Rewards::IReward), (pool, amount, extensions), (),
                         ())
};
