#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/update/engine_components_list.h"
#include "framework/update/updatable.h"

namespace Dunmarrow::TimeManagement {

/// The one object that turns the engine's per-frame, physics-step and late-frame callbacks into calls on the objects
/// registered for them, in registration order, and that owns the global time scale. It lives on an object of its own
/// that survives scene loads, made on the first registration. Not the game clock, which shares its short name.
///
/// A pass indexes its list and reads the count before every call: an object added during a pass is called in it, and a
/// removal moves the last entry into the freed slot, so that entry may miss one pass. A registrant's exception is
/// logged and the pass goes on.
class TimeManager final : public Component {
public:
    /// The running manager, found or made on demand; null once the application has quit.
    static TimeManager* Instance();
    static bool IsRunning();

    // While not running, all six do nothing.
    static void AddUpdatable(IUpdatable& updatable);
    static void RemoveUpdatable(IUpdatable& updatable);
    static void AddFixedUpdatable(IFixedUpdatable& updatable);
    static void RemoveFixedUpdatable(IFixedUpdatable& updatable);
    static void AddLateUpdatable(ILateUpdatable& updatable);
    static void RemoveLateUpdatable(ILateUpdatable& updatable);

    /// Appends (a modifier added twice counts twice) and recomputes the time scale. Ignored once not running.
    static void AddTimeScaleModifier(ITimeScaleModifier& modifier);
    /// Removes the first entry of the modifier, if any, and recomputes the time scale. Ignored once not running.
    static void RemoveTimeScaleModifier(ITimeScaleModifier& modifier);

    /// Whether the late pass first advances the physics by this frame's scaled time (at most 1/15 s).
    bool UpdatePhysics() const { return _updatePhysics; }
    void SetUpdatePhysics(bool updatePhysics) { _updatePhysics = updatePhysics; }

    const EngineComponentsList<IUpdatable>& Updatables() const { return _updatables; }
    const EngineComponentsList<IFixedUpdatable>& FixedUpdatables() const { return _fixedUpdatables; }
    const EngineComponentsList<ILateUpdatable>& LateUpdatables() const { return _lateUpdatables; }

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnQuit() override;

private:
    template <class T>
    void RunPass(EngineComponentsList<T>& list, void (T::*call)());
    void StepPhysics();
    void UpdateTimeScale();

    std::vector<Ref<ITimeScaleModifier>> _modifiers;
    bool _updatePhysics = false;
    EngineComponentsList<IUpdatable> _updatables;
    EngineComponentsList<IFixedUpdatable> _fixedUpdatables;
    EngineComponentsList<ILateUpdatable> _lateUpdatables;
};

}  // namespace Dunmarrow::TimeManagement
