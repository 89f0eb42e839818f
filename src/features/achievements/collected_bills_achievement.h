#pragma once

#include "features/achievements/achievement.h"

class IBillsCollectedManager;

/// Earned by collecting `Threshold` bills over the whole game. A chain of them counts the same total, each one from
/// the moment the one before it is completed.
class CollectedBillsAchievementConfig final : public Velmora::Achievements::AchievementConfig {
public:
    const Type* AchievementType() const override;

    int Threshold = 10;
    /// Null for the first of a chain.
    CollectedBillsAchievementConfig* PreviousAchievement = nullptr;

    BOOST_DESCRIBE_CLASS(CollectedBillsAchievementConfig, (Velmora::Achievements::AchievementConfig),
                         (Threshold, PreviousAchievement), (), ())
};

/// Follows the lifetime bill total; an incremental one reports its share of the threshold as it grows.
class CollectedBillsAchievement final : public Velmora::Achievements::Achievement<CollectedBillsAchievementConfig> {
public:
    void Inject(Injector& inject) override;
    void Activate() override;
    void Disposable() override;

private:
    bool PrerequisiteMet() const;
    void Synchronize(int total);

    IBillsCollectedManager* _bills = nullptr;
    int _ticket = 0;
};
