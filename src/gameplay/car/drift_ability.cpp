/*
 * Controls a physics body that sways on a joint's spring. Each physics step sets the spring from
 * the body's speed and strips the roll; activation starts a routine that puts the body back in its
 * starting pose, and deactivation freezes it. Center runs another routine that holds the body
 * kinematic while it turns to zero angles. Construct has to come first, because it finds the body,
 * the joint and the start position the rest rely on.
 */
#include "gameplay/car/drift_ability.h"

#include <algorithm>
#include <limits>

#include "engine/async/wait.h"
#include "engine/core/frame_time.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/six_axis_joint.h"
#include "engine/scene/scene_object.h"

namespace Gameplay::Player {

namespace {

constexpr Freeze AllFrozen = Freeze(126);

float Signed180(float degrees) {
    return degrees > 180 ? degrees - 360 : degrees;
}

}  // namespace

float DriftAbility::SpringAtSpeed(float speed) {
    // Up to and including 5 there is no spring; above it a speed of 10 gives 550 capped to 450, 30
    // gives 250, and 47 or more gives 0.
    if (speed <= 5) return 0;
    return std::clamp(700 - 15 * speed, 0.f, 450.f);
}

Vec3 DriftAbility::CenteringAngles(Vec3 eulerDegrees) {
    // Read as 0..360, a body tipped by -1 degree would unwind through 359 of them.
    const float yaw = eulerDegrees.y > 90 ? eulerDegrees.y - 360 : eulerDegrees.y;
    return {Signed180(eulerDegrees.x), yaw, Signed180(eulerDegrees.z)};
}

void DriftAbility::Construct() {
    if (!_rigidbody) _rigidbody = GetComponent<Rigidbody>();
    if (!_joint) _joint = GetComponent<SixAxisJoint>();
    _slerpDrive = {.positionSpring = PositionSpring, .positionDamper = 25};
    if (_joint) _joint->SetSlerpDrive(_slerpDrive);
    _startBodyPosition = Owner().LocalPosition();
}

void DriftAbility::OnPhysicsStep() {
    if (!IsActive() || !_rigidbody) return;
    _slerpDrive.positionSpring = SpringAtSpeed(glm::length(_rigidbody->Velocity()));
    if (_joint) _joint->SetSlerpDrive(_slerpDrive);
    const Vec3 angles = Owner().LocalEulerAngles();
    // Pitch and yaw stay as the physics left them; only the roll is cleared.
    _rigidbody->SetLocalRotation(Euler({angles.x, angles.y, 0}));
}

void DriftAbility::OnActivated() {
    Activate(true);
}

void DriftAbility::OnDeactivated() {
    if (_rigidbody) _rigidbody->SetConstraints(AllFrozen);
}

void DriftAbility::Activate(bool active) {
    if (!_rigidbody) return;
    if (!active) {
        _rigidbody->SetConstraints(AllFrozen);
        return;
    }
    _rigidbody->SetConstraints(Freeze(InGameRigidbodyConstraints));
    StartRoutine(ResurrectFreeze());
}

Routine DriftAbility::ResurrectFreeze() {
    Ref<Rigidbody> body = _rigidbody;
    // Kinematic during the reset, so that forces and gravity do not move the body while its pose
    // is written.
    body->SetKinematic(true);
    body->SetUseGravity(false);
    co_await NextPhysicsStep();
    // The body can be gone after any wait, so it is checked again each time.
    if (!body) co_return;
    Owner().SetLocalRotation(Quat(1, 0, 0, 0)).SetLocalPosition(_startBodyPosition);
    co_await EndOfFrame();
    if (!body) co_return;
    body->SetKinematic(false);
    body->SetUseGravity(true);
}

void DriftAbility::Center() {
    StartRoutine(Centering());
}

Routine DriftAbility::Centering() {
    Ref<Rigidbody> body = _rigidbody;
    if (!body) co_return;
    Vec3 angles = CenteringAngles(Owner().LocalEulerAngles());
    body->SetVelocity(Vec3(0));
    body->SetKinematic(true);
    while (glm::length(angles) > CenterThreshold) {
        const float most = _centerSpeed * FrameTime::PhysicsStep;
        const float left = glm::length(angles);
        // Scaling the whole vector brings all three axes to zero together: with 10 degrees left
        // and 0.5 allowed, each angle is multiplied by 0.95. The last step lands on zero instead
        // of overshooting.
        angles = left <= most ? Vec3(0) : angles * ((left - most) / left);
        Owner().SetLocalRotation(Euler(angles));
        co_await NextPhysicsStep();
        if (!body) co_return;
        angles = CenteringAngles(Owner().LocalEulerAngles());
    }
    body->SetKinematic(false);
    body->SetVelocity(Vec3(0));
}

}  // namespace Gameplay::Player
