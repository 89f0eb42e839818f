#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "persistence/economy/reward.h"

namespace Velmora::Configs {
class CompositeConfig;
}

namespace Game {

/// A number of merge items whose kinds are chosen only when it is received: each is of the lowest level on the field
/// at that moment. It has no identity of its own.
class RandomMergeItemReward final : public Object, public Velmora::Rewards::IReward {
public:
    RandomMergeItemReward() = default;
    explicit RandomMergeItemReward(std::int64_t amount) : amount(amount) {}

    /// A fresh identifier on every read.
    std::string Id() const override;
    std::int64_t Amount() const override { return amount; }
    const Velmora::Configs::CompositeConfig* Extensions() override { return extensions.get(); }
    void SetExtensions(std::shared_ptr<Velmora::Configs::CompositeConfig> value) { extensions = std::move(value); }
    /// The amount only; the display parts stay behind.
    std::shared_ptr<Velmora::Rewards::IReward> Clone() const override;
    /// Another random merge item reward of the same amount.
    bool SameAs(const Velmora::Rewards::IReward& reward) const override;
    bool Merge(const Velmora::Rewards::IReward& reward) override;
    void SetAmount(std::int64_t value) override { amount = value; }

    std::int64_t amount = 0;
    /// Icon, name and description for the screens.
    std::shared_ptr<Velmora::Configs::CompositeConfig> extensions;

    BOOST_DESCRIBE_CLASS(RandomMergeItemReward, (Object, Velmora::Rewards::IReward), (amount, extensions), (), ())
};

}  // namespace Game
