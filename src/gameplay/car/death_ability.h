#pragma once

#include <vector>

#include "common/events/disposable_action.h"
#include "engine/core/ref.h"
#include "framework/units/ability.h"
#include "framework/units/game_unit.h"

class Rigidbody;

/// Kills the car (the body falls free and the listed abilities stop) and brings it back for a revive.
class DeathAbility : public Dunmarrow::UnitFramework::Ability<Velmora::UnitsExtensions::GameUnit> {
public:
    /// Does nothing on a car that is already dead.
    void Death();
    void Resurrect();

    Velmora::DisposableActions::DisposableAction<> DeathAction, ResurrectAction;
    bool IsDeath = false;
    Ref<Rigidbody> mainRigidbody;
    /// Switched off while the car is dead. Never the path follower, or a crash would not end the level.
    std::vector<Ref<Dunmarrow::UnitFramework::IAbilityBase>> abilitiesToDeactivate;
};
