#pragma once

#include <vector>

#include "engine/reflect/type.h"
#include "framework/lifetime/delegate.h"
#include "framework/lifetime/lifetime_interfaces.h"
#include "framework/units/deactivator.h"

namespace Dunmarrow::UnitFramework {

using LifetimeManagement::ILifetime;

class IAbilityBase;

/// How abilities, filters and the active-unit machinery reach a unit without knowing its class.
class IUnitBase : public virtual ILifetime {
public:
    /// The ability whose exact class is `type`, or null.
    virtual IAbilityBase* GetBaseAbility(const Type& type) = 0;
    virtual Multicast<IUnitBase&>& ActivatedEvent() = 0;
    virtual Multicast<IUnitBase&>& DeactivatedEvent() = 0;
    virtual bool IsActive() const = 0;
    virtual void AddDeactivator(const Deactivator& deactivator) = 0;
    virtual void RemoveDeactivator(const Deactivator& deactivator) = 0;
};

/// A unit whose class is `U`.
template <class U>
class IUnit : public virtual IUnitBase {};

/// How anyone reaches an ability without knowing its class.
class IAbilityBase : public virtual ILifetime {
public:
    virtual Multicast<IAbilityBase&>& ActivatedEvent() = 0;
    virtual Multicast<IAbilityBase&>& DeactivatedEvent() = 0;
    /// When true the unit never hands itself to this ability as a deactivator.
    virtual bool IgnoreUnitDeactivation() const = 0;
    virtual bool IsActive() const = 0;
    virtual void AddDeactivator(const Deactivator& deactivator) = 0;
    virtual void RemoveDeactivator(const Deactivator& deactivator) = 0;
    /// Appends the engine-object deactivators, then the others.
    virtual void GetDeactivators(std::vector<Deactivator>& deactivatorsList) const = 0;
};

/// An ability of a unit of class `U`; the unit runs its construct, initialize and dispose steps.
template <class U>
class IAbility : public virtual IAbilityBase {
public:
    virtual U* Unit() const = 0;
    virtual void AbilityConstruct(U& unit) = 0;
    virtual void AbilityInitialize(U& unit) = 0;
    virtual void AbilityDispose(U& unit) = 0;
    /// For copies the unit made and destroys: no unit, not initialized, and nothing reported.
    virtual void ClearUnit() = 0;
};

}  // namespace Dunmarrow::UnitFramework
