/*
 * Fills the gaps in the engine's container and then creates an object with a GameLoader on it. A
 * scene manager, a level progress manager and a config provider are bound where the container has
 * none, before the component is added. A test that wants its own must bind it before calling,
 * since the checks look at the container at that moment.
 */
#pragma once

#include <memory>

#include "engine/engine.h"
#include "engine/inject/container.h"
#include "engine/scene/scenes.h"
#include "flow/startup/scene_manager.h"
#include "gameplay/level/game_loader.h"
#include "gameplay/level/level_progress_manager.h"
#include "services/configs/config_provider.h"

/// The game loader in the scene, for tests of what asks it whether the turn-left bonus level is played: its services
/// are stand-ins that do nothing, bound in the engine's container unless the test bound its own.
inline GameLoader& AddGameLoader() {
    // Loading and activating return completed tasks, so code that awaits them goes straight on.
    // The action is a member because callers get a reference to it.
    struct SceneStub final : Object, Scripts::Scenes::ISceneManager {
        Velmora::DisposableActions::DisposableAction<const Scripts::Scenes::SceneConfig*>& SceneActivateAction()
            override {
            return activated;
        }
        Velmora::Factory::IObjectCreator* ObjectCreator() const override { return nullptr; }
        void SetObjectCreator(Velmora::Factory::IObjectCreator*) override {}
        void Load(const Scripts::Scenes::SceneConfig&, bool) override {}
        Task<> LoadingTask() override { return CompletedTask(); }
        Task<> Activate() override { return CompletedTask(); }
        Velmora::DisposableActions::DisposableAction<const Scripts::Scenes::SceneConfig*> activated;
    };
    // Lookups give null or an empty list, as if no config existed.
    struct NoConfigs final : Object, Velmora::Configs::IConfigProvider {
        Velmora::Configs::Config* Get(std::string_view) override { return nullptr; }
        Velmora::Configs::Config* TryGet(std::string_view) override { return nullptr; }
        Velmora::Configs::Config* TryGetSingleton(const Type&) override { return nullptr; }
        std::vector<Velmora::Configs::Config*> GetAll(const Type&) override { return {}; }
        std::vector<Velmora::Configs::Config*> GetAll() override { return {}; }
    };
    Container& services = Engine::Services();
    if (!services.HasBinding(TypeOf<Scripts::Scenes::ISceneManager>()))
        services.BindInstance(std::make_shared<SceneStub>());
    // Unlike the other two, this binds the game's own LevelProgressManager and not a local stub.
    if (!services.HasBinding(TypeOf<ILevelProgressManager>()))
        services.BindInstance(std::make_shared<LevelProgressManager>());
    if (!services.HasBinding(TypeOf<Velmora::Configs::IConfigProvider>()))
        services.BindInstance(std::make_shared<NoConfigs>());
    return ::Scenes::NewObject("GameLoader").Add<GameLoader>();
}
