#pragma once

#include <limits>

#include "engine/core/math.h"

/// An axis-aligned box. An empty one (min above max) contains nothing and grows to whatever is added.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 centre, Vec3 halfSize) { return {centre - halfSize, centre + halfSize}; }

    bool IsEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    void Add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Add(const Bounds& other) {
        if (!other.IsEmpty()) Add(other.min), Add(other.max);
    }
    bool Contains(Vec3 point) const {
        return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
    }

    /// The box around this one after `transform`.
    Bounds Transformed(const Mat4& transform) const;
};
