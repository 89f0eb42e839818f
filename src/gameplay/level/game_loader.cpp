#include "gameplay/level/game_loader.h"

#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "flow/startup/scene_config.h"
#include "flow/startup/scene_manager.h"
#include "gameplay/level/city_of_level.h"
#include "gameplay/level/level_progress_manager.h"
#include "services/configs/config_provider.h"

Location GameLoader::CityOf(int level) {
    return CityOfLevel(level);
}

Location GameLoader::DetermineCity() {
    if (!_instance || !_instance->_levelProgressManager)
        throw InvalidOperationException("The game loader is not there to tell the current level.");
    const int level = _instance->_levelProgressManager->CurrentLevel();
    const Location location = CityOf(level);
    Log::Info("[GameLoader] currentLevel {}, location {}", level, NameOf(location));
    return location;
}

void GameLoader::Inject(Injector& inject) {
    inject(_sceneManager, _levelProgressManager, _configProvider);
}

void GameLoader::OnCreate() {
    _instance = this;
    if (!Owner().Parent()) Owner().KeepAcrossScenes();
    // Tweens need no setting up here: the engine's tween runner comes with the first tween, with its defaults. The
    // engine's input has one finger only, so there is no multi-touch to switch off either.
    if (_levelProgressManager->CurrentLevel() <= 0) _levelProgressManager->SetCurrentLevel(1);
}

void GameLoader::OnDestroy() {
    if (_instance.Get() == this) _instance = nullptr;
}

void GameLoader::LaunchGame(bool allowSceneActivation) {
    _isTurnLeft = false;
    auto* scene = _configProvider->Get<Scripts::Scenes::SceneConfig>(GameScene);
    if (!scene) throw InvalidOperationException("The game loader has no game scene set.");
    _sceneManager->Load(*scene, allowSceneActivation);
}

Task<> GameLoader::ActivateGameScene() {
    return _sceneManager->Activate();
}
