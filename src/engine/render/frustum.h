#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/render/bounds.h"

/// The six planes of what a camera or a light sees, each keeping its inside where `dot(normal, p) + d >= 0`.
class Frustum {
public:
    /// From a projection times view matrix that maps into clip space with depth in -1..1.
    explicit Frustum(const Mat4& viewProjection);

    /// Conservative: a box that only grazes a corner outside may count as inside.
    bool Intersects(const Bounds& bounds) const;
    /// Whether what `bounds` passes through on its way by `travel` may be inside; as conservative.
    bool IntersectsSweep(const Bounds& bounds, Vec3 travel) const;
    bool Contains(Vec3 point) const;

private:
    std::array<Vec4, 6> _planes;
};
