#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/async_state.h"
#include "engine/async/wait.h"
#include "engine/core/ref.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

class Component;
class Container;
class SceneObject;

/// What the frame loop keeps between frames: the scenes, the components' update lists, the waits and the objects
/// waiting to be destroyed. The engine owns one; the scene classes and the waits reach it through `Current`.
class World {
public:
    World();
    World(const World&) = delete;
    /// Destroys every scene, with all their callbacks.
    ~World();

    static World& Current();

    // Frame phases, in the order the engine runs them.
    void RunStarts();
    enum class Pass { PhysicsStep, Frame, LateFrame };
    void RunPass(Pass pass);
    void BeginPhysicsStep() { _stepCount++; }
    void PollWaits(WaitPhase phase);
    void DestroyPending();
    void SwapScenes();

    /// Tells every live component; for pause and quit.
    void NotifyLive(const std::function<void(Component&)>& callback);

    // For the components.
    void List(Component& component);
    void Unlist(Component& component);
    void QueueStart(Component& component);
    void QueueRemove(Component& component);
    void QueueDestroy(SceneObject& object, float delaySeconds);
    void AddWait(WaitPhase phase, Wait& wait, Continuation next);

    /// Injects every component of the tree that has not been, parents first.
    static void InjectTree(SceneObject& root, const std::vector<Object*>& extras);
    /// Places a newly built object as the options say and wakes it, unless its new parent is still being built.
    static SceneObject& Spawn(std::unique_ptr<SceneObject> built, const SpawnOptions& options);

    // Scenes.
    void Register(std::string name, Scenes::Builder builder);
    std::shared_ptr<SceneLoad> Load(int buildIndex, LoadMode mode);
    int BuildIndexOf(std::string_view name) const;
    /// Enters the first registered scene at once, replacing the empty one.
    void EnterFirstScene();
    Scene& Create(std::string name);
    void Unload(Scene& scene);
    Scene& Active();
    void SetActive(Scene& scene);
    Ref<Scene> Find(std::string_view name) const;
    Scene& Kept() { return *_kept; }
    std::vector<SceneObject*> Roots() const;
    void AfterFirstLoad(std::function<void()> hook);
    /// Tears down every scene now; the engine does this before it lets the services go.
    void DestroyScenes();

private:
    struct Waiting {
        Wait* wait;
        Continuation next;
        std::int64_t stamp;
    };
    struct PendingLoad {
        int buildIndex;
        LoadMode mode;
        std::shared_ptr<SceneLoad> load;
        std::int64_t requestFrame;
    };
    struct Delayed {
        double dueTime;
        Ref<SceneObject> object;
    };

    std::vector<Component*>& ListOf(Pass pass) { return _lists[int(pass)]; }
    void Compact(Pass pass);
    /// Disables everything under the roots, then destroys it; the memory stays until the caller frees it.
    static void TearDown(const std::vector<SceneObject*>& roots);
    void Enter(int buildIndex, LoadMode mode);
    void RunFirstLoadHooks();

    std::vector<Component*> _lists[3];
    bool _listsDirty[3] = {};
    std::vector<Ref<Component>> _pendingStarts;

    std::vector<Waiting> _waits[3];
    std::int64_t _stepCount = 0, _endOfFrameCount = 0;

    std::vector<Ref<SceneObject>> _doomed;
    std::vector<Delayed> _delayed;
    std::vector<Ref<Component>> _removed;

    std::vector<std::pair<std::string, Scenes::Builder>> _registered;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _kept;
    Scene* _active = nullptr;
    std::vector<Scene*> _unloading;
    std::deque<PendingLoad> _loads;
    std::vector<std::function<void()>> _firstLoadHooks;
    bool _firstLoadDone = false;
};
