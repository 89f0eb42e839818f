#pragma once

#include "framework/units/active_system.h"

namespace Dunmarrow::UnitFramework {

/// The activators of one active ability.
class ActiveComponent : public ActivatorComponent<IActiveAbility, ActiveComponent>, public IAbilityComponent {
public:
    IActiveAbility* Ability() const { return Bound(); }
    void OnConstructed(IActiveAbility&) override {}
    void OnDestroy() override;
};

/// Gives every active ability a component that holds its activators, as the ability is constructed. It stops
/// running when it is disposed.
class ActiveAbilitySystem : public ActiveSystem<IActiveAbility, ActiveComponent, ActiveAbilitySystem> {
public:
    /// A stopped system says yes: callers that hold back on a failed removal are not held back by it.
    static constexpr bool RemovedWhileStopped = true;

    /// Made now and initialized before the next frame; none when one exists.
    static void CreateInstance();

    void OnConstructed(IActiveAbility& ability) override { ComponentOf(ability); }
    void OnInitialized(IActiveAbility&) override {}
    void OnDisposed(IActiveAbility&) override {}

protected:
    void Dispose() override;
};

}  // namespace Dunmarrow::UnitFramework
