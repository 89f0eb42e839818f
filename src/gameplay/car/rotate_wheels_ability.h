#pragma once

#include "engine/core/ref.h"
#include "framework/units/ability.h"
#include "framework/units/game_unit.h"

class BaseCarAbility;

/// Turns the car model's wheels with its speed and steers the front ones against the body's sway.
class RotateWheelsAbility : public Dunmarrow::UnitFramework::Ability<Velmora::UnitsExtensions::GameUnit> {
public:
    /// Degrees a wheel turns for each route unit per second, each second.
    static constexpr float SpinPerSpeed = 100;
    /// The steering angle of the front wheels for the sway body's local yaw (0..360): the body swings out, the
    /// wheels turn the other way.
    static float SteeringYaw(float bodyYaw);

    void OnFrame() override;

protected:
    void Initialize() override;

private:
    BaseCarAbility* _baseCarAbility = nullptr;
};
