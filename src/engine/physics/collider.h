#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class Rigidbody;

/// A box that touches, pushes and is found by rays; a trigger only reports what enters and leaves it. A solid box
/// below a `Rigidbody` is part of that body. Its size is scaled by its object's world scale.
class Collider : public Component {
public:
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    /// The point of the box nearest to `point`, in world space; `point` itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    /// The body this box belongs to: the nearest enabled one on its object or above. Triggers belong to none.
    Ref<Rigidbody> AttachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();

    Vec3 _center{0};
    Vec3 _size{1};
    bool _isTrigger = false;
    bool _registered = false;
};
