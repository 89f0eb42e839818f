#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/reflect/describe.h"

namespace Velmora::Configs {
class CompositeConfig;
}

namespace Velmora::Rewards {

/// Something the player is granted: an amount of what `Id` names. Rewards are staged and saved before they are
/// received, so each class is a registered `Object` that the save file names with "$type".
class IReward {
public:
    virtual ~IReward() = default;

    /// What is rewarded: a currency id, an item config id.
    virtual std::string Id() const = 0;
    virtual std::int64_t Amount() const = 0;
    /// The reward's own parts, falling back to those of what it grants; null when neither has any.
    virtual const Configs::CompositeConfig* Extensions() = 0;
    virtual std::shared_ptr<IReward> Clone() const = 0;
    /// Whether both grant the same thing.
    virtual bool SameAs(const IReward& reward) const = 0;
    /// Adds the other's amount when both grant the same thing; tells whether it did.
    virtual bool Merge(const IReward& reward) = 0;
    virtual void SetAmount(std::int64_t value) = 0;
    /// "{Id} : {Amount}".
    virtual std::string AsString() const;
};
BOOST_DESCRIBE_STRUCT(IReward, (), ())

}  // namespace Velmora::Rewards
