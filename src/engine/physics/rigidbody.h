#pragma once

#include "engine/core/math.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"

/// How `AddForce` and `AddTorque` read their amount.
enum class ForceMode {
    /// Pushes over one physics step; scales with mass.
    Force,
    /// Speeds up over one physics step, whatever the mass.
    Acceleration,
    /// A blow at once; scales with mass.
    Impulse,
    /// A change of velocity at once, whatever the mass.
    VelocityChange,
};

/// Makes its object a body: the solid colliders on it and below it move as one. A dynamic body is moved by the
/// solver and its pose is written back to the object after each step; a kinematic one is moved by script and pushes
/// dynamic ones. Writing the object's own pose teleports the body and discards its velocity; moving a parent
/// carries it along and keeps it.
class Rigidbody : public Component {
public:
    float Mass() const { return _settings.mass; }
    void SetMass(float mass);
    bool IsKinematic() const { return _settings.motion == Motion::Kinematic; }
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return _settings.useGravity; }
    void SetUseGravity(bool useGravity);
    /// Per second: `v / (1 + drag * step)` each step.
    float Drag() const { return _settings.drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _settings.angularDrag; }
    void SetAngularDrag(float drag);
    /// The world axes it may not move along or turn about.
    Freeze Constraints() const { return _settings.freeze; }
    void SetConstraints(Freeze constraints);

    /// Zero for a kinematic body.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians per second, about world axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    /// Only a dynamic body responds; what comes before it is in the world is kept for it.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// About world axes through the body's origin.
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Sets the object's local rotation as `SceneObject::SetLocalRotation` does, but the body keeps its velocity: a
    /// correction rather than a teleport, such as holding a swaying body upright.
    void SetLocalRotation(Quat rotation);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    void Changed();
    bool InWorld() const;

    PhysicsActorSettings _settings{.motion = Motion::Dynamic};
    /// Kept while the body is not in the world.
    Vec3 _velocity{0};
    Vec3 _angularVelocity{0};
    Vec3 _pendingImpulse{0};
    Vec3 _pendingTorque{0};
    bool _keepVelocity = false;
    bool _registered = false;
};
