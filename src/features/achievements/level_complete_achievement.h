#pragma once

#include <memory>

#include "features/achievements/achievement.h"
#include "gameplay/level/location.h"

class ILevelProgressManager;

class IDisposable;

/// Earned by finishing level `MinCompletedLevel` or a later one.
class LevelCompleteAchievementConfig final : public Velmora::Achievements::AchievementConfig {
public:
    const Type* AchievementType() const override;

    int MinCompletedLevel = 1;

    BOOST_DESCRIBE_CLASS(LevelCompleteAchievementConfig, (Velmora::Achievements::AchievementConfig),
                         (MinCompletedLevel), (), ())
};

/// Watches the level number; the turn-left bonus levels do not count.
class LevelCompleteAchievement final : public Velmora::Achievements::Achievement<LevelCompleteAchievementConfig> {
public:
    void Inject(Injector& inject) override;
    void Activate() override;
    void Disposable() override;

private:
    ILevelProgressManager* _levelProgress = nullptr;
    std::shared_ptr<IDisposable> _subscription;
};

/// Earned by finishing the last level of `TargetLocation`.
class LocationLevelCompleteAchievementConfig final : public Velmora::Achievements::AchievementConfig {
public:
    const Type* AchievementType() const override;

    Location TargetLocation = Location::NewYorkCity;

    BOOST_DESCRIBE_CLASS(LocationLevelCompleteAchievementConfig, (Velmora::Achievements::AchievementConfig),
                         (TargetLocation), (), ())
};

/// Watches the level number for the step out of the target city; the turn-left bonus levels do not count.
class LocationLevelCompleteAchievement final
    : public Velmora::Achievements::Achievement<LocationLevelCompleteAchievementConfig> {
public:
    void Inject(Injector& inject) override;
    void Activate() override;
    void Disposable() override;

private:
    bool IsTarget(int level) const;

    ILevelProgressManager* _levelProgress = nullptr;
    std::shared_ptr<IDisposable> _subscription;
};
