#pragma once

#include "engine/async/routine.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/six_axis_joint.h"
#include "framework/units/ability.h"
#include "framework/units/game_unit.h"

class Rigidbody;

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

    const JointDrive& SlerpDrive() const { return _slerpDrive; }

    void OnPhysicsStep() override;
    /// The spring that holds the body upright at a body speed of `speed`: none while slow, hardest at town speeds,
    /// looser and looser beyond.
    static float SpringAtSpeed(float speed);
    /// Pitch, yaw and roll as re-centring unwinds them: pitch and roll in -180..180, a yaw above 90 taken below 0.
    static Vec3 CenteringAngles(Vec3 eulerDegrees);

protected:
    void Construct() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    Routine ResurrectFreeze();
    Routine Centering();

    /// Written to the joint every physics step.
    JointDrive _slerpDrive{.positionSpring = PositionSpring, .positionDamper = 25};
    /// The body's local position when the car was made.
    Vec3 _startBodyPosition{0};
};

}  // namespace Gameplay::Player
