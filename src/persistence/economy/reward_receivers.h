#pragma once

#include <string>

#include "engine/core/exceptions.h"
#include "engine/core/object.h"
#include "engine/reflect/type.h"
#include "persistence/economy/placement.h"
#include "persistence/economy/reward_handle.h"

// The ways a reward reaches the player. The reward service finds an instant receiver and a stagable receiver by the
// reward's exact class, and a staged receiver by the receiver's own class.

namespace Velmora::Rewards {

namespace detail {

template <class T>
T& RewardAs(IReward* reward) {
    auto* typed = dynamic_cast<T*>(reward);
    if (!typed) throw InvalidCastException("the reward is not a " + TypeOf<T>().Name());
    return *typed;
}

}  // namespace detail

/// Applies one reward of its class: pays the currency, adds the items.
template <class T = void>
class IInstantRewardReceiver;

template <>
class IInstantRewardReceiver<void> {
public:
    virtual ~IInstantRewardReceiver() = default;
    virtual const Type& RewardType() const = 0;
    virtual void Receive(const RewardHandle& handle) = 0;
};

/// A receiver writes only the typed `Receive`.
template <class T>
class IInstantRewardReceiver : public IInstantRewardReceiver<void> {
public:
    const Type& RewardType() const override { return TypeOf<T>(); }
    void Receive(const RewardHandle& handle) final {
        Receive(handle.Placement, detail::RewardAs<T>(handle.Reward.get()));
    }
    virtual void Receive(const Analytics::PlacementPtr& placement, T& reward) = 0;
};

/// Hears that a reward of its class was staged.
template <class T = void>
class IStagableRewardReceiver;

template <>
class IStagableRewardReceiver<void> {
public:
    virtual ~IStagableRewardReceiver() = default;
    virtual const Type& RewardType() const = 0;
    virtual void OnStaged(const RewardHandle& handle, const std::string& group) = 0;
};

template <class T>
class IStagableRewardReceiver : public IStagableRewardReceiver<void> {
public:
    const Type& RewardType() const override { return TypeOf<T>(); }
    void OnStaged(const RewardHandle& handle, const std::string& group) final {
        OnStaged(handle.Placement, detail::RewardAs<T>(handle.Reward.get()), group);
    }
    virtual void OnStaged(const Analytics::PlacementPtr& placement, T& reward, const std::string& group) = 0;
};

/// Receives a whole group of staged rewards, for example after showing them on screen.
class IStagedRewardReceiver {
public:
    virtual ~IStagedRewardReceiver() = default;
};

class IDefaultStagedRewardReceiver : public IStagedRewardReceiver {
public:
    virtual void Receive(const std::string& group) = 0;
};

/// The same, with a value that the caller supplies.
template <class TPayload>
class IPayloadStagedRewardReceiver : public IStagedRewardReceiver {
public:
    virtual void Receive(const std::string& group, const TPayload& payload) = 0;
};

}  // namespace Velmora::Rewards
