/*
 * Carries a component through its life as its own switch and its object's state change. Refresh
 * compares what the component should be with what it is and makes the missing calls: inject,
 * create, then enable, or disable. Routines are held as handles, so they can be stopped together.
 */
#include "engine/scene/component.h"

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/inject/container.h"
#include "engine/scene/scene_object.h"
#include "engine/world.h"

Component::~Component() {
    SceneObject::StructureChanged();
    if (_listedIn && Engine::Exists()) World::Current().Unlist(*this);
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    SceneObject::StructureChanged();
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    std::shared_ptr<detail::AsyncState> state = std::move(routine).Release();
    if (!_owner || !_owner->ActiveInHierarchy() || _dying) {
        Log::Warning("A routine cannot start on {}: the object is inactive.", _owner ? _owner->Name() : "nothing");
        state->Stop();
        return {};
    }
    state->SetOwner(this);
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    RoutineHandle handle(state);
    // Listed before the first Resume, so that a StopAllRoutines from inside the routine's first
    // stretch reaches it too.
    _routines.push_back(handle);
    state->Resume();
    return handle;
}

void Component::StopAllRoutines() {
    // The list is emptied first: a routine started while these stop joins a fresh list and leaves
    // the loop undisturbed.
    for (const RoutineHandle& handle : std::exchange(_routines, {})) handle.Stop();
}

Task<> Component::CallAfter(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

void Component::Refresh() {
    // Asked again before each stage, since the callback before it may have deactivated the object.
    const auto objectActive = [this] { return _owner && _owner->ActiveInHierarchy() && !_dying; };
    if (objectActive() && !_injected) {
        _injected = true;
        Log::Guarded([&] { Engine::Services().Inject(*this); });
    }
    if (objectActive() && !_created) {
        _created = true;
        Log::Guarded([&] { OnCreate(); });
    }
    const bool shouldLive = objectActive() && _enabled;
    if (shouldLive && !_live) {
        // Set before OnEnable: if that disables the component, the nested Refresh sees it live and
        // calls OnDisable.
        _live = true;
        SceneObject::StructureChanged();
        World& world = World::Current();
        world.List(*this);
        if (!_started) world.QueueStart(*this);
        Log::Guarded([&] { OnEnable(); });
    } else if (!shouldLive && _live) {
        _live = false;
        SceneObject::StructureChanged();
        World::Current().Unlist(*this);
        Log::Guarded([&] { OnDisable(); });
    }
}
