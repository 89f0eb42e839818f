/*
 * Blends linearly between the two keys around a time, found by binary search.
 */
#include "engine/core/curve.h"

#include "engine/core/math.h"

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The end checks leave a key on both sides, and `next` is strictly later than `time`.
    auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    auto previous = next - 1;
    const float t = InverseLerp(previous->time, next->time, time);
    return previous->value + (next->value - previous->value) * t;
}
