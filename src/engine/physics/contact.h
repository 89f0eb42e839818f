#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

class Collider;
class Rigidbody;
class SceneObject;

/// What one side of a touch learns about the other, in `OnContactEnter` and `OnContactExit`.
struct Contact {
    /// The other side's collider.
    Ref<Collider> collider;
    /// The object that stands for the other side: its body's object when it has a body, else the collider's.
    Ref<SceneObject> other;
    /// The other side's body; empty when it has none.
    Ref<Rigidbody> rigidbody;
    /// This side's own collider.
    Ref<Collider> thisCollider;
    /// Where they touch, in world space: the middle of the touching points.
    Vec3 point{0};
    /// Points from the other side towards this one, the way this side is pushed.
    Vec3 normal{0};
    /// What this side received, along `normal`: mass × closing speed. Its squared length tells a light touch from a
    /// crash. Zero in exits.
    Vec3 impulse{0};
};
