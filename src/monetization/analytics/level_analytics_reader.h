#pragma once

#include "engine/core/object.h"
#include "monetization/analytics/level_analytics_source.h"

class IKeysManager;
class ILevelProgressManager;

namespace Analytics {

/// Answers the game analytics from the level being played: the saved level number and check point, the game loader's
/// mode, the level builder's city, the keys service's count and the result screen's cash.
class LevelAnalyticsReader final : public Object, public ILevelAnalyticsSource {
public:
    void Inject(Injector& inject) override;

    int CurrentLevel() const override;
    int GetCheckpoint(int levelNumber, bool isTurnLeft) const override;
    bool IsTurnLeft() const override;
    int Location() const override;
    std::string TurnLeftProgress() const override;
    void SnapshotKeysAtLevelStart() override;
    int KeysCollectedOnLevel() const override;
    int CashEarnedInLevel() const override;

private:
    ILevelProgressManager* _levelProgress = nullptr;
    IKeysManager* _keys = nullptr;
};

}  // namespace Analytics
