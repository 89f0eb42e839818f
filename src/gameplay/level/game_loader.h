#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "gameplay/level/location.h"

class ILevelProgressManager;
namespace Scripts::Scenes {
class ISceneManager;
}
namespace Velmora::Configs {
class IConfigProvider;
}

/// Launches the game scene and knows the city of the current level. One object carries it for the whole run, kept
/// across scene loads, and everybody reaches it through `Instance`.
class GameLoader final : public Component {
public:
    /// Null until the object exists, and once it is gone.
    static Ref<GameLoader> Instance() { return _instance; }

    /// The city of the current level; logs the level and the city.
    static Location DetermineCity();
    /// Five levels of New York, seven of Egypt, then ten levels a city through all eleven, round and round.
    static Location CityOf(int level);

    /// Starts loading the game scene set; held back at nine tenths until `ActivateGameScene` unless allowed.
    void LaunchGame(bool allowSceneActivation);
    /// Ends once the game scene set has entered.
    Task<> ActivateGameScene();

    /// True while the turn-left bonus level is played.
    bool IsTurnLeft() const { return _isTurnLeft; }
    void SetIsTurnLeft(bool isTurnLeft) { _isTurnLeft = isTurnLeft; }

    void Inject(Injector& inject) override;
    void OnCreate() override;
    void OnDestroy() override;

    /// The id of the game scene's scene set in the config collection.
    std::string GameScene;

private:
    static inline Ref<GameLoader> _instance;

    Scripts::Scenes::ISceneManager* _sceneManager = nullptr;
    ILevelProgressManager* _levelProgressManager = nullptr;
    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    bool _isTurnLeft = false;
};
