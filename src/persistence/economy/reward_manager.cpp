/*
 * Keeps the saved list of staged rewards and pays them out through receivers looked up by class.
 * Initialize builds the lookup maps, takes the saved record and subscribes to the end of start-up.
 * Until that event, calls to receive a reward only stage it; afterwards they go straight to the
 * instant receiver. Changes to the staged list end in SetDirty, which marks the record under its
 * save key.
 */
#include "persistence/economy/reward_manager.h"

#include <algorithm>

#include "common/events/disposable.h"
#include "common/events/observable_extensions.h"
#include "common/utility/serialization_callback_receiver.h"
#include "common/utility/unique_identifier.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "persistence/save/progress_interfaces.h"
#include "services/initialization/initialization_manager.h"

namespace Velmora::Rewards {

namespace {

// Gives null both for an empty pointer and for a reward that is not an Object, so callers need
// only one check.
const Type* ClassOf(const IReward* reward) {
    const auto* object = dynamic_cast<const Object*>(reward);
    return object ? &object->GetType() : nullptr;
}

// Keys are the addresses of Type objects, so a lookup matches the exact class: a receiver bound
// for a base class is not found for a derived reward.
template <class Receiver>
void Index(std::map<const Type*, Receiver*>& index, const Type& key, Receiver* receiver, std::string_view kind) {
    if (!index.emplace(&key, receiver).second)
        throw DuplicateKeyException(fmt::format("Two {} reward receivers are bound for {}", kind, key.Name()));
}

}  // namespace

std::string IRewardManager::ValidGroup(std::string_view group) {
    return group.empty() ? Utility::UniqueIdentifier::NewGuid() : std::string(group);
}

// The record exists from the start because the staging methods dereference it without a check.
RewardManager::RewardManager()
    : _record(std::make_shared<PersistentData>()),
      _listPool([] { return std::make_shared<std::vector<RewardHandle>>(); }) {}

RewardManager::~RewardManager() = default;

void RewardManager::Inject(Injector& inject) {
    inject(_progressManager, _initializationManager, _instantReceiverList, _stagableReceiverList, _stagedReceiverList);
}

// Meant to run once: the maps are not cleared, so a second run would find the keys taken and
// throw.
Task<> RewardManager::Initialize() {
    for (IInstantRewardReceiver<>* receiver : _instantReceiverList)
        Index(_instantReceivers, receiver->RewardType(), receiver, "instant");
    for (IStagableRewardReceiver<>* receiver : _stagableReceiverList)
        Index(_stagableReceivers, receiver->RewardType(), receiver, "stagable");
    // Staged receivers are keyed by their own class, unlike the two kinds above. The reference
    // cast throws std::bad_cast for a receiver that is not an Object.
    for (IStagedRewardReceiver* receiver : _stagedReceiverList)
        Index(_stagedReceivers, dynamic_cast<Object&>(*receiver).GetType(), receiver, "staged");
    // Replaces the constructor's record, so handles staged before this point are not carried over.
    _record = _progressManager->GetOrCreateValue<PersistentData>(SaveKey);
    // Rewards read from the save find their own parts only once these are indexed.
    for (const RewardHandle& handle : _record->StagedRewards)
        if (auto* read = dynamic_cast<ISerializationCallbackReceiver*>(handle.Reward.get())) {
            // Caught for each reward, so one with unusable parts stays in the list and the rest
            // are still prepared.
            try {
                read->OnAfterDeserialize();
            } catch (const std::exception& error) {
                Log::Error("[Rewards] The parts of the staged reward {} cannot be used: {}", handle.Id, error.what());
            }
        }
    _startUpSubscription =
        DisposableActions::AddListener(_initializationManager->OnComplete(), [this] { OnStartUpComplete(); });
    return CompletedTask();
}

void RewardManager::OnStartUpComplete() {
    // The member is emptied before Dispose runs, so a repeated call finds nothing left to dispose.
    if (_startUpSubscription) std::exchange(_startUpSubscription, nullptr)->Dispose();
    // Has to be set before the pass below. While it is false, ReceiveRewardInstantly would send
    // each handle back to StageReward and nothing would be paid.
    _readyToReceive = true;
    ReceiveStagedRewardsInstantly();
}

void RewardManager::StageReward(RewardHandle handle) {
    // A handle received twice before start-up is listed once.
    auto& staged = _record->StagedRewards;
    if (std::ranges::any_of(staged, [&](const RewardHandle& each) { return each.Id == handle.Id; })) return;
    staged.push_back(std::move(handle));
    SetDirty();
}

void RewardManager::RemoveStagedReward(const Analytics::PlacementPtr& placement, const std::shared_ptr<IReward>& reward,
                                       std::string_view group) {
    // Placement and reward are compared as pointers, so an equal copy of either does not match.
    std::erase_if(_record->StagedRewards, [&](const RewardHandle& handle) {
        return handle.Placement == placement && handle.Reward == reward && handle.Group == group;
    });
    SetDirty();
}

std::string RewardManager::StageReward(const Analytics::PlacementPtr& placement, std::shared_ptr<IReward> reward,
                                       std::string_view group) {
    RewardHandle handle{Utility::UniqueIdentifier::NewGuid(), ValidGroup(group), placement, std::move(reward)};
    // The list gets a copy and the local handle goes to the receiver. A receiver that stages more
    // rewards may make the vector reallocate, which would invalidate a reference into it.
    _record->StagedRewards.push_back(handle);
    SetDirty();
    // The receiver is told last, so it already finds the reward through GetStagedRewards.
    if (const Type* type = ClassOf(handle.Reward.get()))
        if (auto found = _stagableReceivers.find(type); found != _stagableReceivers.end())
            found->second->OnStaged(handle, handle.Group);
    return handle.Group;
}

std::string RewardManager::StageRewards(const Analytics::PlacementPtr& placement, const RewardList& rewards,
                                        std::string_view group) {
    // Settled once for the whole batch. Three rewards staged with an empty group share one new
    // GUID; passing the empty text on would give them three groups.
    std::string used = ValidGroup(group);
    for (const auto& reward : rewards) StageReward(placement, reward, used);
    return used;
}

// Reports failure by returning false instead of letting a receiver's std::exception out, so loops
// over several handles carry on.
bool RewardManager::Receive(const RewardHandle& handle) {
    const Type* type = ClassOf(handle.Reward.get());
    if (!type) {
        Log::Error("[Rewards] The reward {} of the group {} could not be read and is not received", handle.Id,
                   handle.Group);
        return false;
    }
    auto found = _instantReceivers.find(type);
    if (found == _instantReceivers.end()) {
        Log::Error("[Rewards] No receiver takes the reward {} ({}), so it is not received", handle.Reward->AsString(),
                   type->Name());
        return false;
    }
    try {
        found->second->Receive(handle);
        return true;
    } catch (const std::exception& error) {
        Log::Error("[Rewards] The reward {} ({}) could not be received: {}", handle.Id, type->Name(), error.what());
        return false;
    }
}

void RewardManager::ReceiveRewardInstantly(const RewardHandle& handle) {
    if (!_readyToReceive) {
        StageReward(handle);
        return;
    }
    // The handle leaves the list only after its receiver succeeds, so a failed one can be tried
    // again in a later pass.
    if (!Receive(handle)) return;
    auto& staged = _record->StagedRewards;
    // Searched after the receiver has run, because the receiver may have changed the list and
    // invalidated earlier iterators. A handle that was never staged is not found and leaves the
    // record untouched.
    auto found = std::ranges::find_if(staged, [&](const RewardHandle& each) { return each.Id == handle.Id; });
    if (found == staged.end()) return;
    staged.erase(found);
    SetDirty();
}

void RewardManager::ReceiveRewardInstantly(const Analytics::PlacementPtr& placement, std::shared_ptr<IReward> reward) {
    if (!_readyToReceive) {
        StageReward(placement, std::move(reward));
        return;
    }
    Receive(RewardHandle{Utility::UniqueIdentifier::NewGuid(), ValidGroup({}), placement, std::move(reward)});
}

void RewardManager::ReceiveRewardsInstantly(const std::vector<RewardHandle>& handles) {
    for (const RewardHandle& handle : handles) ReceiveRewardInstantly(handle);
}

void RewardManager::ReceiveRewardsInstantly(const Analytics::PlacementPtr& placement, const RewardList& rewards) {
    // Tested for the batch as a whole, so rewards held back until start-up share one group. The
    // loop below gives each reward a group of its own.
    if (!_readyToReceive) {
        StageRewards(placement, rewards);
        return;
    }
    for (const auto& reward : rewards) ReceiveRewardInstantly(placement, reward);
}

// If called before start-up completes, this changes nothing: each copied handle reaches
// StageReward, which finds its id already listed.
void RewardManager::ReceiveStagedRewardsInstantly() {
    // Receivers may stage or receive more while the pass runs: it walks a copy, and what they stage waits.
    HandleList copy = _listPool.Get();
    copy->assign(_record->StagedRewards.begin(), _record->StagedRewards.end());
    for (const RewardHandle& handle : *copy) ReceiveRewardInstantly(handle);
    // Drops the copied handles, so the pooled list does not keep their rewards alive.
    copy->clear();
    _listPool.Release(copy);
}

std::vector<RewardHandle> RewardManager::GetStagedRewards(std::string_view group) const {
    std::vector<RewardHandle> found;
    for (const RewardHandle& handle : _record->StagedRewards)
        if (handle.Group == group) found.push_back(handle);
    return found;
}

// The receiving templates do nothing on null, so the group stays staged when its receiver is not
// bound.
IStagedRewardReceiver* RewardManager::FindStagedReceiver(const Type& receiverType) {
    auto found = _stagedReceivers.find(&receiverType);
    if (found != _stagedReceivers.end()) return found->second;
    Log::Error("[Rewards] No staged reward receiver {} is bound", receiverType.Name());
    return nullptr;
}

void RewardManager::SetDirty() {
    // The pointer is null until Inject has run; staging then still works but marks nothing.
    if (_progressManager) _progressManager->SetDirty(SaveKey);
}

}  // namespace Velmora::Rewards
