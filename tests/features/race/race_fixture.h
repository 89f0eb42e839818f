/*
 * Sets up a race manager that tests can run, restart and question without a real device, clock or
 * analytics. The constructor installs in-memory preferences and binds the doubles; Start then
 * configures the manager and links it, and must come before a test uses the manager or its
 * opponents. Levels, skins, events, clock and save belong to the fixture, so they carry over when
 * Start is called again.
 */
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/device/device.h"
#include "features/race/race.h"
#include "features/race/race_manager.h"
#include "features/race/race_player.h"
#include "features/race/register_race_types.h"
#include "gameplay/level/level_progress_manager.h"
#include "support/engine_test.h"
#include "support/hand_clock.h"
#include "support/hand_levels.h"
#include "support/memory_preferences.h"
#include "support/memory_progress_manager.h"
#include "support/quiet_analytics.h"
#include "support/quiet_skins.h"

namespace RaceTest {

/// Owns what it is told to, and remembers the last selection.
class Skins final : public QuietSkins {
public:
    bool IsUnlocked(const std::string& group, int id) const override {
        // Ownership is kept as "group:id", for example "RaceModeChar:2", so equal ids in different
        // groups stay apart.
        return owned.contains(group + ":" + std::to_string(id));
    }
    void Unlock(const std::string& group, int id) override { owned.insert(group + ":" + std::to_string(id)); }
    // Selecting does not ask for ownership, so a test can tell a selection from an unlock.
    void SetSelected(const std::string& group, int id) override { selected = {group, id}; }
    std::pair<std::string, int> GetSelected() const override { return selected; }

    std::set<std::string> owned;
    std::pair<std::string, int> selected{"CashChar", 0};
};

/// Notes the race's own events as "name:arguments".
class Events final : public QuietAnalytics {
public:
    void EventAction(const std::string& name, int number, const std::string& action, int place, int minutes) override {
        // Gives name, number, action, place and minutes in that order, such as
        // "race:0:start:1:1440".
        seen.push_back(name + ":" + std::to_string(number) + ":" + action + ":" + std::to_string(place) + ":" +
                       std::to_string(minutes));
    }
    void PopUp(const std::string& id, const std::string& reason, const std::string& result) override {
        seen.push_back("pop_up:" + id + ":" + reason + ":" + result);
    }
    void OpenWindow(const std::string& id) override { seen.push_back("open_window:" + id); }
    void SkinChange(const std::string& skin) override { seen.push_back("skin_change:" + skin); }

    std::vector<std::string> seen;
};

/// A race manager on a save in memory, a hand-moved clock and the level the test sets; a day long, 35 levels, three
/// race cars and a cash prize.
class RaceFixture : public EngineTest {
protected:
    RaceFixture() {
        RaceEvent::RegisterTypes();
        auto preferences = std::make_unique<MemoryPreferences>();
        // The raw pointer is taken before ownership moves to Device, so tests can still write
        // preferences. It is borrowed, and must not be used after the destructor's Uninstall.
        prefs = preferences.get();
        Device::Install(std::move(preferences));
        Engine::Services().BindExisting(levels);
        Engine::Services().BindExisting(skins);
        Engine::Services().BindExisting(clock);
        Engine::Services().BindExisting(events);
        Engine::Services().BindInstance(save);
    }
    ~RaceFixture() override { Device::Uninstall(); }

    /// The manager of a fresh run of the application on the same save.
    RaceManager& Start(bool withCashPrize = true) {
        if (manager) {
            manager->Owner().Destroy();
            Step();
            save->Restart();
        }
        manager = RaceManager::Instance();
        // Hours, prizes and opponent names are all filled in before the first step and the canvas
        // link, which work on this configuration.
        manager->raceHours = 24;
        VariantPrize prizes;
        for (int id = 0; id < 3; id++) {
            auto car = std::make_shared<Prize>();
            car->prizeId = id;
            prizes.racePrizeTarget.push_back(car);
        }
        if (withCashPrize) {
            prizes.racePrizeCoin = std::make_shared<Prize>();
            prizes.racePrizeCoin->prizeType = PrizeType::Coin;
        }
        manager->variantPrizes = {prizes};
        for (const char* name : Race::OpponentNames) manager->lstFakeRacePlayerDetails.push_back({name, 0});
        Step();
        manager->AfterLinkWithCanvas(nullptr);
        return *manager;
    }

    // Slot 0 holds the real player, so opponent 0 sits in slot 1. Without a race the player list
    // is empty and at() throws.
    FakeRacePlayer& Opponent(int index) {
        return static_cast<FakeRacePlayer&>(*manager->race->racePlayers.at(index + 1));
    }

    /// Each opponent spends `minutes` on every level.
    void EvenPatterns(float minutes) {
        for (int i = 0; i < 4; i++) Opponent(i).playerProgressPattern.assign(35, minutes);
    }

    HandLevels levels;
    Skins skins;
    HandClock clock;
    Events events;
    MemoryPreferences* prefs = nullptr;
    std::shared_ptr<MemoryProgressManager> save = std::make_shared<MemoryProgressManager>();
    Ref<RaceManager> manager;
};

}  // namespace RaceTest
