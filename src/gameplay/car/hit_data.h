#pragma once

#include "engine/core/math.h"

struct Contact;

/// What the car ran into, by the other object's tag.
enum class HitSource { None = 0, EnemyCar = 1, Man = 2, Train = 3 };

/// One collision of the player car, as its collision ability reports it.
struct HitData {
    HitSource Source = HitSource::None;
    /// The contact itself; not filled.
    const Contact* Collision = nullptr;
    /// World space.
    Vec3 ContactPoint{0};
    /// From the contact to the car, with 0.5 up; not normalized.
    Vec3 ForceDirection{0};
    /// The contact impulse's squared length was below the car's `lowCollisionForce`.
    bool IsLightHit = false;
};
