/*
 * The answers are fixed: unlocking or selecting a car leaves them as they were and raises no
 * event.
 */
#pragma once

#include <string>
#include <utility>

#include "collection/skins/character_skins_manager.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

/// A car collection where nothing is owned and nothing changes, driving the starter cab. Fakes that need more
/// override just that.
class QuietSkins : public Object, public ICharacterSkinsManager {
public:
    Event<const std::string&, int>& OnUnlocked() override { return unlocked; }
    bool IsUnlocked(const std::string&, int) const override { return false; }
    void Unlock(const std::string&, int) override {}
    // Must name the same car that IsStarterCar accepts, or the selected car would stop counting as
    // the starter.
    std::pair<std::string, int> GetSelected() const override { return {"CashChar", 0}; }
    void SetSelected(const std::string&, int) override {}
    float GetUnlockCarProgress() const override { return 0; }
    void SetUnlockCarProgress(float) override {}
    // Zero although IsUnlocked denies every car, so code that goes by the count finds nothing left
    // to unlock.
    int GetLockedCount(const std::string&, int) const override { return 0; }
    int GetRandomLockedId(const std::string&, int) const override { return 0; }
    bool AreAllCarsUnlocked() const override { return false; }
    bool HasAnyNonStarterCarUnlocked() const override { return false; }
    bool IsStarterCar(const std::string& group, int id) const override { return group == "CashChar" && id == 0; }
    void UnlockAllCars() override {}

    // Public so that a test can raise it itself, since Unlock does not.
    Event<const std::string&, int> unlocked;
};
