#include "flow/startup/scene_manager.h"

#include "common/factory/object_creator.h"
#include "engine/async/wait.h"
#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "flow/startup/scene_config.h"

namespace Scripts::Scenes {

namespace {

/// Where the engine holds a load whose entry is held back.
constexpr float HeldBackProgress = 0.9f;

const std::string& NameOf(const SceneConfig& config) {
    return config.AssetName.empty() ? config.MainScene : config.AssetName;
}

}  // namespace

void SceneManager::Inject(Injector& inject) {
    inject.Optional(_objectCreator);
}

Task<> SceneManager::Initialize() {
    Log::Info("Initialize {}", GetType().ShortName());
    return CompletedTask();
}

void SceneManager::Load(const SceneConfig& sceneConfig, bool allowSceneActivation) {
    Log::Info("[SceneManager] Load {}", NameOf(sceneConfig));
    _currentScene = &sceneConfig;
    _asyncOperations.clear();
    // Nobody awaits the load: a scene that is not in the build ends it with its error in the log.
    (void)LoadInBackground(&sceneConfig, allowSceneActivation);
}

Task<> SceneManager::LoadInBackground(const SceneConfig* config, bool allowSceneActivation) {
    if (config->AdditionalScenes.empty()) {
        Load(config->MainScene, LoadMode::Replace, allowSceneActivation);
    } else {
        // The main scene enters as soon as it can; only the scenes beside it wait for `Activate`.
        Load(config->MainScene, LoadMode::Replace, true);
        Load(config->AdditionalScenes, LoadMode::Additive, allowSceneActivation);
    }
    co_await WaitForLoad();
    Log::Info("[SceneManager] Load complete {}", NameOf(*_currentScene));
    _sceneActivateAction.Invoke(_currentScene);
}

void SceneManager::Load(const std::string& name, LoadMode mode, bool allowSceneActivation) {
    std::shared_ptr<SceneLoad> operation = ::Scenes::Load(name, mode);
    _asyncOperations.push_back(operation);
    operation->allowActivation = allowSceneActivation;
}

void SceneManager::Load(const std::vector<std::string>& names, LoadMode mode, bool allowSceneActivation) {
    for (const std::string& name : names) Load(name, mode, allowSceneActivation);
}

bool SceneManager::AllLoaded() const {
    for (const auto& operation : _asyncOperations)
        if (operation->progress < HeldBackProgress) return false;
    return true;
}

bool SceneManager::AllDone() const {
    for (const auto& operation : _asyncOperations)
        if (!operation->IsDone()) return false;
    return true;
}

Task<> SceneManager::WaitForLoad() {
    // The list is read at each look, so a newer load's operations are the ones waited for.
    co_await WaitUntil([this] { return AllLoaded(); });
}

Task<> SceneManager::LoadingTask() {
    return WaitForLoad();
}

Task<> SceneManager::Activate() {
    if (!_currentScene) throw InvalidOperationException("There is no scene set to activate: nothing was loaded.");
    for (const auto& operation : _asyncOperations) operation->allowActivation = true;
    co_await WaitUntil([this] { return AllDone(); });
    Ref<Scene> active = ::Scenes::Find(_currentScene->ActiveScene);
    if (!active)
        throw KeyNotFoundException("The scene set " + NameOf(*_currentScene) + " has no loaded scene named '" +
                                   _currentScene->ActiveScene + "' to make active.");
    ::Scenes::SetActive(*active);
    _sceneActivateAction.Invoke(_currentScene);
}

}  // namespace Scripts::Scenes
