/*
 * Gives achievement tests a container of game services over an in-memory save, with providers that
 * write down what they are told. A test sets the fixture's fields and calls `Add` for its
 * achievements, then `Start()` restarts the save, binds the services and initializes them.
 * Afterwards `Platform()` gives the recorded calls and `Saved()` the stored records. The container
 * borrows objects that the fixture owns, so it has to be destroyed before them.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "collection/skins/character_skins_manager.h"
#include "collection/skins/register_skin_types.h"
#include "common/factory/object_creator.h"
#include "engine/core/object.h"
#include "engine/device/device.h"
#include "features/achievements/achievement_manager.h"
#include "features/achievements/achievement_manager_config.h"
#include "features/achievements/achievement_provider.h"
#include "features/achievements/bills_collected_manager.h"
#include "features/achievements/register_achievement_types.h"
#include "gameplay/level/level_progress_manager.h"
#include "gameplay/level/register_level_types.h"
#include "services/configs/config_provider.h"
#include "support/engine_test.h"
#include "support/memory_preferences.h"
#include "support/memory_progress_manager.h"

/// A platform that notes what it is told and confirms it at once, unless the test says otherwise.
class NotingProviderBase : public Object, public Velmora::Achievements::IAchievementProvider {
public:
    void Initialize(int maxAttempts, float timeout) override {
        // Tests compare these notes word for word, so a change in their format breaks the
        // expectations.
        calls.push_back(fmt::format("init {} {}", maxAttempts, timeout));
    }
    void UnlockAchievement(const std::string& id, UnlockCallback callback) override {
        calls.push_back("unlock " + id);
        // Entered before the callback runs, so a callback that asks `IsAchievementSent` gets the
        // new answer. A refused unlock is noted in `calls` but not here.
        if (confirms) sent.insert(id);
        if (callback) callback(confirms);
    }
    void UpdateAchievementProgress(const std::string& id, int current, int max, ProgressCallback callback) override {
        calls.push_back(fmt::format("progress {} {}/{}", id, current, max));
        // Starting with 100.0 keeps the division out of integers: 3 of 10 gives 30, where 3 / 10
        // alone would be 0. `max` must not be zero.
        if (callback) callback(confirms, 100.0 * current / max);
    }
    std::vector<Velmora::Achievements::AchievementDescriptionData> LoadAchievementDescriptions() override {
        return {{.Id = title, .PlatformId = title, .Title = title}};
    }
    std::optional<Velmora::Achievements::AchievementDescriptionData> GetAchievementDescription(
        const std::string& id) override {
        // Echoes the id it was asked for, known or not; the title says which provider answered.
        return Velmora::Achievements::AchievementDescriptionData{.Id = id, .Title = title};
    }
    void ShowAchievementsUI() override { calls.push_back("show"); }
    bool IsAchievementSent(const std::string& id) override { return sent.contains(id); }

    std::vector<std::string> calls;
    std::set<std::string> sent;
    bool confirms = true;
    std::string title = "noting";
};

// Two classes with the same behaviour, because the manager selects providers by their type.
class NotingProvider final : public NotingProviderBase {};
class OtherNotingProvider final : public NotingProviderBase {};

/// The achievements on the game's own skins, level and bills services, over an in-memory save that a restart keeps.
class AchievementTest : public EngineTest {
protected:
    AchievementTest() {
        Achievements::RegisterTypes();
        Skins::RegisterTypes();
        GameplayLevel::RegisterTypes();
        Device::Install(std::make_unique<MemoryPreferences>());
    }
    ~AchievementTest() override {
        // Has to come first. Members are destroyed in reverse order, so `_configs` would otherwise
        // go before the services that were set up from it. The preferences are global and are
        // removed once no service is left to use them.
        container.reset();
        Device::Install(std::unique_ptr<IPreferences>());
    }

    // Call this before `Start()`; the order of the calls is the order of the list. The returned
    // config can still be changed until then.
    template <class Config>
    Config& Add(const std::string& achievementId) {
        auto config = std::make_unique<Config>();
        config->achievementId = achievementId;
        // Taken before the move empties `config`. It stays valid when `_configs` grows, since the
        // vector moves the pointers and not the configs themselves.
        Config& added = *config;
        _configs.push_back(std::move(config));
        managerConfig.achievementConfigs.push_back(&added);
        return added;
    }

    /// A new run on the save: the services start in the game's order, the achievements last.
    void Start() {
        progress.Restart();
        container = std::make_unique<Container>();
        // The empty deleters keep the container from deleting two members of this fixture.
        container->BindInstance(std::shared_ptr<MemoryProgressManager>(&progress, [](auto*) {}));
        container->BindInstance(std::shared_ptr<ListProvider>(&configs, [](auto*) {}));
        container->Bind<Velmora::Factory::ObjectCreator>();
        container->Bind<CharacterSkinsManager>();
        container->Bind<LevelProgressManager>();
        container->Bind<BillsCollectedManager>();
        container->Bind<Velmora::Achievements::AchievementManager>();
        // Bound before the second provider; a test expects the descriptions in this order.
        container->Bind<NotingProvider>();
        if (twoProviders) container->Bind<OtherNotingProvider>();
        // Passed on before the services are initialized, so that an unlock sent during the start
        // already gets the chosen answer.
        Platform().confirms = confirms;
        Service<CharacterSkinsManager>().Initialize().Result();
        Service<LevelProgressManager>().Initialize().Result();
        Service<BillsCollectedManager>().Initialize().Result();
        Service<Velmora::Achievements::AchievementManager>().Initialize().Result();
    }

    template <class T>
    T& Service() {
        return container->Resolve<T>();
    }
    NotingProvider& Platform() { return Service<NotingProvider>(); }
    // The prefix has to match the handler's `SaveKey()`, such as "Achievement/second".
    std::string Saved(const std::string& id) const { return progress.Saved("Achievement/" + id); }

    /// The config provider the manager asks for its list.
    class ListProvider final : public Object, public Velmora::Configs::IConfigProvider {
    public:
        explicit ListProvider(Velmora::Achievements::AchievementManagerConfig& config) : _config(config) {}
        Velmora::Configs::Config* Get(std::string_view) override { return nullptr; }
        Velmora::Configs::Config* TryGet(std::string_view) override { return nullptr; }
        Velmora::Configs::Config* TryGetSingleton(const Type& type) override {
            // Compares addresses, which relies on `TypeOf` giving the same object for a type each
            // time. Other types get null.
            return &type == &TypeOf<Velmora::Achievements::AchievementManagerConfig>() ? &_config : nullptr;
        }
        std::vector<Velmora::Configs::Config*> GetAll(const Type&) override { return {}; }
        std::vector<Velmora::Configs::Config*> GetAll() override { return {}; }

    private:
        // A reference, so what a test changes in `managerConfig` after construction is still seen.
        Velmora::Achievements::AchievementManagerConfig& _config;
    };

    MemoryProgressManager progress;
    Velmora::Achievements::AchievementManagerConfig managerConfig;
    ListProvider configs{managerConfig};
    std::unique_ptr<Container> container;
    // Read in `Start()`; later changes here do not reach the running provider.
    bool confirms = true;
    bool twoProviders = false;

private:
    // Owns the configs, while `managerConfig` holds bare pointers to them.
    std::vector<std::unique_ptr<Velmora::Configs::Config>> _configs;
};
