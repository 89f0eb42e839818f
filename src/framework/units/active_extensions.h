/*
 * Forwards activator calls to the systems of units and abilities, and tells whether an ability is
 * held back by more than missing activators.
 */
#pragma once

#include <vector>

#include "framework/units/active_ability_system.h"
#include "framework/units/active_unit_system.h"

namespace Dunmarrow::UnitFramework {

namespace ActiveUnitExtensions {

inline void AddActivator(IActiveUnit& unit, const Object& activator) {
    ActiveUnitSystem::AddActivator(unit, activator);
}
inline bool RemoveActivator(IActiveUnit& unit, const Object& activator) {
    return ActiveUnitSystem::RemoveActivator(unit, activator);
}

}  // namespace ActiveUnitExtensions

namespace ActiveComponentExtensions {

inline void AddActivator(IActiveAbility& ability, const Deactivator& activator) {
    ActiveAbilitySystem::AddActivator(ability, activator);
}
// True while the ability system is stopped, although nothing is removed; the unit version answers
// false then.
inline bool RemoveActivator(IActiveAbility& ability, const Deactivator& activator) {
    return ActiveAbilitySystem::RemoveActivator(ability, activator);
}

/// Whether nothing but its own active component holds the ability back.
inline bool IsAvailable(const IAbilityBase& ability) {
    std::vector<Deactivator> deactivators;
    ability.GetDeactivators(deactivators);
    if (deactivators.empty()) return true;
    // An ActiveComponent alone gives true; with a second deactivator, such as the ability's own
    // switched-off object, the size is 2 and the answer false.
    return deactivators.size() == 1 && dynamic_cast<const ActiveComponent*>(deactivators[0].EngineObject());
}

}  // namespace ActiveComponentExtensions

}  // namespace Dunmarrow::UnitFramework
