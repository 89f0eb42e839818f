#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/units/ability.h"
#include "framework/units/game_unit.h"

class Rigidbody;
class SixAxisJoint;

namespace Gameplay::Player {

/// Lets the car's body sway on a spring above its base in bends, and sets it straight again before a stop.
class DriftAbility : public Dunmarrow::UnitFramework::Ability<Velmora::UnitsExtensions::GameUnit> {
public:
    /// Body constraints while driving: height and roll frozen.
    static constexpr int InGameRigidbodyConstraints = 68;
    /// Degrees: re-centring ends below it.
    static constexpr float CenterThreshold = 0.01f;
    static constexpr float PositionSpring = 500;

    /// Turns the body back upright; the car calls it on entering a slow-down zone.
    void Center();
    /// True: sway and freeze for the revive; false: every axis frozen.
    void Activate(bool active);

    /// The body's own; found on this object when empty.
    Ref<Rigidbody> _rigidbody;
    /// Between the body and the car base; found on this object when empty.
    Ref<SixAxisJoint> _joint;
    /// Degrees per second.
    float _centerSpeed = 25;

private:
    float _slerpDriveSpring = PositionSpring;
    float _slerpDriveDamper = 25;
    /// The body's local position when the car was made.
    Vec3 _startBodyPosition{0};
};

}  // namespace Gameplay::Player
