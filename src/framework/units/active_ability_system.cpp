/*
 * Starts and stops the ability system, and forgets an ability when its activator component is
 * destroyed.
 */
#include "framework/units/active_ability_system.h"

namespace Dunmarrow::UnitFramework {

void ActiveComponent::OnDestroy() {
    if (IActiveAbility* ability = Ability()) ActiveAbilitySystem::Remove(*ability);
}

void ActiveAbilitySystem::CreateInstance() {
    if (!Engine::Exists() || State().instance) return;
    State().isRunning = true;
    State().instance = Make();
}

void ActiveAbilitySystem::Dispose() {
    ActiveSystem::Dispose();
    // From here Instance() returns null instead of making a new system.
    State().isRunning = false;
}

}  // namespace Dunmarrow::UnitFramework
