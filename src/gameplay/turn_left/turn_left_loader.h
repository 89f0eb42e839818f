#pragma once

#include <map>
#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class LevelData;
class TurnLeftConfig;
class TurnLeftLevelData;
class TurnLeftLevelsConfig;
namespace Game {
class ITurnLeftProgressManager;
class LoopedTurnLeftLevelsProgress;
}  // namespace Game
namespace Scripts::Scenes {
class ISceneManager;
}
namespace Velmora::Configs {
class IConfigProvider;
}

/// Decides which bonus crossing comes next and keeps the one chosen for the bonus scene. It sits on the game loader's
/// object, kept across scenes: each designed crossing follows its own level once, and past the designed levels a
/// crossing from the endless pool, drawn without repeats, comes every few won levels.
class TurnLeftLoader : public Component {
public:
    /// Null until the game loader's object exists.
    static Ref<TurnLeftLoader> Instance() { return _instance; }

    const TurnLeftLevelData* SelectedTurnLeftLevelData() const { return _selected.get(); }
    void SelectTurnLeftLevel(std::shared_ptr<const TurnLeftLevelData> data) { _selected = std::move(data); }
    void SetSelectedTurnLeftLevelData(std::shared_ptr<const TurnLeftLevelData> data) { _selected = std::move(data); }

    /// `levelProgress` is the normal level about to be played; true selects the crossing to play before it.
    bool CanLaunchTurnLeftLevel(int levelProgress);
    /// The designed crossing of the level before, unless it was won there already.
    bool CanLaunch(int levelProgress) const;
    /// After every won normal level.
    void IncreaseCompletedLevelsCount();
    /// After a won crossing: the count starts again and the next looped crossing is drawn.
    void ResetCompletedLevelsCount();
    void InitLoopedProgress();
    void SelectRandomLoopedLevel();

    /// Loads the bonus scene with the selected crossing.
    void LaunchTurnLeftLevel();

    void Inject(Injector& inject) override;
    void OnCreate() override;
    void OnDestroy() override;

    /// The normal level table; its length is the number of designed levels.
    std::shared_ptr<const LevelData> levelData;
    std::shared_ptr<const TurnLeftLevelsConfig> turnLeftLevelsConfig;
    /// The id of the bonus scene's scene set in the config collection.
    std::string TurnLeftScene;

private:
    static inline Ref<TurnLeftLoader> _instance;

    int LoopedCount() const;
    int DesignedLevelCount() const;

    Game::ITurnLeftProgressManager* _progressManager = nullptr;
    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    Scripts::Scenes::ISceneManager* _sceneManager = nullptr;
    const TurnLeftConfig* _turnLeftConfig = nullptr;
    std::map<int, std::shared_ptr<const TurnLeftLevelData>> _turnLeftDataByLevels;
    std::shared_ptr<Game::LoopedTurnLeftLevelsProgress> _loopedTurnLeftLevelsProgress;
    int _temporaryCompletedLevelsCount = 0;
    std::shared_ptr<const TurnLeftLevelData> _selected;
};
