#pragma once

#include <algorithm>

#include "engine/core/exceptions.h"
#include "engine/core/math.h"
#include "engine/render/bounds.h"

// Copies of vectors with one part changed; the input stays as it was.

namespace Vector2Extensions {

constexpr Vec2 SetX(Vec2 v, float x) {
    return {x, v.y};
}
constexpr Vec2 SetY(Vec2 v, float y) {
    return {v.x, y};
}
constexpr Vec2 AddX(Vec2 v, float x) {
    return {v.x + x, v.y};
}
constexpr Vec2 AddY(Vec2 v, float y) {
    return {v.x, v.y + y};
}
/// Axis 0 is x and 1 is y; any other is an `OutOfRangeException`.
inline Vec2 SetAxis(Vec2 v, int axis, float value) {
    if (axis == 0) return SetX(v, value);
    if (axis == 1) return SetY(v, value);
    throw OutOfRangeException("A two-dimensional vector has no axis " + std::to_string(axis) + ".");
}

}  // namespace Vector2Extensions

namespace Vector3Extensions {

constexpr Vec3 SetX(Vec3 v, float x) {
    return {x, v.y, v.z};
}
constexpr Vec3 SetY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
constexpr Vec3 SetZ(Vec3 v, float z) {
    return {v.x, v.y, z};
}
constexpr Vec3 AddX(Vec3 v, float x) {
    return {v.x + x, v.y, v.z};
}
constexpr Vec3 AddY(Vec3 v, float y) {
    return {v.x, v.y + y, v.z};
}
constexpr Vec3 AddZ(Vec3 v, float z) {
    return {v.x, v.y, v.z + z};
}
constexpr Vec3 MulX(Vec3 v, float x) {
    return {v.x * x, v.y, v.z};
}
constexpr Vec3 MulY(Vec3 v, float y) {
    return {v.x, v.y * y, v.z};
}
constexpr Vec3 MulZ(Vec3 v, float z) {
    return {v.x, v.y, v.z * z};
}

/// Into the box, whose corners may be given in either order (a negative half-size).
inline Vec3 Clamp(Vec3 point, const Bounds& box) {
    const Vec3 low = glm::min(box.min, box.max), high = glm::max(box.min, box.max);
    return glm::clamp(point, low, high);
}

/// Per part: below `min` gives `min`, else above `max` gives `max`; so with `min` above `max`, `max` wins.
constexpr Vec3 Clamp(Vec3 value, Vec3 min, Vec3 max) {
    auto part = [](float v, float low, float high) { return v < low ? low : v > high ? high : v; };
    return {part(value.x, min.x, max.x), part(value.y, min.y, max.y), part(value.z, min.z, max.z)};
}

/// The mean of the three parts, summed x and y first.
constexpr float Mid(Vec3 v) {
    return (v.x + v.y + v.z) / 3;
}

constexpr Vec2 ToVector2(Vec3 v) {
    return {v.x, v.y};
}

}  // namespace Vector3Extensions

namespace Vector4Extensions {

constexpr Vec2 ToVector2(Vec4 v) {
    return {v.x, v.y};
}

}  // namespace Vector4Extensions
