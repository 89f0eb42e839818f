#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collection/skins/character_skins_manager.h"
#include "collection/skins/register_skin_types.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "features/achievements/achievement_manager_config.h"
#include "features/achievements/bills_collected_manager.h"
#include "features/cheats/cheat_manager.h"
#include "features/cheats/debug_panel.h"
#include "features/cheats/register_cheat_types.h"
#include "gameplay/level/level_progress_manager.h"
#include "gameplay/level/register_level_types.h"
#include "persistence/economy/currency_config.h"
#include "services/configs/config_provider.h"
#include "support/engine_test.h"
#include "support/memory_preferences.h"
#include "support/memory_progress_manager.h"
#include "support/memory_wallets.h"

/// The configs a cheat tab lists: the currencies and the achievement list.
class CheatConfigs final : public Object, public Velmora::Configs::IConfigProvider {
public:
    // A lookup by name gives null, from `Get` as well as from `TryGet`; configs come only from the
    // calls that take a type and from the full list.
    Velmora::Configs::Config* Get(std::string_view) override { return nullptr; }
    Velmora::Configs::Config* TryGet(std::string_view) override { return nullptr; }
    Velmora::Configs::Config* TryGetSingleton(const Type& type) override {
        // Types are compared by address, which works because `TypeOf` gives one object per type. A
        // type other than the achievement config gives null.
        return &type == &TypeOf<Velmora::Achievements::AchievementManagerConfig>() ? &achievements : nullptr;
    }
    std::vector<Velmora::Configs::Config*> GetAll(const Type& type) override {
        std::vector<Velmora::Configs::Config*> all;
        if (&type == &TypeOf<Velmora::Currency::CurrencyConfig>())
            for (auto& currency : currencies) all.push_back(currency.get());
        return all;
    }
    // Lists the currencies only; the achievement config is reached through `TryGetSingleton`.
    std::vector<Velmora::Configs::Config*> GetAll() override {
        return GetAll(TypeOf<Velmora::Currency::CurrencyConfig>());
    }

    // Each config sits behind its own pointer, so the returned reference stays valid when later
    // additions make the vector grow. The provider keeps ownership.
    Velmora::Currency::CurrencyConfig& AddCurrency(const std::string& name) {
        auto currency = std::make_unique<Velmora::Currency::CurrencyConfig>();
        currency->AssetName = name;
        currency->WalletId = "meta";
        return *currencies.emplace_back(std::move(currency));
    }

    std::vector<std::unique_ptr<Velmora::Currency::CurrencyConfig>> currencies;
    Velmora::Achievements::AchievementManagerConfig achievements;
};

/// Notes every bill added, with its level.
class NotingBills final : public Object, public IBillsCollectedManager {
public:
    int LifetimeTotal() const override { return 0; }
    int GetCollectedCountForLevel(int) const override { return 0; }
    Event<int>& OnTotalChanged() override { return _changed; }
    // `Add(5, 12)` is noted as "5 on 12". The totals stay at 0 and no change event is raised.
    void Add(int count, int levelNumber) override { added.push_back(fmt::format("{} on {}", count, levelNumber)); }

    std::vector<std::string> added;

private:
    Event<int> _changed;
};

/// The cheat tabs on the game's own skins and level services over an in-memory save; the test binds the rest, then
/// `Start` puts the tabs into the panel as the start-up list does.
class CheatTest : public EngineTest {
protected:
    CheatTest() {
        Cheats::RegisterTypes();
        Skins::RegisterTypes();
        GameplayLevel::RegisterTypes();
        Device::Install(std::make_unique<MemoryPreferences>());
        Container& services = Engine::Services();
        // The deleters do nothing because these objects are fields of the fixture, which destroys
        // them itself. A deleting pointer would free them twice.
        services.BindInstance(std::shared_ptr<MemoryProgressManager>(&saves, [](auto*) {}));
        services.BindInstance(std::shared_ptr<CheatConfigs>(&configs, [](auto*) {}));
        services.BindInstance(std::shared_ptr<MemoryWallets>(&wallets, [](auto*) {}));
        services.Bind<CharacterSkinsManager>();
        services.Bind<LevelProgressManager>();
        services.Bind<Quorrel::Cheats::DebugPanel>();
    }
    // The null pointer is typed, so it is the preferences installed by the constructor that are
    // replaced.
    ~CheatTest() override { Device::Install(std::unique_ptr<IPreferences>()); }

    // Binds before the engine starts, then awaits skins and levels before the cheat manager, so
    // both services are loaded when the manager initializes. Returns the tab resolved from the
    // container.
    template <class Tab>
    Tab& Start() {
        Container& services = Engine::Services();
        services.Bind<Tab>();
        services.Bind<Quorrel::Cheats::CheatManager>();
        engine.Start();
        Await(services.Resolve<CharacterSkinsManager>().Initialize());
        Await(services.Resolve<LevelProgressManager>().Initialize());
        Await(services.Resolve<Quorrel::Cheats::CheatManager>().Initialize());
        return services.Resolve<Tab>();
    }

    Quorrel::Cheats::DebugPanel& Panel() { return Engine::Services().Resolve<Quorrel::Cheats::DebugPanel>(); }
    void Press(const std::string& category, const std::string& name) { Panel().Press(category, name); }
    // Keeps the order in which the panel gives its options, so a test can check sorting as well as
    // presence.
    std::vector<std::string> NamesIn(const std::string& category) {
        std::vector<std::string> names;
        for (const auto& option : Panel().OptionsOf(category)) names.push_back(option->name);
        return names;
    }

    MemoryProgressManager saves;
    CheatConfigs configs;
    MemoryWallets wallets;
};
