#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/initialization/initializable_async.h"
#include "common/utility/pool.h"
#include "engine/core/exceptions.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "persistence/economy/placement.h"
#include "persistence/economy/reward.h"
#include "persistence/economy/reward_handle.h"
#include "persistence/economy/reward_receivers.h"

class IInitializationManager;
class IDisposable;

namespace Velmora::SaveProgress {
class IProgressManager;
}

namespace Velmora::Rewards {

using RewardList = std::vector<std::shared_ptr<IReward>>;

/// Hands rewards to the player in two steps: a grant is staged first, in a saved list that survives a crash or a
/// quit, and received later by the instant receiver of its class. Nothing is received before the start-up list has
/// completed; then everything still staged is received, in staging order. A group names a batch of staged rewards
/// that a staged receiver takes together. An empty group stands for a new one.
class IRewardManager {
public:
    virtual ~IRewardManager() = default;

    /// Appends the handle as it is; no receiver is told.
    virtual void StageReward(RewardHandle handle) = 0;
    /// Every staged handle of this very placement, this very reward and that group.
    virtual void RemoveStagedReward(const Analytics::PlacementPtr& placement, const std::shared_ptr<IReward>& reward,
                                    std::string_view group) = 0;
    /// Returns the group used.
    virtual std::string StageReward(const Analytics::PlacementPtr& placement, std::shared_ptr<IReward> reward,
                                    std::string_view group = {}) = 0;
    virtual std::string StageRewards(const Analytics::PlacementPtr& placement, const RewardList& rewards,
                                     std::string_view group = {}) = 0;
    virtual void ReceiveRewardInstantly(const RewardHandle& handle) = 0;
    virtual void ReceiveRewardInstantly(const Analytics::PlacementPtr& placement, std::shared_ptr<IReward> reward) = 0;
    virtual void ReceiveRewardsInstantly(const std::vector<RewardHandle>& handles) = 0;
    virtual void ReceiveRewardsInstantly(const Analytics::PlacementPtr& placement, const RewardList& rewards) = 0;
    virtual void ReceiveStagedRewardsInstantly() = 0;
    /// The staged handles of the group, in staging order; a copy, so receiving while walking it is safe.
    virtual std::vector<RewardHandle> GetStagedRewards(std::string_view group) const = 0;
    /// The staged receiver registered under that class; null, with an error logged, when none is.
    virtual IStagedRewardReceiver* FindStagedReceiver(const Type& receiverType) = 0;

    template <class TReceiver>
    void ReceiveStagedRewards(const std::string& group) {
        if (auto* receiver = dynamic_cast<TReceiver*>(FindStagedReceiver(TypeOf<TReceiver>())))
            receiver->Receive(group);
    }
    template <class TReceiver, class TPayload>
    void ReceiveStagedRewards(const std::string& group, const TPayload& payload) {
        if (auto* receiver = dynamic_cast<TReceiver*>(FindStagedReceiver(TypeOf<TReceiver>())))
            receiver->Receive(group, payload);
    }
    template <class TReceiver>
    void StageAndReceiveReward(const Analytics::PlacementPtr& placement, std::shared_ptr<IReward> reward,
                               std::string_view group = {}) {
        const std::string used = StageReward(placement, std::move(reward), ValidGroup(group));
        ReceiveStagedRewards<TReceiver>(used);
    }
    template <class TReceiver>
    void StageAndReceiveRewards(const Analytics::PlacementPtr& placement, const RewardList& rewards,
                                std::string_view group = {}) {
        const std::string used = StageRewards(placement, rewards, ValidGroup(group));
        ReceiveStagedRewards<TReceiver>(used);
    }
    /// Both classes are named: `StageAndReceiveRewards<Screen, Offer>(placement, rewards, offer)`.
    template <class TReceiver, class TPayload>
    void StageAndReceiveRewards(const Analytics::PlacementPtr& placement, const RewardList& rewards,
                                const std::type_identity_t<TPayload>& payload, std::string_view group = {}) {
        const std::string used = StageRewards(placement, rewards, ValidGroup(group));
        ReceiveStagedRewards<TReceiver, TPayload>(used, payload);
    }

    /// The group itself, or a new GUID text for an empty one.
    static std::string ValidGroup(std::string_view group);
};

/// The reward service; its saved record lives under "Rewards".
class RewardManager final : public Object, public IRewardManager, public IInitializableAsync {
public:
    static constexpr const char* SaveKey = "Rewards";

    /// The saved record: the staged handles in staging order.
    class PersistentData final : public Object {
    public:
        std::vector<RewardHandle> StagedRewards;

        class Migrator;

        BOOST_DESCRIBE_CLASS(PersistentData, (Object), (StagedRewards), (), ())
    };

    RewardManager();
    ~RewardManager() override;

    void Inject(Injector& inject) override;
    /// Indexes the receivers (a second receiver for one class is a `DuplicateKeyException`), takes the saved record
    /// and waits for the start-up list to complete.
    Task<> Initialize() override;

    bool IsReadyToReceive() const { return _readyToReceive; }

    void StageReward(RewardHandle handle) override;
    void RemoveStagedReward(const Analytics::PlacementPtr& placement, const std::shared_ptr<IReward>& reward,
                            std::string_view group) override;
    std::string StageReward(const Analytics::PlacementPtr& placement, std::shared_ptr<IReward> reward,
                            std::string_view group = {}) override;
    std::string StageRewards(const Analytics::PlacementPtr& placement, const RewardList& rewards,
                             std::string_view group = {}) override;
    /// A reward that cannot be received (it was unreadable, names a config that is gone, has no receiver, or its
    /// receiver fails) is logged and stays staged, so that the rest still reach the player.
    void ReceiveRewardInstantly(const RewardHandle& handle) override;
    void ReceiveRewardInstantly(const Analytics::PlacementPtr& placement, std::shared_ptr<IReward> reward) override;
    void ReceiveRewardsInstantly(const std::vector<RewardHandle>& handles) override;
    void ReceiveRewardsInstantly(const Analytics::PlacementPtr& placement, const RewardList& rewards) override;
    void ReceiveStagedRewardsInstantly() override;
    std::vector<RewardHandle> GetStagedRewards(std::string_view group) const override;
    IStagedRewardReceiver* FindStagedReceiver(const Type& receiverType) override;

private:
    using HandleList = std::shared_ptr<std::vector<RewardHandle>>;

    void OnStartUpComplete();
    /// Whether the handle's reward reached the player.
    bool Receive(const RewardHandle& handle);
    void SetDirty();

    SaveProgress::IProgressManager* _progressManager = nullptr;
    IInitializationManager* _initializationManager = nullptr;
    std::vector<IInstantRewardReceiver<>*> _instantReceiverList;
    std::vector<IStagableRewardReceiver<>*> _stagableReceiverList;
    std::vector<IStagedRewardReceiver*> _stagedReceiverList;
    std::map<const Type*, IInstantRewardReceiver<>*> _instantReceivers;
    std::map<const Type*, IStagableRewardReceiver<>*> _stagableReceivers;
    std::map<const Type*, IStagedRewardReceiver*> _stagedReceivers;
    /// A throw-away record until `Initialize` takes the saved one.
    std::shared_ptr<PersistentData> _record;
    std::shared_ptr<IDisposable> _startUpSubscription;
    bool _readyToReceive = false;
    Utility::Pooling::Pool<HandleList> _listPool;
};

}  // namespace Velmora::Rewards
