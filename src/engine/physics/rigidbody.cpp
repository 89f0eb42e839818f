/*
 * Keeps a body's settings and passes them, its velocities and its pushes to the physics world
 * under the component's instance id. Setters of settings store the value and then call Changed,
 * which does nothing until OnEnable has registered the body. Velocities and pushes go to the world
 * once it has the actor and wait in fields here until then.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/frame_time.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

void Rigidbody::SetMass(float mass) {
    // The floor keeps the mass above zero: 0 or a negative value becomes 0.0001.
    _settings.mass = std::max(mass, 1e-4f);
    Changed();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == IsKinematic()) return;
    _settings.motion = kinematic ? Motion::Kinematic : Motion::Dynamic;
    // Without this, a velocity stored outside the world would come back when the body turns
    // dynamic again.
    if (kinematic) _velocity = _angularVelocity = Vec3(0);
    Changed();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _settings.useGravity = useGravity;
    Changed();
}

void Rigidbody::SetDrag(float drag) {
    _settings.drag = std::max(drag, 0.f);
    Changed();
}

void Rigidbody::SetAngularDrag(float drag) {
    _settings.angularDrag = std::max(drag, 0.f);
    Changed();
}

void Rigidbody::SetConstraints(Freeze constraints) {
    _settings.freeze = constraints;
    Changed();
}

bool Rigidbody::InWorld() const {
    // Being registered is not enough, as the world may not hold the actor yet.
    return _registered && Engine::Module<Physics>().World().HasActor(GetInstanceID());
}

Vec3 Rigidbody::Velocity() const {
    if (IsKinematic()) return Vec3(0);
    return InWorld() ? Engine::Module<Physics>().World().Velocity(GetInstanceID()) : _velocity;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (IsKinematic()) return;
    if (InWorld())
        Engine::Module<Physics>().World().SetVelocity(GetInstanceID(), velocity);
    else
        _velocity = velocity;
}

Vec3 Rigidbody::AngularVelocity() const {
    if (IsKinematic()) return Vec3(0);
    return InWorld() ? Engine::Module<Physics>().World().AngularVelocity(GetInstanceID()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (IsKinematic()) return;
    if (InWorld())
        Engine::Module<Physics>().World().SetAngularVelocity(GetInstanceID(), velocity);
    else
        _angularVelocity = velocity;
}

namespace {

/// What the amount comes to as an impulse, or as a change of velocity when `perMass` is false.
Vec3 Amount(Vec3 value, ForceMode mode, bool& perMass) {
    perMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    const bool overStep = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    // Force and acceleration act over one step: with a step of 0.02, an amount of 100 becomes 2.
    return overStep ? value * FrameTime::PhysicsStep : value;
}

}  // namespace

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (IsKinematic()) return;
    bool perMass = false;
    const Vec3 amount = Amount(force, mode, perMass);
    // The world takes impulses, so a velocity change is first multiplied by the mass: 0.2 for a
    // mass of 5 is an impulse of 1.
    const Vec3 impulse = perMass ? amount : amount * Mass();
    if (InWorld())
        Engine::Module<Physics>().World().ApplyImpulse(GetInstanceID(), impulse);
    else
        _pendingImpulse += impulse;
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (IsKinematic()) return;
    bool perMass = false;
    const Vec3 amount = Amount(torque, mode, perMass);
    if (!perMass) {
        // A change of spin is the same for any mass, so it goes straight onto the angular velocity.
        SetAngularVelocity(AngularVelocity() + amount);
        return;
    }
    if (InWorld())
        Engine::Module<Physics>().World().ApplyTorqueImpulse(GetInstanceID(), amount);
    else
        _pendingTorque += amount;
}

void Rigidbody::SetLocalRotation(Quat rotation) {
    _keepVelocity = true;
    Owner().SetLocalRotation(rotation);
}

void Rigidbody::OnEnable() {
    _registered = true;
    Engine::Module<Physics>().Add(*this);
}

void Rigidbody::OnDisable() {
    // Clearing the flag here makes a second call do nothing, and the engine may already be gone at
    // shutdown.
    if (!std::exchange(_registered, false)) return;
    if (Engine::Exists()) Engine::Module<Physics>().Remove(*this);
}

void Rigidbody::Changed() {
    if (_registered) Engine::Module<Physics>().Changed(*this);
}
