#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "framework/units/ability.h"
#include "framework/units/game_unit.h"

class ParticleSystem;

/// The exhaust: it smokes while the car lives and stops when it dies.
class SmokeEmitterAbility : public Dunmarrow::UnitFramework::Ability<Velmora::UnitsExtensions::GameUnit> {
public:
    std::vector<Ref<ParticleSystem>> _smokeEmitters;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};
