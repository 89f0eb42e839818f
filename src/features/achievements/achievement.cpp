/*
 * Keeps an achievement's saved state in step with the achievement manager. Injection must precede
 * the `Initialize` that fetches saved data, and either `Initialize` must precede completion or
 * progress.
 */
#include "features/achievements/achievement.h"

#include "engine/inject/injector.h"
#include "features/achievements/achievement_manager.h"

namespace Velmora::Achievements {

void Achievement<>::Inject(Injector& inject) {
    Object::Inject(inject);
    inject(_progressManager, _achievementManager);
}

void Achievement<>::Initialize(AchievementConfig& config) {
    _config = &config;
    _data = _progressManager->GetOrCreateValue<AchievementPersistentData>(SaveKey());
}

void Achievement<>::Initialize(AchievementConfig& config, std::shared_ptr<AchievementPersistentData> data) {
    _config = &config;
    _data = std::move(data);
}

void Achievement<>::CompleteAchievement() {
    CompleteAchievement(nullptr);
}

void Achievement<>::CompleteAchievement(std::function<void(bool)> callback) {
    // Once completed, a further call does nothing, and its callback is not called.
    if (_data->IsCompleted) return;
    Save(true, 100);
    _achievementManager->UnlockAchievement(Id(), std::move(callback));
}

void Achievement<>::UpdateAchievementProgress(int currentProgress, int maxProgress,
                                              std::function<void(bool, double)> callback) {
    // Converted to double first: 3 of 4 gives 75, where integer division would give 0. At 100 or
    // more the achievement is saved as completed.
    const double progress = double(currentProgress) / double(maxProgress) * 100.0;
    Save(progress >= 100, progress);
    _achievementManager->UpdateAchievementProgress(Id(), currentProgress, maxProgress, std::move(callback));
}

void Achievement<>::ImmediatelyUnlock() {
    // The handler may be gone by the time the platform answers only at the end of the run: it lives as long.
    _achievementManager->UnlockAchievement(Id(), [this](bool success) {
        // Unlike `CompleteAchievement`, this saves completion only after the unlock reports
        // success.
        if (success) Save(true, 100);
    });
}

void Achievement<>::Save(bool completed, double progress) {
    _data->IsCompleted = completed;
    _data->Progress = progress;
    _progressManager->SetDirty(SaveKey());
}

}  // namespace Velmora::Achievements
