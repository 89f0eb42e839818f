#include "features/achievements/car_unlock_achievement.h"

#include "collection/skins/character_skins_manager.h"
#include "engine/inject/injector.h"

const Type* CarUnlockAchievementConfig::AchievementType() const {
    return &TypeOf<CarUnlockAchievement>();
}

void CarUnlockAchievement::Inject(Injector& inject) {
    Achievement::Inject(inject);
    inject(_skins);
}

void CarUnlockAchievement::Activate() {
    if (Data()->IsCompleted) return ImmediatelyUnlock();
    if (_skins->HasAnyNonStarterCarUnlocked()) return CompleteAchievement();
    _ticket = _skins->OnUnlocked().Add([this](const std::string& group, int id) {
        if (!_skins->IsStarterCar(group, id)) CompleteAchievement();
    });
}

void CarUnlockAchievement::Disposable() {
    if (_ticket) _skins->OnUnlocked().Remove(std::exchange(_ticket, 0));
}

const Type* AllCarsUnlockedAchievementConfig::AchievementType() const {
    return &TypeOf<AllCarsUnlockedAchievement>();
}

void AllCarsUnlockedAchievement::Inject(Injector& inject) {
    Achievement::Inject(inject);
    inject(_skins);
}

void AllCarsUnlockedAchievement::Activate() {
    if (Data()->IsCompleted) return ImmediatelyUnlock();
    if (_skins->AreAllCarsUnlocked()) return CompleteAchievement();
    _ticket = _skins->OnUnlocked().Add([this](const std::string&, int) {
        if (_skins->AreAllCarsUnlocked()) CompleteAchievement();
    });
}

void AllCarsUnlockedAchievement::Disposable() {
    if (_ticket) _skins->OnUnlocked().Remove(std::exchange(_ticket, 0));
}
