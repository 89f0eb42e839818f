/*
 * Runs the frame and owns the modules, the services and the world, reached through one global
 * pointer. Start comes once the engine is built, then RunFrame for each frame. Pause and quit
 * reach the live components first, then the modules. Modules are kept in the order they were
 * added, which is the order of their calls and, reversed, of their destruction.
 */
#include "engine/engine.h"

#include "engine/async/main_thread_queue.h"
#include "engine/core/exceptions.h"
#include "engine/core/frame_clock.h"
#include "engine/core/frame_time.h"
#include "engine/core/free_memory.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "engine/scene/component.h"
#include "engine/world.h"

namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine() {
    if (current) throw InvalidOperationException("Only one engine may exist at a time.");
    // Set before the container and the world are built, so Current already answers in their
    // constructors; Services needs the container to exist.
    current = this;
    FreeMemory::MapLargeBlocksApart();
    FrameClock::Reset();
    Input::Reset();
    Input::BeginFrame();
    MainThread::DropPosted();
    _services = std::make_unique<Container>();
    _world = std::make_unique<World>();
}

Engine::~Engine() {
    if (!_hasQuit) Log::Guarded([&] { Quit(); });
    _world->DestroyScenes();
    detail::AsyncState::DestroyAllFrames();
    _services.reset();
    // Modules go last, newest first: later ones may use earlier ones while they go. The empty world stays until then,
    // for a module that looks at it on its way out.
    while (!_modules.empty()) _modules.pop_back();
    _world.reset();
    MainThread::DropPosted();
    // Cleared last, so modules can still call Current while they are destroyed.
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw InvalidOperationException("There is no engine.");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

EngineModule* Engine::FindModule(std::type_index type) const {
    for (const auto& [moduleType, module] : _modules)
        if (moduleType == type) return module.get();
    return nullptr;
}

// A module that asks for another in its constructor is added after it, and so is destroyed before
// it. References stay valid when the list grows, as each module has its own allocation.
EngineModule& Engine::AddModule(std::type_index type, std::unique_ptr<EngineModule> module) {
    _modules.emplace_back(type, std::move(module));
    return *_modules.back().second;
}

void Engine::ForEachModule(const std::function<void(EngineModule&)>& action) {
    // A module may make another on first use; it joins from the next frame's calls on.
    const std::size_t count = _modules.size();
    // Goes by index because an action may add a module and so move the list's storage.
    for (std::size_t i = 0; i < count; i++) Log::Guarded([&] { action(*_modules[i].second); });
}

void Engine::Start() {
    _services->Start();
    _world->EnterFirstScene();
}

void Engine::RunFrame(double seconds, const std::function<void()>& draw) {
    World& world = *_world;
    Input::BeginFrame();
    FrameClock::BeginFrame(seconds);
    MainThread::RunPosted();
    ForEachModule([](EngineModule& module) { module.BeginFrame(); });

    world.RunStarts();

    // The clock decides how many steps a frame gets; waits for a physics step are polled inside
    // each one.
    while (FrameClock::BeginStep()) {
        world.BeginPhysicsStep();
        world.RunPass(World::Pass::PhysicsStep);
        ForEachModule([](EngineModule& module) { module.Simulate(FrameTime::PhysicsStep); });
        world.PollWaits(WaitPhase::PhysicsStep);
        FrameClock::EndStep();
    }

    Log::Guarded([&] { _services->Tick(); });
    world.RunPass(World::Pass::Frame);
    world.PollWaits(WaitPhase::Frame);
    ForEachModule([](EngineModule& module) { module.Animate(); });
    world.RunPass(World::Pass::LateFrame);
    ForEachModule([](EngineModule& module) { module.PrepareDraw(); });
    if (draw) Log::Guarded(draw);
    world.PollWaits(WaitPhase::EndOfFrame);

    // Destruction and the scene change come after the frame's passes and drawing, so these work on
    // one set of scenes.
    world.DestroyPending();
    world.SwapScenes();
    detail::AsyncState::Sweep();
}

void Engine::SetPaused(bool paused) {
    if (_paused == paused) return;
    // Changed first, so a callback that asks IsPaused sees the new state.
    _paused = paused;
    _world->NotifyLive([paused](Component& component) { component.OnPause(paused); });
    ForEachModule([paused](EngineModule& module) { module.Pause(paused); });
}

void Engine::Quit() {
    if (_hasQuit) return;
    // Set before the callbacks, so a nested Quit returns at once and the destructor does not
    // announce it again.
    _hasQuit = true;
    _world->NotifyLive([](Component& component) { component.OnQuit(); });
    ForEachModule([](EngineModule& module) { module.Quit(); });
}
