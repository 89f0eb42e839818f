#pragma once

#include "engine/core/math.h"

/// A half line from `origin` along `direction` (a unit vector).
struct Ray {
    Vec3 origin{0};
    Vec3 direction = Axis::Forward;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};
