#pragma once

#include <algorithm>

#include "engine/core/math.h"

/// An axis-aligned rectangle in some 2D space of the UI (an element's own, the canvas's).
struct UiRect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    /// The point at fractions of the size from the bottom left.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

    bool operator==(const UiRect&) const = default;
};
