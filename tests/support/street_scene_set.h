#pragma once

#include <memory>

#include "engine/device/device.h"
#include "engine/inject/container.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "flow/startup/register_startup_types.h"
#include "flow/startup/scene_config.h"
#include "flow/startup/scene_manager.h"
#include "gameplay/level/register_level_types.h"
#include "services/assets/asset_manager.h"
#include "services/configs/config_collection.h"
#include "services/configs/config_provider.h"
#include "services/register_types.h"
#include "support/memory_preferences.h"

/// What loading the game scene needs, on a toy pair of scenes: "Start" with a splash and "Street" with a road, the
/// scene set "game-scene" that names the street, and the scene, asset and config services bound in `services`.
/// `Index` hands the configs to the provider once the engine has started.
struct StreetSceneSet {
    explicit StreetSceneSet(Container& services) : services(services) {
        Services::RegisterTypes();
        GameplayLevel::RegisterTypes();
        Startup::RegisterTypes();
        Device::Install(std::make_unique<MemoryPreferences>());
        Scenes::Register("Start", [](Scene& scene) { scene.Add("Splash"); });
        Scenes::Register("Street", [](Scene& scene) { scene.Add("Road"); });
        services.Bind<Scripts::Scenes::SceneManager>();
        services.Bind<AssetManager>();
        services.Bind<Velmora::Configs::ConfigProvider>();
    }
    ~StreetSceneSet() { Device::Install(std::unique_ptr<IPreferences>()); }

    void Index() {
        auto collection = std::make_shared<Velmora::Configs::ConfigCollection>();
        auto set = std::make_unique<Scripts::Scenes::SceneConfig>();
        set->Id = Velmora::Utility::UniqueIdentifier("game-scene");
        set->MainScene = set->ActiveScene = "Street";
        collection->Configs.push_back(std::move(set));
        services.Resolve<Velmora::Configs::ConfigProvider>().Index(collection);
    }

    Container& services;
};
