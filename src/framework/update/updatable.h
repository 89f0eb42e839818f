#pragma once

#include "framework/update/engine_component.h"

namespace Dunmarrow::TimeManagement {

/// Called once in every per-frame pass while registered (`EnableUpdates`).
class IUpdatable : public virtual IEngineComponent {
public:
    virtual void OnUpdate() = 0;
};

/// Called once in every physics-step pass while registered (`EnableFixedUpdates`).
class IFixedUpdatable : public virtual IEngineComponent {
public:
    virtual void OnFixedUpdate() = 0;
};

/// Called once in every late-frame pass, after all per-frame work, while registered (`EnableLateUpdates`).
class ILateUpdatable : public virtual IEngineComponent {
public:
    virtual void OnLateUpdate() = 0;
};

/// One factor of the global time scale. It is read when a modifier is added or removed, not in between.
class ITimeScaleModifier {
public:
    virtual ~ITimeScaleModifier() = default;
    virtual float TimeScale() const = 0;
};

}  // namespace Dunmarrow::TimeManagement
