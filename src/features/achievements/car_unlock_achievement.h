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

/// Earned by owning every car of the cash, chest, percentage and race groups.
class AllCarsUnlockedAchievementConfig final : public Velmora::Achievements::AchievementConfig {
public:
    const Type* AchievementType() const override;

    BOOST_DESCRIBE_CLASS(AllCarsUnlockedAchievementConfig, (Velmora::Achievements::AchievementConfig), (), (), ())
};

/// An achievement of the car collection: it looks at the collection when it starts and again after every unlock.
template <class TConfig>
class CarCollectionAchievement : public Velmora::Achievements::Achievement<TConfig> {
public:
    void Inject(Injector& inject) override;
    void Activate() override;
    void Disposable() override;

protected:
    /// Whether the collection as it stands earns it.
    virtual bool Earned() const = 0;
    /// Whether the car just unlocked earns it.
    virtual bool EarnedBy(const std::string& /*group*/, int /*id*/) const { return Earned(); }

    ICharacterSkinsManager* _skins = nullptr;

private:
    int _ticket = 0;
};

extern template class CarCollectionAchievement<CarUnlockAchievementConfig>;
extern template class CarCollectionAchievement<AllCarsUnlockedAchievementConfig>;

/// Watches the unlocks for the first car that is not the starter cab.
class CarUnlockAchievement final : public CarCollectionAchievement<CarUnlockAchievementConfig> {
protected:
    bool Earned() const override;
    /// Any car but the starter cab, the VIP perks' cars too.
    bool EarnedBy(const std::string& group, int id) const override;
};

class AllCarsUnlockedAchievement final : public CarCollectionAchievement<AllCarsUnlockedAchievementConfig> {
protected:
    bool Earned() const override;
};
