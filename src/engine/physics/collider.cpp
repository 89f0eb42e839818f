/*
 * Every change to a box only marks the physics for a rebuild, and only between OnEnable and
 * OnDisable; values set outside that time are read when the collider is next registered.
 */
#include "engine/physics/collider.h"

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

void Collider::SetCenter(Vec3 center) {
    _center = center;
    Changed();
}

void Collider::SetSize(Vec3 size) {
    _size = size;
    Changed();
}

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    Changed();
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    // In the box's own frame, where it is axis-aligned and unscaled.
    const SceneObject& object = Owner();
    const Vec3 scale = object.WorldScale();
    const Vec3 center = object.ToWorld(_center);
    const Quat rotation = object.Rotation();
    // A mirrored scale gives a negative product, which would put the lower clamp bound above the
    // upper; size 2 at scale -3 gives a half of 3.
    const Vec3 half = glm::abs(_size * scale) * 0.5f;
    const Vec3 local = glm::inverse(rotation) * (point - center);
    return center + rotation * glm::clamp(local, -half, half);
}

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    if (_isTrigger) return nullptr;
    for (Ref<SceneObject> each = Owner(); each; each = each->Parent())
        for (const auto& component : each->Components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && body->IsLive()) return body;
    return nullptr;
}

void Collider::OnEnable() {
    _registered = true;
    Engine::Module<Physics>().Add(*this);
}

void Collider::OnDisable() {
    // The flag is down before Remove delivers exits, so a second disable does nothing.
    if (!std::exchange(_registered, false)) return;
    if (Engine::Exists()) Engine::Module<Physics>().Remove(*this);
}

void Collider::Changed() {
    if (_registered) Engine::Module<Physics>().Changed(*this);
}
