#pragma once

#include "framework/lifetime/delegate.h"
#include "framework/units/unit_interfaces.h"

namespace Dunmarrow::UnitFramework {

/// An ability that acts once a frame while it is active.
class IPassiveAbility : public virtual IAbilityBase {
public:
    virtual void PassiveAct() = 0;
};

/// A unit that stays switched off until something adds an activator to it.
class IActiveUnit : public virtual IUnitBase {};

/// An ability that stays switched off until something adds an activator to it.
class IActiveAbility : public virtual IAbilityBase {};

/// An ability that performs an action on request.
class IActAbility : public virtual IAbilityBase {
public:
    virtual Multicast<IActAbility&>& ActedEvent() = 0;
    virtual void Act() = 0;
};

/// An action that takes a while: it announces its start too.
class IAsyncActAbility : public virtual IActAbility {
public:
    virtual Multicast<IAsyncActAbility&>& ActStartedEvent() = 0;
};

/// Marks the components that hold an ability's activators.
class IAbilityComponent {
public:
    virtual ~IAbilityComponent() = default;
};

}  // namespace Dunmarrow::UnitFramework
