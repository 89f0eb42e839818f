/*
 * Scalar, vector and rotation helpers. Those that need a direction pass it through `Normalized`
 * and test for the zero vector, so that a missing direction gives a fixed answer instead of a
 * division by zero. `Euler` and `EulerAngles` share one order of turns and must change together.
 */
#include "engine/core/math.h"

#include <climits>
#include <cmath>
#include <glm/gtc/matrix_access.hpp>

namespace {

constexpr float ShortestDirection = 1e-5f;

}  // namespace

float InverseLerp(float from, float to, float value) {
    if (from == to) return 0;
    return Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) return target;
    return current + std::copysign(maxStep, target - current);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const Vec3 offset = target - current;
    const float distance = glm::length(offset);
    // The test for 0 matters when `maxStep` is negative: without it the division below would be by
    // zero.
    if (distance <= maxStep || distance == 0) return target;
    return current + offset / distance * maxStep;
}

float Repeat(float value, float length) {
    // `floor` rounds down, so negative values wrap upwards: -30 over 360 gives -30 + 360 = 330.
    float wrapped = value - std::floor(value / length) * length;
    // Rounding can land exactly on `length`, which belongs to the next lap.
    if (wrapped >= length || wrapped < 0) wrapped = 0;
    return wrapped;
}

float SignedDegrees(float degrees) {
    // 270 becomes 450, wraps to 90 and gives -90; 180 itself gives -180.
    return Repeat(degrees + 180, 360) - 180;
}

int RoundToInt(float value) {
    if (std::isnan(value)) return 0;
    // A double holds both `int` limits exactly, which a float does not, so the comparisons are
    // exact and the final cast cannot overflow.
    const double exact = value;
    if (exact >= double(INT_MAX)) return INT_MAX;
    if (exact <= double(INT_MIN)) return INT_MIN;
    double whole = std::floor(exact);
    const double fraction = exact - whole;
    // An exact half goes up only from an odd whole: 2.5 gives 2, 3.5 gives 4 and -2.5, whose floor
    // is -3, gives -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2) != 0)) whole += 1;
    return int(whole);
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length < ShortestDirection ? Vec3(0) : v / length;
}

float AngleBetween(Vec3 a, Vec3 b) {
    const Vec3 x = Normalized(a), y = Normalized(b);
    if (x == Vec3(0) || y == Vec3(0)) return 0;
    // Rounding can push the product of two unit vectors just past 1, where `acos` gives NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(x, y), -1.f, 1.f)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    if (unit == Vec3(0)) return NoRotation;
    return glm::angleAxis(glm::radians(degrees), unit);
}

Quat Euler(Vec3 degrees) {
    // The rightmost factor acts first: roll, then pitch, then yaw.
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
    // The matrix is yaw * pitch * roll; its forward column gives pitch and yaw, the y row of the others gives roll.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Matrices are indexed by column, so this is the forward axis's y; it is negated because
    // positive pitch looks down.
    const float sinPitch = std::clamp(-m[2][1], -1.f, 1.f);
    float pitch = std::asin(sinPitch), yaw, roll;
    if (std::abs(sinPitch) < 0.99999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, yaw and roll turn about the same axis: give it all to yaw.
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0;
    }
    return {Repeat(glm::degrees(pitch), 360), Repeat(glm::degrees(yaw), 360), Repeat(glm::degrees(roll), 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // With `up` parallel to `forward` the cross product vanishes, so another axis stands in,
    // chosen so as not to be nearly parallel too.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) < 0.9f ? Axis::Up : Axis::Forward, z));
    const Vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}
