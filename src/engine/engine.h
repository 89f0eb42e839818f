#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

class Container;
class World;

/// A part of the engine with state and work of its own in the frame: physics, tweens, sound, the UI. `Engine::Module`
/// makes each on first use; it lives until the scenes and the services are gone.
class EngineModule {
public:
    virtual ~EngineModule() = default;

    /// First in the frame: deliver input and finished platform calls.
    virtual void BeginFrame() {}
    /// In each physics step, after the components' `OnPhysicsStep`.
    virtual void Simulate(float /*step*/) {}
    /// After routines and tasks, before `OnLateFrame`.
    virtual void Animate() {}
    /// After `OnLateFrame`, whether or not the frame is drawn.
    virtual void PrepareDraw() {}
    /// After the components have heard of it.
    virtual void Pause(bool /*paused*/) {}
    virtual void Quit() {}
};

/// The frame loop and everything it owns. One exists at a time; it starts with one empty scene.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    /// Quits if that has not happened, then destroys the scenes, the services and the modules, in this order.
    ~Engine();

    /// Throws when there is no engine.
    static Engine& Current();
    static bool Exists();

    static Container& Services() { return *Current()._services; }

    template <class T>
    static T& Module() {
        Engine& engine = Current();
        if (EngineModule* module = engine.FindModule(typeid(T))) return static_cast<T&>(*module);
        return static_cast<T&>(engine.AddModule(typeid(T), std::make_unique<T>()));
    }

    /// Starts the container and enters the first registered scene, if there is one.
    void Start();
    /// One whole frame, `seconds` after the one before. `draw` runs at the moment for drawing.
    void RunFrame(double seconds, const std::function<void()>& draw = {});

    /// The application lost or regained the player's attention.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

    /// Asks whoever runs the frames to stop after this one.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    /// Tells components and modules, once, that the application is ending.
    void Quit();

private:
    friend class World;

    EngineModule* FindModule(std::type_index type) const;
    EngineModule& AddModule(std::type_index type, std::unique_ptr<EngineModule> module);
    void ForEachModule(const std::function<void(EngineModule&)>& action);

    std::vector<std::pair<std::type_index, std::unique_ptr<EngineModule>>> _modules;
    std::unique_ptr<Container> _services;
    std::unique_ptr<World> _world;
    bool _paused = false;
    bool _quitRequested = false;
    bool _hasQuit = false;
};
