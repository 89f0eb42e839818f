#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "engine/async/routine.h"
#include "engine/core/ref.h"

class Collider;
class SceneObject;
struct Contact;

/// A piece of behaviour or data on a scene object. An exception out of a callback is logged and the loop goes on.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    ~Component() override;

    SceneObject& Owner() const { return *_owner; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: enabled, and on an object that is active in a scene.
    bool IsLive() const { return _live; }

    /// Runs the routine up to its first wait. It stops when the object is deactivated, not when this component is
    /// disabled. On an inactive object it is refused with a warning.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Runs `action` after scaled time, even if the object is inactive by then; never once it is destroyed.
    Task<> CallAfter(float seconds, std::function<void()> action);

    /// Once, when the object is first active; the whole scene or template is built and injected by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step or frame, in the order in which components were enabled.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. Everything destroyed with this component is disabled by now, and still there.
    virtual void OnDestroy() {}

    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class Container;
    friend class SceneObject;
    friend class World;

    enum Pass : unsigned { PhysicsPass = 1, FramePass = 2, LatePass = 4, AllPasses = 7 };

    /// The loop skips the passes whose callback `T` does not override.
    template <class T>
    static constexpr unsigned PassesOf() {
        using Inherited = void (Component::*)();
        // clang-format off
        return (requires { { &T::OnPhysicsStep } -> std::same_as<Inherited>; } ? 0u : PhysicsPass) |
               (requires { { &T::OnFrame } -> std::same_as<Inherited>; } ? 0u : FramePass) |
               (requires { { &T::OnLateFrame } -> std::same_as<Inherited>; } ? 0u : LatePass);
        // clang-format on
    }

    /// Makes the calls that bring the component in line with its object's state.
    void Refresh();

    SceneObject* _owner = nullptr;
    std::vector<RoutineHandle> _routines;
    unsigned _passes = AllPasses;
    unsigned _listedIn = 0;
    /// Where the component stands in each of the world's update lists.
    int _slots[3] = {-1, -1, -1};
    bool _enabled = true;
    bool _injected = false;
    bool _created = false;
    bool _started = false;
    bool _live = false;
    bool _dying = false;
};
