#pragma once

#include "common/events/composite_disposable.h"
#include "engine/core/ref.h"
#include "framework/units/ability.h"
#include "framework/units/game_unit.h"

class BaseCarAbility;

namespace CorvaneGames::Rvq3d {

class SkidMarks;

/// Tells the car's tyre marks when it brakes hard: letting go of the gas at speed leaves marks until the gas comes
/// back or the car stands; it also hands them each new car model.
class SkidMarksAbility : public Dunmarrow::UnitFramework::Ability<Velmora::UnitsExtensions::GameUnit> {
public:
    Ref<CorvaneGames::Rvq3d::SkidMarks> SkidMarks;

    void OnPhysicsStep() override;

protected:
    void Initialize() override;
    void Dispose() override;

private:
    BaseCarAbility* _baseCarAbility = nullptr;
    Velmora::DisposableActions::CompositeDisposable _disposable;
};

}  // namespace CorvaneGames::Rvq3d
