#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"

class Rigidbody;

/// The spring that turns a joint's body back to its rest rotation: how hard, and how much it damps the turn. It pushes
/// as hard as it must; there is no cap on its force.
struct JointDrive {
    float positionSpring = 0;
    float positionDamper = 0;
};

/// Holds the body on its object to `connectedBody`, or to the world when there is none. Each axis of the object's
/// frame at `anchor` is locked, limited or free, and a spring can pull the rotation back to how it stood when the
/// joint was made. Set the fields before the object is active; the spring may change at any time.
class SixAxisJoint : public Component {
public:
    using Axis = PhysicsJointSettings::Axis;

    Ref<Rigidbody> connectedBody;
    /// In the object's space.
    Vec3 anchor{0};
    std::array<Axis, 3> linear{Axis::Locked, Axis::Locked, Axis::Locked};
    std::array<Axis, 3> angular{Axis::Free, Axis::Free, Axis::Free};
    float linearLimit = 0;
    float angularLimitDegrees = 45;

    float RotationSpring() const { return _spring; }
    float RotationDamper() const { return _damper; }
    void SetRotationSpring(float spring, float damper);
    /// The rotation spring as one drive.
    void SetSlerpDrive(const JointDrive& drive) { SetRotationSpring(drive.positionSpring, drive.positionDamper); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    PhysicsJointSettings Settings() const;

    float _spring = 0;
    float _damper = 0;
    bool _registered = false;
};
