#pragma once

#include "framework/units/active_system.h"

namespace Dunmarrow::UnitFramework {

/// The activators of one active unit.
class ActiveUnitComponent : public ActivatorComponent<IActiveUnit, ActiveUnitComponent> {
public:
    IActiveUnit* Unit() const { return Bound(); }
    void OnConstructed(IActiveUnit&) override { UpdateState(); }
    void OnDestroy() override;
};

/// Gives every active unit a component that holds its activators, as the unit is initialized. Once made it runs for
/// the rest of the engine's life.
class ActiveUnitSystem : public ActiveSystem<IActiveUnit, ActiveUnitComponent, ActiveUnitSystem> {
public:
    static constexpr bool RemovedWhileStopped = false;

    /// Made and initialized at once, so that it takes in the active units there are; none when one exists.
    static void CreateInstance();

    void OnConstructed(IActiveUnit&) override {}
    void OnInitialized(IActiveUnit& unit) override { ComponentOf(unit); }
    void OnDisposed(IActiveUnit&) override {}
};

}  // namespace Dunmarrow::UnitFramework
