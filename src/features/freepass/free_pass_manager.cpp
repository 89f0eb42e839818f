/*
 * Drives the offer as a two-state machine over one saved record: each clock tick either closes an
 * open offer when it is due or opens a closed one, and the UI reads the outcome through the
 * getters and events. Taking a reward only moves the progress on; closing a finished ladder is
 * left to the next tick. Every change to the record is followed by SetDirty, and an event comes
 * after that, so listeners read the new state. Initialize has to come before a tick or TakeReward,
 * which rely on the config and the record being set.
 */
#include "features/freepass/free_pass_manager.h"

#include <string>

#include "collection/garage/garage_manager.h"
#include "collection/garage/random_car_from_pool_reward.h"
#include "collection/garage/random_car_reward_receiver.h"
#include "collection/merge/merge_manager.h"
#include "collection/merge/random_merge_item_reward.h"
#include "common/events/observable_extensions.h"
#include "engine/inject/injector.h"
#include "features/achievements/location_progress_utility.h"
#include "features/freepass/free_pass_stage_reward_receiver.h"
#include "gameplay/level/level_progress_manager.h"
#include "monetization/ads/ad_free_mode_interfaces.h"
#include "monetization/analytics/analytics_manager.h"
#include "persistence/economy/placement.h"
#include "persistence/economy/reward_manager.h"
#include "persistence/save/progress_interfaces.h"
#include "services/configs/config_provider.h"
#include "services/time/time_manager.h"

using namespace Velmora;

void FreePassManager::Inject(Injector& inject) {
    inject(_progressManager, _configProvider, _timeManager, _garageManager, _mergeManager, _rewardManager,
           _levelProgressManager, _adFreeMode);
    inject.Optional(_analyticsManager);
}

Task<> FreePassManager::Initialize() {
    // Both pointers must be set before the subscription below, because WithInvoke runs
    // OnSecondTick at once and that reads them.
    _config = &_configProvider->Get<FreePassManagerConfig>();
    _data = _progressManager->GetOrCreateValue<PersistentData>(std::string(SaveKey));
    DisposableActions::AddTo(DisposableActions::WithInvoke(DisposableActions::AddListener(
                                 _timeManager->SecondTickAction(), [this] { OnSecondTick(); })),
                             _subscriptions);
    return CompletedTask();
}

void FreePassManager::OnSecondTick() {
    if (_data->IsActive) {
        // At exactly zero time left the offer is still open. A ladder of 5 steps closes on the
        // first tick that finds the progress at 5.
        if (GetRemainingActiveTime() < TimeSpan() || _data->CurrentProgress >= int(_config->Rewards.size()))
            Deactivate();
    } else if (_levelProgressManager->CurrentLevel() >= _config->LevelForActivation) {
        // An offer that has never closed carries the minimum date, which puts its cooldown long in
        // the past. The flag lets this first opening through in the ad-free mode too.
        const bool neverClosed = _data->LastDeactivateDateTime == DateTime::MinValue();
        // A new city skips the cooldown: closed in city 2, the offer reopens on the first tick in
        // city 3.
        if (CurrentCity() > _data->LastDeactivateCityIndex ||
            (GetRemainingCooldownTime() <= TimeSpan() && (!_adFreeMode->IsActive() || neverClosed)))
            Activate();
    }
    _onChangeTime.Invoke();
}

void FreePassManager::Activate() {
    _data->IsActive = true;
    _data->LastActivateDateTime = _timeManager->CurrentDateTime();
    _data->CurrentProgress = 0;
    _data->NeedShowActivationPopup = true;
    SetDirty();
    _onActivated.Invoke();
}

// Records the city and the time that OnSecondTick later compares with to decide on reopening.
void FreePassManager::Deactivate() {
    _data->LastDeactivateCityIndex = CurrentCity();
    _data->LastDeactivateDateTime = _timeManager->CurrentDateTime();
    _data->CurrentProgress = 0;
    _data->IsActive = false;
    _data->NeedShowActivationPopup = false;
    SetDirty();
    _onDeactivated.Invoke();
}

void FreePassManager::TakeReward() {
    // After the last step the offer stays active until the next tick, with the progress equal to
    // the ladder's length, so the index needs its own check.
    if (!_data->IsActive || _data->CurrentProgress >= int(_config->Rewards.size())) return;
    auto placement = Velmora::Analytics::Placement::FromPlace(RewardPlacement);
    // Fetched before the progress moves on, since the progress is the index of the step being
    // taken.
    FreePassRewardData data = GetRewardData(_data->CurrentProgress);
    // Rewards that expand into several items stage them in the free pass's own group; plain rewards arrive here.
    if (data.Reward) _rewardManager->StageAndReceiveReward<RandomCarRewardReceiver>(placement, data.Reward);
    _rewardManager->ReceiveStagedRewards<FreePassStageRewardReceiver>(RewardPlacement);
    // A step without a reward counts as well. Analytics gets the number after the increment, so
    // taking index 0 reports 1.
    _data->CurrentProgress += 1;
    SetDirty();
    if (_analyticsManager) _analyticsManager->FreePassEvent("take_reward", _data->CurrentProgress);
    _onChangeProgress.Invoke();
}

int FreePassManager::GetCurrentProgress() const {
    return _data ? _data->CurrentProgress : 0;
}

bool FreePassManager::IsActiveOffer() const {
    return _data && _data->IsActive;
}

bool FreePassManager::NeedShowActivationPopup() const {
    return _data && _data->NeedShowActivationPopup;
}

void FreePassManager::MarkActivationPopupShown() {
    if (!_data) return;
    _data->NeedShowActivationPopup = false;
    SetDirty();
}

void FreePassManager::RestoreActivationPopupFlag() {
    if (!_data) return;
    _data->NeedShowActivationPopup = true;
    SetDirty();
}

// Opened at 10:00 for 3600 seconds, the offer has 15 minutes left at 10:45 and minus 5 minutes at
// 11:05. Without a record the answer is zero.
TimeSpan FreePassManager::GetRemainingActiveTime() const {
    if (!_data) return {};
    return _data->LastActivateDateTime + TimeSpan::FromSeconds(_config->OfferDurationSeconds) -
           _timeManager->CurrentDateTime();
}

TimeSpan FreePassManager::GetRemainingCooldownTime() const {
    if (!_data) return {};
    return _data->LastDeactivateDateTime + TimeSpan::FromSeconds(_config->OfferCooldownSeconds) -
           _timeManager->CurrentDateTime();
}

// The conditions are checked afresh on each call, so one index can give the replacement now and
// the configured step once a merge cell is free. A replacement swaps the whole step, IsFree
// included. A step with no reward fails both casts and comes back as configured.
FreePassRewardData FreePassManager::GetRewardData(int index) const {
    if (!_config || index < 0 || index >= int(_config->Rewards.size())) return {};
    const FreePassRewardData& data = _config->Rewards[index];
    if (dynamic_cast<const RandomCarFromPoolReward*>(data.Reward.get()) && _garageManager->IsAllCashCarUnlocked())
        return _config->RewardIfUnlockedAllCashCars;
    // Locked cells do not count: a field whose only empty cells are locked has no room for the items.
    if (dynamic_cast<const Game::RandomMergeItemReward*>(data.Reward.get()) && _mergeManager->IsFullField(false))
        return _config->RewardIfMergeGridFull;
    return data;
}

int FreePassManager::CurrentCity() const {
    return LocationProgressUtility::DetermineCityForLevel(_levelProgressManager->CurrentLevel());
}

void FreePassManager::SetDirty() {
    _progressManager->SetDirty(std::string(SaveKey));
}
