/*
 * Replaces the VIP manager, the car collection, the analytics and the ad-free mode with objects
 * whose state is open to the test. A test writes a field to choose what a getter answers, and
 * reads fields to see what the tested code stored or reported. Writing a field raises no event.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/events/disposable_action.h"
#include "engine/core/object.h"
#include "features/vip/vip_manager.h"
#include "monetization/ads/ad_free_mode_interfaces.h"
#include "support/quiet_analytics.h"
#include "support/quiet_skins.h"

/// VIP perks that are whatever the test says, raising the change event only when told.
class FakeVip final : public Object, public Velmora::Vip::IVipManager {
public:
    Velmora::DisposableActions::DisposableAction<bool>& VipChangeActiveAction() override { return changed; }
    bool IndicatorVIP() const override { return indicator; }
    void SetIndicatorVIP(bool value) override { indicator = value; }
    std::int64_t VipGiftLastTimeBinary() const override { return giftTime; }
    void SetVipGiftLastTimeBinary(std::int64_t value) override { giftTime = value; }
    bool IsVipActive() const override { return active; }

    // Listeners added through VipChangeActiveAction sit on this very object. Invoking it does not
    // touch active, so a test sets both.
    Velmora::DisposableActions::DisposableAction<bool> changed;
    bool indicator = false, active = true;
    std::int64_t giftTime = 0;
};

/// A collection that remembers what was unlocked and which car is selected.
class PickedSkins final : public QuietSkins {
public:
    // Calls are kept in order, repeats included, and the selected car stays as it is.
    void Unlock(const std::string& group, int id) override { unlockedCars.emplace_back(group, id); }
    std::pair<std::string, int> GetSelected() const override { return selected; }
    void SetSelected(const std::string& group, int id) override { selected = {group, id}; }

    std::vector<std::pair<std::string, int>> unlockedCars;
    std::pair<std::string, int> selected{"CashChar", 0};
};

/// Notes the unlocks and the cash the VIP screens report, as "name type cost".
class VipAnalytics final : public QuietAnalytics {
public:
    void SkinUnlock(const std::string& id, const std::string& type, int cost) override {
        // An unlock of vipchar_0 by vip_access at cost 0 is noted as "skin_unlock vipchar_0
        // vip_access 0".
        events.push_back("skin_unlock " + id + " " + type + " " + std::to_string(cost));
    }
    void SoftCurrency(const std::string& category, const std::string& item, int value) override {
        events.push_back("soft_currency " + category + " " + item + " " + std::to_string(value));
    }
    std::vector<std::string> events;
};

// An ad-free mode that the test turns on and off, with a memory of having been on.
class SwitchedAdFree final : public Object, public Velmora::Ads::IAdFreeMode {
public:
    bool IsActive() const override { return active; }
    Velmora::DisposableActions::DisposableAction<bool>& ActiveChangedAction() override { return changed; }
    bool WasEverActive() const override { return everActive; }
    bool ChangedThisRun() const override { return false; }
    void Switch(bool on) {
        // Both fields are settled before the event goes out, so a listener that asks back sees the
        // new state. After on and then off, active is false and everActive stays true.
        active = on;
        everActive = everActive || on;
        changed.Invoke(on);
    }

    Velmora::DisposableActions::DisposableAction<bool> changed;
    bool active = false, everActive = false;
};
