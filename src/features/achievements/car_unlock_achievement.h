#pragma once

#include <string>

#include "features/achievements/achievement.h"

class ICharacterSkinsManager;

/// Earned by owning any car but the starter cab.
class CarUnlockAchievementConfig final : public Velmora::Achievements::AchievementConfig {
public:
    const Type* AchievementType() const override;

    BOOST_DESCRIBE_CLASS(CarUnlockAchievementConfig, (Velmora::Achievements::AchievementConfig), (), (), ())
};

/// Watches the unlocks for the first car that is not the starter cab.
class CarUnlockAchievement final : public Velmora::Achievements::Achievement<CarUnlockAchievementConfig> {
public:
    void Inject(Injector& inject) override;
    void Activate() override;
    void Disposable() override;

private:
    ICharacterSkinsManager* _skins = nullptr;
    int _ticket = 0;
};

/// Earned by owning every car of the cash, chest, percentage and race groups.
class AllCarsUnlockedAchievementConfig final : public Velmora::Achievements::AchievementConfig {
public:
    const Type* AchievementType() const override;

    BOOST_DESCRIBE_CLASS(AllCarsUnlockedAchievementConfig, (Velmora::Achievements::AchievementConfig), (), (), ())
};

/// Looks again after every unlock.
class AllCarsUnlockedAchievement final : public Velmora::Achievements::Achievement<AllCarsUnlockedAchievementConfig> {
public:
    void Inject(Injector& inject) override;
    void Activate() override;
    void Disposable() override;

private:
    ICharacterSkinsManager* _skins = nullptr;
    int _ticket = 0;
};
