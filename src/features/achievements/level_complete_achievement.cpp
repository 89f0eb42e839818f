/*
 * Two achievements that follow the number of the level to play next. On activation each unlocks at
 * once if its saved data is already completed, then tests the progress made so far, and subscribes
 * to level changes if that is not enough. The first compares the number with a threshold; the
 * second looks for the step out of a target city, using the city index from
 * LocationProgressUtility.
 */
#include "features/achievements/level_complete_achievement.h"

#include "common/events/observable_extensions.h"
#include "engine/inject/injector.h"
#include "features/achievements/location_progress_utility.h"
#include "gameplay/level/game_loader.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/level_progress_manager.h"

namespace {

// With no loader alive the level counts as an ordinary one.
bool InTurnLeftLevel() {
    Ref<GameLoader> loader = GameLoader::Instance();
    return loader && loader->IsTurnLeft();
}

}  // namespace

const Type* LevelCompleteAchievementConfig::AchievementType() const {
    return &TypeOf<LevelCompleteAchievement>();
}

void LevelCompleteAchievement::Inject(Injector& inject) {
    Achievement::Inject(inject);
    inject(_levelProgress);
}

// The level to play next is one past the highest completed level.
void LevelCompleteAchievement::Activate() {
    if (Data()->IsCompleted) return ImmediatelyUnlock();
    // With MinCompletedLevel 10, a player whose next level is 11 has finished level 10 and
    // completes here, without a subscription.
    if (_levelProgress->CurrentLevel() - 1 >= Config()->MinCompletedLevel) return CompleteAchievement();
    // The listener captures this, so Disposable() has to end the subscription before the
    // achievement goes away.
    _subscription = Velmora::DisposableActions::AddListener(_levelProgress->OnCurrentLevelChanged(), [this](int level) {
        if (InTurnLeftLevel()) return;
        if (level - 1 >= Config()->MinCompletedLevel) CompleteAchievement();
    });
}

void LevelCompleteAchievement::Disposable() {
    // The member is emptied before the disposal, so a second call finds null and does nothing.
    if (auto subscription = std::exchange(_subscription, nullptr)) subscription->Dispose();
}

const Type* LocationLevelCompleteAchievementConfig::AchievementType() const {
    return &TypeOf<LocationLevelCompleteAchievement>();
}

void LocationLevelCompleteAchievement::Inject(Injector& inject) {
    Achievement::Inject(inject);
    inject(_levelProgress);
}

bool LocationLevelCompleteAchievement::IsTarget(int level) const {
    return LocationProgressUtility::DetermineCityForLevel(level) == int(Config()->TargetLocation);
}

void LocationLevelCompleteAchievement::Activate() {
    if (Data()->IsCompleted) return ImmediatelyUnlock();
    const int current = _levelProgress->CurrentLevel();
    bool finishedThere = false;
    // Looks for a finished level in the target city; level 1 as the current level means nothing is
    // finished and the loop is skipped.
    for (int level = 1; level < current && !finishedThere; level++) finishedThere = IsTarget(level);
    // For target index 1, current level 13 completes, since 6 to 12 are done and 13 lies in city
    // 2. At level 9 the city is still being played, so the listener waits for the step out.
    if (finishedThere && !IsTarget(current)) return CompleteAchievement();
    _subscription = Velmora::DisposableActions::AddListener(_levelProgress->OnCurrentLevelChanged(), [this](int level) {
        if (InTurnLeftLevel() || !LevelManager::Instance()) return;
        if (IsTarget(level - 1) && !IsTarget(level)) CompleteAchievement();
    });
}

void LocationLevelCompleteAchievement::Disposable() {
    if (auto subscription = std::exchange(_subscription, nullptr)) subscription->Dispose();
}
