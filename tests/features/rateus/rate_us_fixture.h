/*
 * Shared base for the rate-us tests: it supplies the config, analytics, back key, saves and clock
 * that the service works with, and builds the service from them in a container. The doubles are
 * held by shared pointers in the fixture, so they outlast a rebuilt container and a test can look
 * into them at any time. A test sets up its config and saves first, then calls Start, which loads
 * the service before handing it out.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../../monetization/ad_test_doubles.h"
#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "features/rateus/rate_us_config.h"
#include "features/rateus/rate_us_manager.h"
#include "features/rateus/register_rate_us_types.h"
#include "flow/ui/back_button_manager.h"
#include "gameplay/people/game_data.h"
#include "services/configs/config_provider.h"
#include "support/engine_test.h"
#include "support/quiet_analytics.h"
#include "support/test_device.h"

namespace RateUsTest {

/// Hands out the test's rate-us config, or none at all.
class OneConfig final : public Object, public Velmora::Configs::IConfigProvider {
public:
    Velmora::Configs::Config* Get(std::string_view) override { return nullptr; }
    Velmora::Configs::Config* TryGet(std::string_view) override { return nullptr; }
    // Types are compared by address. A request for another type, or one made while no config is
    // set, yields null, and the service then falls back on its defaults.
    Velmora::Configs::Config* TryGetSingleton(const Type& type) override {
        return config && &type == &TypeOf<RateUsConfig>() ? config.get() : nullptr;
    }
    std::vector<Velmora::Configs::Config*> GetAll(const Type&) override { return {}; }
    std::vector<Velmora::Configs::Config*> GetAll() override { return {}; }

    std::shared_ptr<RateUsConfig> config;
};

/// Notes the rate-us pop-up's events and every rating sent, in order.
class RatingAnalytics final : public QuietAnalytics, public Analytics::IRateUsAnalytics {
public:
    // Pop-up events and ratings go into the same list, so a test can check the order between the
    // two kinds, as in "rate_us/tap/show" followed by "rate_us 4".
    void PopUp(const std::string& id, const std::string& reason, const std::string& result) override {
        events.push_back(id + "/" + reason + "/" + result);
    }
    void RateUsEvent(int rateValue) override { events.push_back("rate_us " + std::to_string(rateValue)); }

    std::vector<std::string> events;
};

/// The back key as the game has it: only the newest listener hears it.
class BackKey final : public Object, public Game::BackButton::IBackButtonManager {
public:
    void AddListener(std::shared_ptr<Velmora::DisposableActions::IObserver<>> observer) override {
        listeners.push_back(observer);
    }
    void RemoveListener(Velmora::DisposableActions::IObserver<>& observer) override {
        // Matches by identity, and removing a listener that is not in the list changes nothing.
        std::erase_if(listeners, [&](const auto& each) { return each.get() == &observer; });
    }
    void Invoke() override {
        if (!listeners.empty()) listeners.back()->OnNotify();
    }

    std::vector<std::shared_ptr<Velmora::DisposableActions::IObserver<>>> listeners;
};

/// The rate-us service on a device of its own, with a clock that moves only when told to.
class RateUsFixture : public EngineTest {
protected:
    void SetUp() override {
        auto owned = std::make_unique<ManualClock>(DateTime(2026, 3, 1, 9, 0, 0, DateTimeKind::Utc));
        // The plain pointer is taken before ownership moves to Clock. It is good until TearDown
        // installs a null clock.
        clock = owned.get();
        Clock::Install(std::move(owned));
        ::RateUs::RegisterTypes();
    }
    void TearDown() override {
        Clock::Install(nullptr);
        EngineTest::TearDown();
    }

    /// A fresh service over the saves, as at a start of the game.
    RateUsManager& Start() {
        // The container is ended and built again in the same place, which drops the old bindings
        // while `container` keeps its address. A manager from an earlier Start must not be used
        // after this.
        container.~Container();
        new (&container) Container();
        container.BindInstance(saves);
        container.BindInstance(configs);
        container.BindInstance(analytics);
        container.BindInstance(backKey);
        container.Bind<RateUsManager>();
        RateUsManager& manager = container.Resolve<RateUsManager>();
        // The saved state has to be loaded before the manager is used, so initialization is
        // awaited here.
        Await(manager.Initialize());
        return manager;
    }
    RateUsConfig& Config() {
        // The first call creates the config, so a test of the defaults must call Start before it
        // touches Config.
        if (!configs->config) configs->config = std::make_shared<RateUsConfig>();
        return *configs->config;
    }
    GameData& Data() { return *GameData::Instance(); }

    TestDevice device;
    ManualClock* clock = nullptr;
    std::shared_ptr<BoundSaves> saves = std::make_shared<BoundSaves>();
    std::shared_ptr<OneConfig> configs = std::make_shared<OneConfig>();
    std::shared_ptr<RatingAnalytics> analytics = std::make_shared<RatingAnalytics>();
    std::shared_ptr<BackKey> backKey = std::make_shared<BackKey>();
    // Declared last and therefore destroyed first, while the objects bound into it still exist.
    Container container;
};

}  // namespace RateUsTest
