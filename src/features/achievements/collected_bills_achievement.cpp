/*
 * Follows the lifetime bill total until it reaches the threshold. Activate resends a completed
 * unlock; otherwise it subscribes and then checks the current total once, which covers bills
 * collected earlier. Both paths lead to Synchronize, which completes the achievement or reports
 * partial progress.
 */
#include "features/achievements/collected_bills_achievement.h"

#include "engine/inject/injector.h"
#include "features/achievements/bills_collected_manager.h"

using Velmora::Achievements::AchievementPersistentData;

const Type* CollectedBillsAchievementConfig::AchievementType() const {
    return &TypeOf<CollectedBillsAchievement>();
}

void CollectedBillsAchievement::Inject(Injector& inject) {
    Achievement::Inject(inject);
    inject(_bills);
}

void CollectedBillsAchievement::Activate() {
    if (Data()->IsCompleted) return ImmediatelyUnlock();
    _ticket = _bills->OnTotalChanged().Add([this](int total) {
        if (PrerequisiteMet()) Synchronize(total);
    });
    if (PrerequisiteMet()) Synchronize(_bills->LifetimeTotal());
}

void CollectedBillsAchievement::Disposable() {
    if (_ticket) _bills->OnTotalChanged().Remove(std::exchange(_ticket, 0));
}

bool CollectedBillsAchievement::PrerequisiteMet() const {
    const CollectedBillsAchievementConfig* previous = Config()->PreviousAchievement;
    if (!previous) return true;
    // Reads the previous achievement's saved record, not its handler, so the answer does not
    // depend on that handler having been made.
    auto record =
        _progressManager->GetOrCreateValue<AchievementPersistentData>("Achievement/" + previous->AchievementId());
    return record && record->IsCompleted;
}

void CollectedBillsAchievement::Synchronize(int total) {
    // The subscription outlasts completion, so later totals have to stop here.
    if (Data()->IsCompleted || !PrerequisiteMet()) return;
    // With a threshold of 10, a total of 10 completes it, while 9 is reported as 9 of 10 if
    // incremental.
    if (total >= Config()->Threshold)
        CompleteAchievement();
    else if (Config()->IsIncremental)
        UpdateAchievementProgress(total, Config()->Threshold, nullptr);
}
