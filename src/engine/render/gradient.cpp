/*
 * Samples colour keys and alpha keys separately through one template, then joins the results.
 */
#include "engine/render/gradient.h"

#include "engine/core/math.h"

namespace {

template <class Key, class Value, class Read>
Value Sample(const std::vector<Key>& keys, float time, Value fallback, Read read) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return read(keys.front());
    // Of keys sharing a time, the last wins at that time, except at the first key's.
    for (std::size_t i = 1; i < keys.size(); i++)
        if (time < keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            // Keys at 0.2 and 0.6 with time 0.3 give 0.25.
            float t = b.time > a.time ? (time - a.time) / (b.time - a.time) : 1;
            return read(a) + (read(b) - read(a)) * t;
        }
    return read(keys.back());
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    Color color = Sample(colorKeys, time, Colors::White, [](const ColorKey& key) { return key.color; });
    // Overwrites the alpha blended from the colour keys, which therefore never shows.
    color.a = Sample(alphaKeys, time, 1.f, [](const AlphaKey& key) { return key.alpha; });
    return color;
}
