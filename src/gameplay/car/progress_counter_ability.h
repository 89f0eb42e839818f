#pragma once

#include "framework/units/ability.h"
#include "framework/units/game_unit.h"

/// How much of the level's route the car has driven, for the level analytics.
class ProgressCounterAbility : public Dunmarrow::UnitFramework::Ability<Velmora::UnitsExtensions::GameUnit> {
public:
    /// Percent, rounded half to even.
    int GetProgress() const;

    void OnPhysicsStep() override;

protected:
    void Initialize() override;

private:
    // In route units.
    float _totalDistance = 0;
    float _prevDistanceTravelled = 0;
    float _totalDistanceTravelled = 0;
};
