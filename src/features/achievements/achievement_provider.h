#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Achievements {

/// A platform achievement as its provider describes it.
struct AchievementDescriptionData {
    std::string Id;
    std::string PlatformId;
    std::string Title;
    std::string UnachievedDescription;
    std::string AchievedDescription;
    std::int64_t MaximumPoints = 0;
    int NumberOfStepsRequiredToUnlockAchievement = 0;
    bool IsHidden = false;
    bool IsReplayable = false;
};

/// Carries unlocks and progress to one platform's achievement service.
class IAchievementProvider {
public:
    using UnlockCallback = std::function<void(bool success)>;
    using ProgressCallback = std::function<void(bool success, double percent)>;

    virtual ~IAchievementProvider() = default;

    /// At start-up, before any handler reports.
    virtual void Initialize(int maxAuthenticationAttempts, float authenticationAttemptTimeout) = 0;
    /// The callback may be empty.
    virtual void UnlockAchievement(const std::string& achievementId, UnlockCallback callback) = 0;
    virtual void UpdateAchievementProgress(const std::string& achievementId, int currentProgress, int maxProgress,
                                           ProgressCallback callback) = 0;
    virtual std::vector<AchievementDescriptionData> LoadAchievementDescriptions() = 0;
    virtual std::optional<AchievementDescriptionData> GetAchievementDescription(const std::string& achievementId) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual bool IsAchievementSent(const std::string& achievementId) = 0;
};

}  // namespace Velmora::Achievements
