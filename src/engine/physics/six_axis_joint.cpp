/*
 * Gathers the joint's public fields and its spring into settings for the physics module, and keeps
 * the joint registered there while it is enabled.
 */
#include "engine/physics/six_axis_joint.h"

#include "engine/engine.h"
#include "engine/physics/physics.h"

void SixAxisJoint::SetRotationSpring(float spring, float damper) {
    _spring = std::max(spring, 0.f);
    _damper = std::max(damper, 0.f);
    // Before registration the new values just stay in the fields, where Settings picks them up
    // later.
    if (_registered) Engine::Module<Physics>().Changed(*this);
}

PhysicsJointSettings SixAxisJoint::Settings() const {
    PhysicsJointSettings settings;
    settings.anchorA = anchor;
    for (int i = 0; i < 3; i++) settings.linear[i] = linear[i], settings.angular[i] = angular[i];
    settings.linearLimit = linearLimit;
    settings.angularLimitDegrees = angularLimitDegrees;
    settings.spring = _spring;
    settings.damper = _damper;
    return settings;
}

void SixAxisJoint::OnEnable() {
    _registered = true;
    Engine::Module<Physics>().Add(*this);
}

void SixAxisJoint::OnDisable() {
    // Only the first call after an enable gets past here.
    if (!std::exchange(_registered, false)) return;
    if (Engine::Exists()) Engine::Module<Physics>().Remove(*this);
}
