#include "gameplay/car/death_ability.h"

#include "engine/physics/rigidbody.h"

void DeathAbility::Death() {
    // A wreck that is hit again stays the same wreck: dying twice would replace the revive offer by a failure.
    if (IsDeath) return;
    if (mainRigidbody) {
        mainRigidbody->SetUseGravity(true);
        mainRigidbody->SetKinematic(false);
    }
    IsDeath = true;
    for (const Ref<Dunmarrow::UnitFramework::IAbilityBase>& ability : abilitiesToDeactivate)
        if (ability) ability->AddDeactivator(*this);
    DeathAction.Invoke();
}

void DeathAbility::Resurrect() {
    if (mainRigidbody) {
        mainRigidbody->SetUseGravity(false);
        mainRigidbody->SetKinematic(true);
    }
    IsDeath = false;
    for (const Ref<Dunmarrow::UnitFramework::IAbilityBase>& ability : abilitiesToDeactivate)
        if (ability) ability->RemoveDeactivator(*this);
    ResurrectAction.Invoke();
}
