/*
 * Creates the unit and ability systems on objects that survive scene loads, and drops an entry
 * when its activator component is destroyed. The unit system goes through its construct and
 * initialize steps at once, while the ability system is only created.
 */
#include "engine/scene/scenes.h"
#include "framework/units/active_ability_system.h"
#include "framework/units/active_unit_system.h"

namespace Dunmarrow::UnitFramework {

namespace {

template <class System>
System& Make(const char* name) {
    SceneObject& object = Scenes::NewObject(name);
    object.KeepAcrossScenes();
    return object.Add<System>();
}

}  // namespace

void ActiveUnitComponent::OnDestroy() {
    if (IActiveUnit* unit = Unit()) ActiveUnitSystem::Remove(*unit);
}

void ActiveComponent::OnDestroy() {
    if (IActiveAbility* ability = Ability()) ActiveAbilitySystem::Remove(*ability);
}

void ActiveUnitSystem::CreateInstance() {
    if (!Engine::Exists() || State().instance) return;
    State().isRunning = true;
    ActiveUnitSystem& system = Make<ActiveUnitSystem>("ActiveUnitSystem");
    // Stored before the steps: with isRunning set and no instance, an Instance() call made during
    // them would create a second system.
    State().instance = system;
    system.ConstructStep();
    system.InitializeStep();
}

void ActiveAbilitySystem::CreateInstance() {
    if (!Engine::Exists() || State().instance) return;
    State().isRunning = true;
    State().instance = Make<ActiveAbilitySystem>("ActiveAbilitySystem");
}

void ActiveAbilitySystem::Dispose() {
    ActiveSystem::Dispose();
    State().isRunning = false;
}

}  // namespace Dunmarrow::UnitFramework
