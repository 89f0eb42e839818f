#pragma once

#include "common/utility/ordered_set.h"
#include "framework/lifetime/lifetime_behaviour.h"
#include "framework/units/active_interfaces.h"

namespace Dunmarrow::UnitFramework {

/// Calls `PassiveAct` once a frame on every passive ability that is active, in the order they became active.
class PassiveSystem : public LifetimeManagement::LifetimeBehaviour,
                      public LifetimeManagement::ILifetimePerceiver<IPassiveAbility> {
public:
    /// A new system on an object of its own that survives scene loads.
    static PassiveSystem& CreateInstance();

    void OnConstructed(IPassiveAbility& ability) override;
    void OnInitialized(IPassiveAbility&) override {}
    void OnDisposed(IPassiveAbility& ability) override;

    void OnFrame() override;

private:
    void AbilityActivated(IAbilityBase& ability);
    void AbilityDeactivated(IAbilityBase& ability);

    OrderedSet<IPassiveAbility*> _passiveAbilities, _activeAbilities;
};

}  // namespace Dunmarrow::UnitFramework
