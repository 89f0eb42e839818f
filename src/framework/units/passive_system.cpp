/*
 * Drives passive abilities once a frame. The construction report subscribes to an ability's
 * events, the event handlers keep the active set, OnFrame acts on that set, and the disposal
 * report undoes the subscription.
 */
#include "framework/units/passive_system.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace Dunmarrow::UnitFramework {

PassiveSystem& PassiveSystem::CreateInstance() {
    SceneObject& object = Scenes::NewObject("PassiveSystem");
    object.KeepAcrossScenes();
    return object.Add<PassiveSystem>();
}

void PassiveSystem::OnConstructed(IPassiveAbility& ability) {
    _passiveAbilities.insert(&ability);
    ability.ActivatedEvent().Add({*this, &PassiveSystem::AbilityActivated});
    ability.DeactivatedEvent().Add({*this, &PassiveSystem::AbilityDeactivated});
    // An ability active by now raised its event before the subscription, so it is added directly.
    if (ability.IsActive()) _activeAbilities.insert(&ability);
}

void PassiveSystem::OnDisposed(IPassiveAbility& ability) {
    _passiveAbilities.erase(&ability);
    // Ability::OnDestroy reports disposal without raising Deactivated, so the handler alone would
    // leave a stale pointer here.
    _activeAbilities.erase(&ability);
    ability.ActivatedEvent().Remove({*this, &PassiveSystem::AbilityActivated});
    ability.DeactivatedEvent().Remove({*this, &PassiveSystem::AbilityDeactivated});
}

void PassiveSystem::AbilityActivated(IAbilityBase& ability) {
    if (auto* passive = dynamic_cast<IPassiveAbility*>(&ability)) _activeAbilities.insert(passive);
}

void PassiveSystem::AbilityDeactivated(IAbilityBase& ability) {
    if (auto* passive = dynamic_cast<IPassiveAbility*>(&ability)) _activeAbilities.erase(passive);
}

void PassiveSystem::OnFrame() {
    // Changes made while acting count from the next frame.
    const std::vector<IPassiveAbility*> acting(_activeAbilities.begin(), _activeAbilities.end());
    // If A switches B off and C on, B is skipped this frame and C, absent from the copy, waits.
    for (IPassiveAbility* ability : acting)
        if (ability->IsActive()) Log::Guarded([&] { ability->PassiveAct(); });
}

}  // namespace Dunmarrow::UnitFramework
