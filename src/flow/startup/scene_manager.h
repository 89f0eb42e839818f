#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/events/disposable_action.h"
#include "common/initialization/initializable_async.h"
#include "engine/async/task.h"
#include "engine/core/object.h"
#include "engine/scene/scenes.h"

namespace Velmora::Factory {
class IObjectCreator;
}

namespace Scripts::Scenes {

class SceneConfig;

/// Loads scene sets in the background, optionally holding their entry back until asked.
class ISceneManager {
public:
    virtual ~ISceneManager() = default;

    /// With the set, when its loading has reached nine tenths and again once it is activated.
    virtual Velmora::DisposableActions::DisposableAction<const SceneConfig*>& SceneActivateAction() = 0;
    virtual Velmora::Factory::IObjectCreator* ObjectCreator() const = 0;
    virtual void SetObjectCreator(Velmora::Factory::IObjectCreator* objectCreator) = 0;
    /// Returns at once; the loading goes on in the background. The config must outlive the load: configs live for the
    /// whole run.
    /// The set must outlive the load: the shipped sets live in the config provider for the whole run.
    virtual void Load(const SceneConfig& sceneConfig, bool allowSceneActivation) = 0;
    /// Ends when every scene of the latest load has reached nine tenths.
    virtual Task<> LoadingTask() = 0;
    /// Lets the latest load's scenes enter, and ends once they have and the set's active scene is made active.
    virtual Task<> Activate() = 0;
};

/// The game's scene loader over the engine's scenes. One load is tracked at a time: a new one replaces the set and the
/// operations that the waits look at.
class SceneManager final : public Object, public ISceneManager, public IInitializableAsync {
public:
    void Inject(Injector& inject) override;
    Task<> Initialize() override;

    Velmora::DisposableActions::DisposableAction<const SceneConfig*>& SceneActivateAction() override {
        return _sceneActivateAction;
    }
    Velmora::Factory::IObjectCreator* ObjectCreator() const override { return _objectCreator; }
    void SetObjectCreator(Velmora::Factory::IObjectCreator* objectCreator) override { _objectCreator = objectCreator; }
    void Load(const SceneConfig& sceneConfig, bool allowSceneActivation) override;
    Task<> LoadingTask() override;
    Task<> Activate() override;

    /// One scene, added to the current operations.
    void Load(const std::string& name, LoadMode mode, bool allowSceneActivation);
    void Load(const std::vector<std::string>& names, LoadMode mode, bool allowSceneActivation);

private:
    Task<> LoadInBackground(const SceneConfig* config, bool allowSceneActivation);
    Task<> WaitForLoad();
    bool AllLoaded() const;
    bool AllDone() const;

    Velmora::DisposableActions::DisposableAction<const SceneConfig*> _sceneActivateAction;
    Velmora::Factory::IObjectCreator* _objectCreator = nullptr;
    std::vector<std::shared_ptr<SceneLoad>> _asyncOperations;
    const SceneConfig* _currentScene = nullptr;
};

}  // namespace Scripts::Scenes
