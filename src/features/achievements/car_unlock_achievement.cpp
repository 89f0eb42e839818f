/*
 * Completes car achievements from the state of the skin collection. Activate first settles what
 * the save or the collection already shows, and listens for unlocks only if neither does; EarnedBy
 * then judges each unlock. Disposable ends the listening.
 */
#include "features/achievements/car_unlock_achievement.h"

#include <utility>

#include "collection/skins/character_skins_manager.h"
#include "engine/inject/injector.h"

template <class TConfig>
void CarCollectionAchievement<TConfig>::Inject(Injector& inject) {
    Velmora::Achievements::Achievement<TConfig>::Inject(inject);
    inject(_skins);
}

template <class TConfig>
void CarCollectionAchievement<TConfig>::Activate() {
    if (this->Data()->IsCompleted) return this->ImmediatelyUnlock();
    if (Earned()) return this->CompleteAchievement();
    _ticket = _skins->OnUnlocked().Add([this](const std::string& group, int id) {
        if (EarnedBy(group, id)) this->CompleteAchievement();
    });
}

template <class TConfig>
void CarCollectionAchievement<TConfig>::Disposable() {
    // Zeroing the ticket as it is used lets a second call do nothing; 0 means nothing is
    // subscribed.
    if (_ticket) _skins->OnUnlocked().Remove(std::exchange(_ticket, 0));
}

// The member bodies live in this source file, so a further config type needs its own instantiation
// here to link.
template class CarCollectionAchievement<CarUnlockAchievementConfig>;
template class CarCollectionAchievement<AllCarsUnlockedAchievementConfig>;

const Type* CarUnlockAchievementConfig::AchievementType() const {
    return &TypeOf<CarUnlockAchievement>();
}

bool CarUnlockAchievement::Earned() const {
    return _skins->HasAnyNonStarterCarUnlocked();
}

bool CarUnlockAchievement::EarnedBy(const std::string& group, int id) const {
    return !_skins->IsStarterCar(group, id);
}

const Type* AllCarsUnlockedAchievementConfig::AchievementType() const {
    return &TypeOf<AllCarsUnlockedAchievement>();
}

bool AllCarsUnlockedAchievement::Earned() const {
    return _skins->AreAllCarsUnlocked();
}
